// Check 153's page: the discriminator's output at seven frequencies on its sockets 1-6 and 1-2.
#pragma once

#include "DiscriminatorPage.h"

namespace second_line {

class CPageProv232 : public CDiscriminatorPage {
public:
    enum : int { IDD = 205 };
    static constexpr unsigned kSockets16 = 32850, kPolarity = 32852;

    explicit CPageProv232(CHostConnection* host);

protected:
    void BuildTemplate() override;
};

}  // namespace second_line
