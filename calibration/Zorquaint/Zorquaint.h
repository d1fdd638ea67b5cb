// Zorquaint: the relay outputs K1, K2 set in four combinations and the binary inputs D1, D2
// wired to them polled after each; "Ok" where the inputs follow the relays.
#pragma once

#include "SelfTestMain.h"

namespace zorquaint {

class CZorquaint : public calibframe::CSelfTestMain {
protected:
    std::unique_ptr<measurement::CWizardStep> MakeScheme(QWidget* parent) override;
    std::unique_ptr<measurement::CWizardStep> MakeRun(QWidget* parent) override;
};

}  // namespace zorquaint
