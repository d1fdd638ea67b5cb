// The application object of Pelmirast, the АКА-16 receiver check program.
#pragma once

#include "CheckApp.h"

namespace pelmirast {

class CPelmirastApp : public CCheckApp {
public:
    CPelmirastApp();

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override;
};

}  // namespace pelmirast
