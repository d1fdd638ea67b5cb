// The self-tests' two states.
#include "SelfTestMain.h"

#include "CalibrationWizard.h"

namespace calibframe {

// Joins the scheme and run steps into a wizard that starts at the scheme; the lambdas leave making
// each step to the plug-in's overrides until the wizard calls them.
void CSelfTestMain::RunWizard()
{
    enum { scheme = 1, run = 2 };
    CCalibrationWizard wizard({{scheme, [this](QWidget* parent) { return MakeScheme(parent); }, run},
                               {run, [this](QWidget* parent) { return MakeRun(parent); }, measurement::kQuitState,
                                scheme}},
                              scheme, *Host().App().m_pSetup);
    wizard.Go(Host().FrameWidget());
}

}  // namespace calibframe
