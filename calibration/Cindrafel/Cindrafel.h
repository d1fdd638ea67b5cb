// Cindrafel: the operating-current source stepped through five DC levels and read back by the LF multimeter's voltmeter, each reading judged against its tolerance.
#pragma once

#include "SelfTestMain.h"

namespace cindrafel {

class CCindrafel : public calibframe::CSelfTestMain {
protected:
    std::unique_ptr<measurement::CWizardStep> MakeScheme(QWidget* parent) override;
    std::unique_ptr<measurement::CWizardStep> MakeRun(QWidget* parent) override;
};

}  // namespace cindrafel
