// CPanorama_SelV::Go: the wizard's dialogs, start values and hand-over; the table commands.
#include "Panorama_SelV.h"

#include "DlgSorry.h"
#include "PanoramaIds.h"
#include "Panorama_SelVParamAuto.h"
#include "Panorama_SelVstep1.h"
#include "Panorama_SelVstep2.h"
#include "Panorama_SelVstep21.h"
#include "Panorama_SelVstep3.h"
#include "Panorama_SelVstep4.h"
#include "Panorama_SelVstepNEIGHBOURHOOD.h"
#include "PluginHost.h"
#include "TableOfFreq.h"
#include "WizardEngine.h"

namespace zintobar {

namespace {

using namespace measurement;

// The wizard opens on the ordinary sweep's parameters.
constexpr int kStartState = 2;
// The sweep measures with the selective voltmeter's slot of tagSetup.m_nTizm, whatever the pair.
constexpr int kSelVTizmSlot = 3;

// The options under which the shared frequency table serves as this wizard's table step. The
// thousandths option belongs with OnTableCommand, which passes the table's commands to
// ThousandthsTableCommand; change the two together.
TableOfFreqOptions TableOptions()
{
    TableOfFreqOptions options;
    options.thousandths = true;
    options.parameterBlock = false;
    options.outOfBand = TableOfFreqOptions::cap3100kHz;
    options.labelEditing = false;
    options.storeByCommand = true;
    options.templateId = IDD_TABLE;
    options.entryAsTyped = true;
    return options;
}

}  // namespace

// Frequencies are in kHz, matching settingsInKHz in Go. The step equals the 1.74 kHz pass band, so
// neighbouring points' bands meet without a gap, which makes 1498 points over the whole range. The
// 20 coarse steps count only for the auto procedure, and range 6 has to stay equal to the sweep's
// kAutomatic.
CMeasureSettings CPanorama_SelV::StartValues(bool outInfo)
{
    CMeasureSettings s;
    s.m_nPair = 0;
    s.m_dFreqStart = 24.0;
    s.m_dFreqStop = 2630.0;
    s.m_dFreqStep = 1.74;
    s.m_dPause = 0.001;
    s.m_dWait = 0.5;
    s.m_nCoarseSteps = 20;
    s.m_nFilterType = 0;
    s.m_nProcedure = procedureOrdinary;
    s.m_nRange = 6;  // automatic
    s.m_nBand = 1;   // 1.74 kHz
    s.m_nUnit = outInfo ? unitDBn : unitVolt;
    return s;
}

// Puts the start values in place, describes each step as a factory that builds its dialog when
// called, and lets the engine lead the user through them. The host's setup and virtual instrument
// are dereferenced at once, so both must exist. The result is 0 however the wizard ends.
int CPanorama_SelV::Go(const CPluginHost& host, int mode)
{
    // A reference, not a copy: the steps and the engine work on the host's own setup.
    halvorsk::tagSetup& setup = *host.App().m_pSetup;
    const bool outInfo = host.App().m_pVirtualPribor->m_nOutInfo == 1;
    SetStartValues(StartValues(outInfo));
    // The factories capture this, the setup and the host by reference, so they may be called only
    // while Go is running.
    const StepEnvironment env{&setup, outInfo, IDH_PANORAMA};
    using Step = std::unique_ptr<CWizardStep>;
    // The steps have no parent window; the measurement dialog has the host's frame.
    SweepWizardDialogs dialogs{
        .pair = [](QWidget*) -> Step { return std::make_unique<CPanorama_SelVstep1>(nullptr); },
        .procedure = [](QWidget*) -> Step { return std::make_unique<CPanorama_SelVstep21>(nullptr); },
        .ordinary = [&](QWidget*) -> Step { return std::make_unique<CPanorama_SelVstep2>(nullptr, setup); },
        .table = [&](QWidget*) -> Step { return std::make_unique<CTableOfFreq>(this, nullptr, env, TableOptions()); },
        .neighbourhood = [](QWidget*) -> Step { return std::make_unique<CPanorama_SelVstepNEIGHBOURHOOD>(nullptr); },
        .autoSweep = [](QWidget*) -> Step { return std::make_unique<CPanorama_SelVParamAuto>(nullptr); },
        .scheme = [&](QWidget*) -> Step { return std::make_unique<CPanorama_SelVstep3>(nullptr, setup); },
        .measurement = [&](QWidget* parent) -> Step { return std::make_unique<CPanorama_SelVstep4>(parent, host); },
        .sorry = [](QWidget*) -> Step { return std::make_unique<CDlgSorry>(IDD_SORRY, nullptr); },
        .pairChosen = [](CMeasureSettings&) {},  // the line is the pair, nothing follows from it
        .settingsInKHz = true,
    };
    // The slot function ignores its argument, so the pair chosen in the wizard has no effect on
    // the slot.
    const HandOverOptions handOver{.tableRange = false, .tizmSlot = [](int) { return kSelVTizmSlot; }};
    CWizardEngine engine(SweepWizardStates(dialogs), kStartState, setup, handOver);
    engine.Go(*this, host.FrameWidget(), mode);
    return 0;
}

// The table step is built with this object as its owner, and the frequencies it edits are kept
// here in m_arrFreqTable, outliving the dialog. The helper's answer is passed on unchanged.
bool CPanorama_SelV::OnTableCommand(plat::UINT id, plat::UINT code, CTableOfFreq& table)
{
    return ThousandthsTableCommand(m_arrFreqTable, id, code, table);
}

}  // namespace zintobar
