// Solvethic: the LF generator stepped through five levels at five frequencies and read back by
// the LF multimeter's voltmeter, each reading judged against the level's tolerance.
#pragma once

#include "SelfTestMain.h"

namespace solvethic {

class CSolvethic : public calibframe::CSelfTestMain {
protected:
    std::unique_ptr<measurement::CWizardStep> MakeScheme(QWidget* parent) override;
    std::unique_ptr<measurement::CWizardStep> MakeRun(QWidget* parent) override;
};

}  // namespace solvethic
