// The main class of a self-test: the wizard of its scheme step and its run step; "Назад" of the
// run goes back to the scheme, any other end of either leaves. The plug-in makes its own steps.
#pragma once

#include "CalibrationMain.h"
#include "WizardStep.h"

#include <memory>

class QWidget;

namespace calibframe {

class CSelfTestMain : public CCalibrationMain {
protected:
    void RunWizard() override;
    virtual std::unique_ptr<measurement::CWizardStep> MakeScheme(QWidget* parent) = 0;
    virtual std::unique_ptr<measurement::CWizardStep> MakeRun(QWidget* parent) = 0;
};

}  // namespace calibframe
