// The wizard's run through its states and the hand-over to the measurement dialog.
#include "WizardEngine.h"

#include "InstrumentPairs.h"
#include "MeasurementHelpers.h"
#include "MeasuringTime.h"
#include "platform/ui.h"

namespace measurement {

namespace {

// Takes the record by value, so the caller's copy stays as it was. Only start, stop and step are
// scaled; the frequency table is left alone. With a factor of 1/1000 a start of 24000 becomes 24,
// and a factor of 1000 turns it back.
CMeasureSettings FrequenciesScaled(CMeasureSettings s, double factor)
{
    s.m_dFreqStart *= factor;
    s.m_dFreqStop *= factor;
    s.m_dFreqStep *= factor;
    return s;
}

// The state of the procedure's parameter step.
int ProcedureState(int procedure, int otherwise)
{
    // Any other procedure value gives the caller's fallback: the procedure step passes its own
    // state 21 and so is shown again, and the scheme's back move passes 2.
    switch (procedure) {
    case procedureAuto:
        return 24;
    case procedureOrdinary:
        return 2;
    case procedureNeighbourhood:
        return 23;
    case procedureTable:
        return 22;
    default:
        return otherwise;
    }
}

}  // namespace

CWizardEngine::CWizardEngine(std::vector<WizardState> states, int startState, halvorsk::tagSetup& setup,
                             HandOverOptions handOver)
    : m_states(std::move(states)), m_nStartState(startState), m_setup(setup), m_handOver(std::move(handOver))
{
}

void CWizardEngine::Go(CMeasureSettings& settings, QWidget* parent, int mode)
{
    int state = m_nStartState;
    int step = 1;
    // kQuitState has no entry in the sweep table, so Find returns null for it and the loop ends;
    // an unknown state number ends the run in the same way.
    while (const WizardState* current = Find(state))
        state = RunState(*current, settings, parent, mode, step);
}

const WizardState* CWizardEngine::Find(int id) const
{
    for (const WizardState& s : m_states) {
        if (s.id == id)
            return &s;
    }
    return nullptr;
}

int CWizardEngine::RunState(const WizardState& state, CMeasureSettings& settings, QWidget* parent, int& mode,
                            int& step)
{
    // A state without a factory, or a factory that returns nothing, ends the wizard.
    const std::unique_ptr<CWizardStep> dialog = state.make ? state.make(parent) : nullptr;
    if (!dialog)
        return kQuitState;
    // On a back move RunMeasurement has already restored the settings, so state.back reads the
    // procedure as the steps know it. The comma operator lowers the step before the move is
    // chosen.
    if (state.measurement)
        return RunMeasurement(*dialog, settings, mode, step) == IDBACK ? (--step, state.back(settings))
                                                                       : kQuitState;
    const double factor = state.kHz ? 1000.0 : 1.0;
    // The dialog works on a scaled copy, so IDBACK or a cancel drops its edits and the record
    // keeps its former values.
    CMeasureSettings given = FrequenciesScaled(settings, 1.0 / factor);
    dialog->GiveMembers(given, mode, step);
    const int result = dialog->RunModal();
    if (result == IDBACK) {
        --step;
        return state.back(settings);
    }
    if (result != plat::IDOK)
        return kQuitState;
    // A dialog that goes back through OK gives its members back as a forward move does.
    const bool back = dialog->WentBack();
    // The step gets a copy of the mode, so whatever it writes there is lost.
    int unchangedMode = mode;
    dialog->TakeMembers(given, unchangedMode);
    // The table step writes the owner's table itself; the members never carry one back.
    given.m_arrFreqTable = std::move(settings.m_arrFreqTable);
    // The table has to be moved into the copy before this assignment, which replaces the whole
    // record.
    settings = FrequenciesScaled(given, factor);
    step += back ? -1 : 1;
    return back ? state.back(settings) : state.forward(settings);
}

int CWizardEngine::RunMeasurement(CWizardStep& dialog, CMeasureSettings& settings, int& mode, int step)
{
    // The record holds the code from here on; TakeBack turns it into an index again, and that
    // happens on IDBACK only.
    settings.m_nTimeIndex = TimeCodeOfIndex(settings.m_nTimeIndex);
    CMeasureSettings given = HandOver(settings, m_handOver);
    dialog.GiveMembers(given, mode, step);
    int result;
    {
        const int pair = settings.m_nPair;
        const InstrumentPair* meters = Pair(pair);
        // The wizard's own choice of slot comes first, then the slot of the pair's meter, and -1
        // when the pair has no entry. The inner block ends the override as soon as the dialog
        // returns.
        const TizmSlot held{m_handOver.tizmSlot ? m_handOver.tizmSlot(pair) : meters ? meters->tizmSlot : -1};
        CTizmSlotOverride slot(m_setup, held, settings.m_nTimeIndex);
        result = dialog.RunModal();
    }
    if (result == IDBACK) {
        dialog.TakeMembers(given, mode);
        TakeBack(settings, given);
    }
    return result;
}

CMeasureSettings CWizardEngine::HandOver(CMeasureSettings& settings, const HandOverOptions& options)
{
    CMeasureSettings given = settings;
    if (settings.m_nProcedure == procedureNeighbourhood) {
        // In this procedure start holds the centre and stop the full width: 100000 and 20000
        // become 90000 to 110000. Both lines read the record, because the copy's start has already
        // changed by the second.
        given.m_dFreqStart = settings.m_dFreqStart - settings.m_dFreqStop / 2;
        given.m_dFreqStop = settings.m_dFreqStart + settings.m_dFreqStop / 2;
    } else if (options.tableRange) {
        given.TakeTableRange();
    }
    // The dialog waits the measuring time of the code, not the step's waiting time.
    given.m_dWait = halvorsk::GetTime(halvorsk::GetkoefMetrLimit(settings.m_nTimeIndex)) / 1000.0;
    return given;
}

void CWizardEngine::TakeBack(CMeasureSettings& settings, const CMeasureSettings& fromDialog)
{
    // The code and the table are saved first, since the assignment below overwrites the whole
    // record with the dialog's.
    const int code = settings.m_nTimeIndex;
    std::vector<double> table = std::move(settings.m_arrFreqTable);
    settings = fromDialog;
    settings.m_arrFreqTable = std::move(table);
    settings.m_nTimeIndex = TimeIndexOfCode(code);
    if (settings.m_nProcedure == procedureNeighbourhood) {
        // The inverse of HandOver: 90000 to 110000 gives the centre 100000 and the width 20000
        // again.
        settings.m_dFreqStart = (fromDialog.m_dFreqStart + fromDialog.m_dFreqStop) / 2;
        settings.m_dFreqStop = fromDialog.m_dFreqStop - fromDialog.m_dFreqStart;
    }
}

std::vector<WizardState> SweepWizardStates(const SweepWizardDialogs& d)
{
    const auto to = [](int state) { return [state](CMeasureSettings&) { return state; }; };
    // The callback is captured by value, so the states stay usable after the dialogs structure is
    // gone.
    const auto pairChosen = [chosen = d.pairChosen](CMeasureSettings& s) {
        if (chosen)
            chosen(s);
        else
            ApplyPairChoice(s, s.m_nPair);
        return 21;
    };
    // Settings already in kHz must not be scaled again, so the flag is then off for the ordinary,
    // neighbourhood and auto steps.
    const bool kHz = !d.settingsInKHz;
    return {
        {1, d.pair, pairChosen, to(kQuitState)},
        {21, d.procedure, [](CMeasureSettings& s) { return ProcedureState(s.m_nProcedure, 21); }, to(1)},
        {2, d.ordinary, to(3), to(21), kHz},
        {22, d.table, to(3), to(21)},
        {23, d.neighbourhood, to(3), to(21), kHz},
        {24, d.autoSweep, to(3), to(21), kHz},
        {3, d.scheme, to(4), [](CMeasureSettings& s) { return ProcedureState(s.m_nProcedure, 2); }},
        {4, d.measurement, to(kQuitState), to(3), false, true},
        // The notice's only button ends it with IDOK, which its dialog reports as a back move.
        {5, d.sorry, to(21), to(21)},
    };
}

}  // namespace measurement
