// CAbstract_AFC::Go: the wizard's dialogs and start values.
#include "Abstract_AFC.h"

#include "Abstract_AFCIds.h"
#include "Abstract_AFCParamAuto.h"
#include "Abstract_AFCstep1.h"
#include "Abstract_AFCstep2.h"
#include "Abstract_AFCstep21.h"
#include "Abstract_AFCstep3.h"
#include "Abstract_AFCstep4.h"
#include "Abstract_AFCstepNEIGHBOURHOOD.h"
#include "DlgSorry.h"
#include "PluginHost.h"
#include "TableOfFreq.h"
#include "WizardEngine.h"

namespace nimbrocal {

namespace {

// The wizard opens on the instrument pair.
constexpr int kStartState = 1;


}  // namespace

// Supplies the sweep settings and runs the wizard on them. The start values span 24 to 2630000 in
// steps of 4000, so 657 whole steps fit, the last ending at 2628024. Go copies them into its own
// object, then hands the engine factories that build each dialog when it is needed.
measurement::CMeasureSettings StartValues()
{
    measurement::CMeasureSettings s;
    s.m_dFreqStart = 24.0;
    s.m_dFreqStop = 2630000.0;
    s.m_dFreqStep = 4000.0;
    s.m_dLevel = 1.0;
    return s;
}

int CAbstract_AFC::Go(const CPluginHost& host, int mode)
{
    // Done on every call, so settings changed in an earlier run on this object do not survive into
    // the next.
    SetStartValues(StartValues());
    // A reference to the host's record, not a copy: dialogs that write to it change the host's
    // set-up.
    halvorsk::tagSetup& setup = *host.App().m_pSetup;
    const measurement::StepEnvironment env{&setup, host.App().m_pVirtualPribor->m_nOutInfo == 1, HelpOf(IDD_TABLE)};
    measurement::TableOfFreqOptions table;
    table.outOfBand = measurement::TableOfFreqOptions::message;
    using Step = std::unique_ptr<measurement::CWizardStep>;
    // The [&] factories refer to env, table and setup in this frame, so they may be called only
    // until Go returns; engine.Go below runs within that time.
    measurement::SweepWizardDialogs dialogs{
        .pair = [&](QWidget* parent) -> Step { return std::make_unique<CAbstract_AFCstep1>(parent, setup); },
        .procedure = [](QWidget* parent) -> Step { return std::make_unique<CAbstract_AFCstep21>(parent); },
        .ordinary = [&](QWidget* parent) -> Step { return std::make_unique<CAbstract_AFCstep2>(parent, env); },
        .table = [&](QWidget* parent) -> Step {
            // Passes this as the table's owner, so the dialog reaches the frequency table through
            // FrequencyTable().
            return std::make_unique<measurement::CTableOfFreq>(this, parent, env, table);
        },
        .neighbourhood = [&](QWidget* parent) -> Step {
            return std::make_unique<CAbstract_AFCstepNEIGHBOURHOOD>(parent, env);
        },
        .autoSweep = [&](QWidget* parent) -> Step { return std::make_unique<CAbstract_AFCParamAuto>(parent, env); },
        .scheme = [&](QWidget* parent) -> Step { return std::make_unique<CAbstract_AFCstep3>(parent, setup); },
        .measurement = [&](QWidget* parent) { return MeasurementDialog<CAbstract_AFCstep4>(parent, host); },
        .sorry = [](QWidget* parent) -> Step { return std::make_unique<measurement::CDlgSorry>(IDD_SORRY, parent); },
    };
    measurement::CWizardEngine engine(measurement::SweepWizardStates(dialogs), kStartState, setup);
    engine.Go(*this, host.FrameWidget(), mode);
    return 0;
}

}  // namespace nimbrocal
