// CAmplitude::Go: the wizard's four states and its start values; GoAmplitude.
#include "Amplitude.h"

#include "AmplitudeIds.h"
#include "Amplitudestep1.h"
#include "Amplitudestep2.h"
#include "Amplitudestep3.h"
#include "Amplitudestep4.h"
#include "PluginHost.h"
#include "WizardEngine.h"

namespace lumbrecht {

namespace {

// Describes the wizard as a table of states and lets the engine walk it. Each state pairs a
// factory for its dialog with two functions that name the state to enter next, forward and back.
// Go puts the start values into the CAmplitude object first and then passes that object to the
// engine, so the steps edit one settings record between them.
constexpr int kStartState = 1;


}  // namespace

measurement::CMeasureSettings AmplitudeStartValues()
{
    measurement::CMeasureSettings s;
    s.m_nPair = 0;
    s.m_dLevelStart = 0.0;
    s.m_dLevelStop = 20.0;
    s.m_dLevelStep = 0.5;
    // In Hz; the parameter step divides by 1000 and would show 24, unless the band of the chosen
    // pair clamps it.
    s.m_dFreq = 24000.0;
    s.m_nProcedure = measurement::procedureOrdinary;
    s.m_nBand = 0;
    return s;
}

int CAmplitude::Go(const CPluginHost& host, int mode)
{
    SetStartValues(AmplitudeStartValues());
    halvorsk::tagSetup& setup = *host.App().m_pSetup;
    const measurement::StepEnvironment env{&setup, host.App().m_pVirtualPribor->m_nOutInfo == 1, IDH_AMPLITUDE};
    using Step = std::unique_ptr<measurement::CWizardStep>;
    // Makes a transition that ignores the settings it is given, so the path is the same for every
    // pair.
    const auto to = [](int state) { return [state](measurement::CMeasureSettings&) { return state; }; };
    // The factories hold env, setup and host by reference, so the engine has to finish its run
    // before this function returns.
    std::vector<measurement::WizardState> states = {
        {1, [](QWidget* parent) -> Step { return std::make_unique<CAmplitudestep1>(parent); }, to(2),
         to(measurement::kQuitState)},
        {2, [&](QWidget* parent) -> Step { return std::make_unique<CAmplitudestep2>(parent, env); }, to(3), to(1)},
        {3, [&](QWidget* parent) -> Step { return std::make_unique<CAmplitudestep3>(parent, setup); }, to(4), to(2)},
        {4,
         [&](QWidget* parent) { return MeasurementDialog<CAmplitudestep4>(parent, host); },
         to(measurement::kQuitState), to(3), false, true},
    };
    measurement::CWizardEngine engine(std::move(states), kStartState, setup);
    engine.Go(*this, host.FrameWidget(), mode);
    return 0;
}

}  // namespace lumbrecht

void GoAmplitude(const CPluginHost* parent)
{
    lumbrecht::CAmplitude amplitude;
    amplitude.Go(*parent, 1);
}
