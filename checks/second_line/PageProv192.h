// The receive path's frequency response (check 149, dialog 197): the limiting input voltage
// found by hand at 3120 Hz inside the channel, then the LF output at thirteen offsets from 24 to
// 3700 Hz with the HF multimeter held at half of it within ±0.1 V by 0.05 V steps.
#pragma once

#include "ReceivePathPage.h"

namespace second_line {

class CPageProv192 : public CReceivePathPage {
public:
    enum : int { IDD = 197 };

    explicit CPageProv192(CHostConnection* host);
    // The same page regulating by another rule.
    CPageProv192(CReceivePathRule rule, CHostConnection* host);

    // The offsets of the response and the regulation within ±0.1 V by 0.05 V.
    static CReceivePathRule Rule();

protected:
    void BuildTemplate() override;
};

}  // namespace second_line
