// Vendrosk: the HF generator at 10 V at five frequencies read by the selective voltmeter in three of its pass bands, each reading judged against its tolerance.
#pragma once

#include "SelfTestMain.h"

namespace vendrosk {

class CVendrosk : public calibframe::CSelfTestMain {
protected:
    std::unique_ptr<measurement::CWizardStep> MakeScheme(QWidget* parent) override;
    std::unique_ptr<measurement::CWizardStep> MakeRun(QWidget* parent) override;
};

}  // namespace vendrosk
