// CKanalZatuch::Go: the wizard's states by role, its start values and hand-over; the table
// commands.
#include "KanalZatuch.h"

#include "DlgSorry.h"
#include "KanalZatuchIds.h"
#include "KanalZatuchstep1.h"
#include "KanalZatuchstep2.h"
#include "KanalZatuchstep2_2.h"
#include "KanalZatuchstep3.h"
#include "KanalZatuchstep4.h"
#include "KanalZatuchstep4_2.h"
#include "PluginHost.h"
#include "WizardEngine.h"

namespace ferrostek {

namespace {

using namespace measurement;

// Drives the wizard from a table of numbered states, each with a dialog factory, a way forward and
// a way back. Go loads the start values into this object, builds the table and leaves the moves to
// the engine. The role picked in state 1 decides which dialog states 21 and 4 build. The
// receiver's dialog also gets a pointer to this object, through which LoadCollection fills its
// frequencies.
constexpr int kStartState = 1;
// Both runs measure with the selective voltmeter's slot of tagSetup.m_nTizm.
constexpr int kSelVTizmSlot = 3;
// The times the parameter steps hand back, whatever the record held (s).
constexpr double kStepPause = 0.005;
constexpr double kStepWait = 0.02;

}  // namespace

CMeasureSettings CKanalZatuch::StartValues()
{
    CMeasureSettings s;
    s.m_nPair = roleGenerator;
    s.m_dR2 = 400.0;
    s.m_dR1 = 75.0;
    s.m_dFreqStart = 24000.0;
    s.m_dFreqStop = 2630000.0;
    s.m_dFreqStep = 100.0;
    s.m_dLevel = 0.0;  // dBn
    s.m_dPause = 0.5;
    s.m_dWait = 0.5;
    s.m_nCoarseSteps = 20;
    s.m_nFilterType = 0;
    s.m_nProcedure = procedureOrdinary;
    s.m_nBand = 3;  // 25 Hz
    s.m_nRange = 0;
    s.m_nUnit = unitDBn;
    return s;
}

int CKanalZatuch::Go(const CPluginHost& host, int mode)
{
    SetStartValues(StartValues());
    halvorsk::tagSetup& setup = *host.App().m_pSetup;
    const bool outInfo = host.App().m_pVirtualPribor->m_nOutInfo == 1;
    using Step = std::unique_ptr<CWizardStep>;
    // Makes a move that ignores the settings; the state number is captured by value, so the move
    // outlives this call.
    const auto to = [](int state) { return [state](CMeasureSettings&) { return state; }; };
    // The way forward from state 21: the 0.5 s pause and wait of StartValues become 0.005 s and
    // 0.02 s before the scheme in state 3 opens.
    const auto parametersTaken = [](CMeasureSettings& s) {
        s.m_dPause = kStepPause;
        s.m_dWait = kStepWait;
        return 3;
    };
    std::vector<WizardState> states = {
        {1, [](QWidget* parent) -> Step { return std::make_unique<CKanalZatuchstep1>(parent); }, to(21),
         to(kQuitState)},
        {21,
         [&, this](QWidget* parent) -> Step {
             // Role() is asked when the dialog is built, not when the table is, so going back and
             // choosing the other role takes effect.
             if (Role() == roleReceiver)
                 return std::make_unique<CKanalZatuchstep2_2>(parent, setup, outInfo);
             return std::make_unique<CKanalZatuchstep2>(parent, setup, outInfo);
         },
         parametersTaken, to(1), true},
        {3, [&, this](QWidget* parent) -> Step { return std::make_unique<CKanalZatuchstep3>(parent, Role()); },
         to(4), to(21)},
        {4,
         [&, this](QWidget* parent) -> Step {
             if (Role() == roleReceiver)
                 return std::make_unique<CKanalZatuchstep4>(parent, host, this);
             return std::make_unique<CKanalZatuchstep4_2>(parent, host);
         },
         to(kQuitState), to(3), false, true},
        // No move leads here; the notice goes back to the parameters.
        {5, [](QWidget* parent) -> Step { return std::make_unique<CDlgSorry>(IDD_SORRY, parent); }, to(21), to(21)},
    };
    const HandOverOptions handOver{.tableRange = false, .tizmSlot = [](int) { return kSelVTizmSlot; }};
    CWizardEngine engine(std::move(states), kStartState, setup, handOver);
    engine.Go(*this, host.FrameWidget(), mode);
    return 0;
}

bool CKanalZatuch::OnTableCommand(plat::UINT id, plat::UINT code, CTableOfFreq& table)
{
    return ThousandthsTableCommand(m_arrFreqTable, id, code, table);
}

void CKanalZatuch::LoadCollection(CKanalZatuchstep4& dialog) const
{
    // A negative frequency is AddToColl's signal to empty the list, so entries of an earlier load
    // do not remain.
    dialog.AddToColl(-1.0);
    if (m_nProcedure != procedureTable)
        return;
    for (size_t k = 0; k < m_arrFreqTable.size(); ++k) {
        // The first entry sets the start and each entry moves the stop: 100, 200, 300 gives 100 to
        // 300. An empty table leaves the dialog's range as it was.
        if (k == 0)
            dialog.m_dFreqStart = m_arrFreqTable[k];
        dialog.m_dFreqStop = m_arrFreqTable[k];
        dialog.AddToColl(m_arrFreqTable[k]);
    }
}

}  // namespace ferrostek
