// CRZFi::Go: the wizard's dialogs and start values.
#include "RZFi.h"

#include "DlgSorry.h"
#include "PluginHost.h"
#include "RZFiIds.h"
#include "RZFiParamAuto.h"
#include "RZFistep1.h"
#include "RZFistep2.h"
#include "RZFistep21.h"
#include "RZFistep3.h"
#include "RZFistep4.h"
#include "RZFistepNEIGHBOURHOOD.h"
#include "TableOfFreq.h"
#include "WizardEngine.h"
#include "platform/ui.h"

namespace olvendra {

namespace {

// The wizard opens on the ordinary sweep's parameters.
constexpr int kStartState = 2;


}  // namespace

// Runs the wizard once on this object, starting again from default settings at each call. It
// gathers the shared setup and the host's data, describes every dialog as a factory, and lets the
// engine build the state table from them and walk it from the ordinary sweep. The factories
// capture local variables by reference, so they must not be kept beyond this call.
int CRZFi::Go(const CPluginHost& host, int mode)
{
    SetStartValues(measurement::CMeasureSettings());
    halvorsk::tagSetup& setup = *host.App().m_pSetup;
    // The flag is true just when m_nOutInfo is 1; the steps given env share the application's own
    // setup through the pointer.
    const measurement::StepEnvironment env{&setup, host.App().m_pVirtualPribor->m_nOutInfo == 1, IDH_RZFI};
    using Step = std::unique_ptr<measurement::CWizardStep>;
    measurement::SweepWizardDialogs dialogs{
        .pair = [&](QWidget* parent) -> Step { return std::make_unique<CRZFistep1>(parent, setup); },
        .procedure = [](QWidget* parent) -> Step { return std::make_unique<CRZFistep21>(parent); },
        .ordinary = [&](QWidget* parent) -> Step { return std::make_unique<CRZFistep2>(parent, env); },
        .table = [&](QWidget* parent) -> Step { return std::make_unique<measurement::CTableOfFreq>(this, parent, env); },
        .neighbourhood = [&](QWidget* parent) -> Step { return std::make_unique<CRZFistepNEIGHBOURHOOD>(parent, env); },
        .autoSweep = [&](QWidget* parent) -> Step { return std::make_unique<CRZFiParamAuto>(parent, env); },
        .scheme = [](QWidget* parent) -> Step { return std::make_unique<CRZFistep3>(parent); },
        .measurement = [&](QWidget* parent) { return MeasurementDialog<CRZFistep4>(parent, host); },
        .sorry = [](QWidget* parent) -> Step { return std::make_unique<measurement::CDlgSorry>(IDD_SORRY, parent); },
    };
    measurement::CWizardEngine engine(measurement::SweepWizardStates(dialogs), kStartState, setup);
    engine.Go(*this, host.FrameWidget(), mode);
    // The result is 0 however the wizard ended, so a caller cannot tell a cancelled run from a
    // finished one by it.
    return 0;
}

}  // namespace olvendra
