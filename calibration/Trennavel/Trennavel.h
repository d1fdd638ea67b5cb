// Trennavel: the HF generator stepped through five levels at five frequencies and read back by the HF multimeter's voltmeter, each reading judged against its tolerance.
#pragma once

#include "SelfTestMain.h"

namespace trennavel {

class CTrennavel : public calibframe::CSelfTestMain {
protected:
    std::unique_ptr<measurement::CWizardStep> MakeScheme(QWidget* parent) override;
    std::unique_ptr<measurement::CWizardStep> MakeRun(QWidget* parent) override;
};

}  // namespace trennavel
