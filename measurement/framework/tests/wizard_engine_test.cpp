// The wizard's states run on recording doubles: the walk forward and back with the step
// numbers, the kHz of the sweep steps, the procedure branches, the pair choice, the quit, and
// the hand-over to the measurement dialog with its take-back.
#include "MeasuringTime.h"
#include "WizardEngine.h"
#include "tagSetup.h"

#include "platform/ui.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>

namespace measurement {
namespace {

// What one dialog of the walk saw.
struct Visit {
    int state;
    int step;
    int mode;
    // A copy of what GiveMembers received, so later changes by the dialog or the engine do not
    // alter it.
    CMeasureSettings given;
    // Both slots are read in RunModal, so they show the setup as it is while the dialog is open,
    // not when the step was made.
    int slot3 = 0;  // tagSetup.m_nTizm[3] while it ran
    int slot1 = 0;
};

// Plays the user: each state's dialog answers from the script and may change its members.
struct Script {
    halvorsk::tagSetup setup;
    std::vector<Visit> visits;
    // One entry for each dialog in the order they open: the button it ends with and an optional
    // change to its members.
    std::deque<std::pair<int, std::function<void(CMeasureSettings&)>>> answers;
};

// A step without a window. The engine makes a new one for each visit, so whatever must outlast it
// goes into the shared Script, which has to live longer than the engine's run.
class RecordingStep : public CWizardStep {
public:
    RecordingStep(Script& script, int state, bool wentBack = false)
        : m_script(script), m_nState(state), m_bWentBack(wentBack) {}

    // Opens the visit's record. RunModal writes into visits.back(), so this call has to come
    // first.
    void GiveMembers(const CMeasureSettings& s, int mode, int step) override
    {
        m_members = s;
        m_script.visits.push_back({m_nState, step, mode, s});
    }
    int RunModal() override
    {
        m_script.visits.back().slot3 = m_script.setup.m_nTizm[3];
        m_script.visits.back().slot1 = m_script.setup.m_nTizm[1];
        // With no answers left the dialog is cancelled, which ends the walk. A test can thus leave
        // out the last answer.
        if (m_script.answers.empty())
            return plat::IDCANCEL;
        auto [result, change] = m_script.answers.front();
        m_script.answers.pop_front();
        // An answer without a change holds an empty function, and calling that would throw.
        if (change)
            change(m_members);
        return result;
    }
    void TakeMembers(CMeasureSettings& s, int& mode) const override
    {
        s = m_members;
        // The 7 is a marker: a later visit that shows this mode got it from the measurement
        // dialog, state 4.
        if (m_nState == 4)
            mode = 7;
    }
    bool WentBack() const override { return m_bWentBack; }

private:
    Script& m_script;
    int m_nState;
    bool m_bWentBack;
    CMeasureSettings m_members;
};

struct Wizard {
    Script script;
    CMeasureSettings settings;

    // Runs the engine with a recording step for each state, starting with mode 1. State 5 is made
    // to report that it went back.
    void Go(int startState = 2)
    {
        const auto make = [this](int state) {
            return [this, state](QWidget*) { return std::make_unique<RecordingStep>(script, state, state == 5); };
        };
        SweepWizardDialogs dialogs{make(1), make(21), make(2), make(22), make(23), make(24), make(3), make(4), make(5)};
        CWizardEngine engine(SweepWizardStates(dialogs), startState, script.setup);
        engine.Go(settings, nullptr, 1);
    }
    void Answer(int result, std::function<void(CMeasureSettings&)> change = {})
    {
        script.answers.push_back({result, std::move(change)});
    }
    std::vector<std::pair<int, int>> StatesAndSteps() const
    {
        std::vector<std::pair<int, int>> walk;
        for (const Visit& v : script.visits)
            walk.push_back({v.state, v.step});
        return walk;
    }
};

using Walk = std::vector<std::pair<int, int>>;

TEST(WizardEngine, ForwardAndBackWithStepNumbersAndTheValuesLastConfirmed)
{
    Wizard w;
    w.Answer(plat::IDOK, [](CMeasureSettings& s) { s.m_dFreqStop = 630; });
    w.Answer(plat::IDOK);
    w.Answer(IDBACK);
    w.Answer(IDBACK);
    w.Answer(IDBACK);
    w.Go();
    // Six visits for five answers: the last dialog is cancelled for want of one. The step number
    // falls by one on each way back, so going back from the starting step, number 1, opens state
    // 21 with number 0.
    EXPECT_EQ(w.StatesAndSteps(), (Walk{{2, 1}, {3, 2}, {4, 3}, {3, 2}, {2, 1}, {21, 0}}));
    const CMeasureSettings& first = w.script.visits[0].given;
    EXPECT_EQ(first.m_dFreqStart, 24.0);  // kHz in the sweep step
    EXPECT_EQ(first.m_dFreqStop, 2500.0);
    EXPECT_EQ(first.m_dFreqStep, 5.0);
    EXPECT_EQ(first.m_dLevel, 10.0);
    // The 630 typed in kHz reaches the measurement as 630 * 1000 = 630000 Hz and is 630 again when
    // the sweep step reopens.
    EXPECT_EQ(w.script.visits[2].given.m_dFreqStop, 630000.0);  // Hz for the measurement
    EXPECT_EQ(w.script.visits[4].given.m_dFreqStop, 630.0);
    EXPECT_EQ(w.settings.m_dFreqStop, 630000.0);
    // Visits 0 to 2 were given the starting mode. The measurement dialog, visit 2, gave back 7,
    // and this counts although it was left by the back button.
    for (size_t i = 0; i < w.script.visits.size(); ++i)
        EXPECT_EQ(w.script.visits[i].mode, i < 3 ? 1 : 7);  // the mode the measurement dialog gave back
}

TEST(WizardEngine, CancelInTheFirstDialogOpensNothingElse)
{
    Wizard w;
    w.Answer(plat::IDCANCEL);
    w.Go();
    EXPECT_EQ(w.StatesAndSteps(), (Walk{{2, 1}}));
}

TEST(WizardEngine, PairAndProcedureBranches)
{
    Wizard w;
    w.settings.m_nRange = 4;
    w.Answer(plat::IDOK, [](CMeasureSettings& s) { s.m_nPair = 5; });
    w.Answer(plat::IDOK, [](CMeasureSettings& s) { s.m_nProcedure = procedureTable; });
    w.Answer(plat::IDOK);
    w.Answer(IDBACK);  // the scheme step goes back to the table step
    w.Answer(IDBACK);
    w.Answer(plat::IDOK, [](CMeasureSettings& s) { s.m_nProcedure = procedureAuto; });
    w.Answer(IDBACK);
    w.Answer(plat::IDOK, [](CMeasureSettings& s) { s.m_nProcedure = procedureNeighbourhood; });
    w.Answer(IDBACK);
    w.Answer(plat::IDOK, [](CMeasureSettings& s) { s.m_nProcedure = 9; });
    w.Go(1);
    // From state 21 the table leads to 22, auto to 24 and the neighbourhood to 23, and each way
    // back returns there with number 2. The unknown procedure 9 opens 21 once more, yet counts as
    // a step forward: number 3.
    EXPECT_EQ(w.StatesAndSteps(),
              (Walk{{1, 1}, {21, 2}, {22, 3}, {3, 4}, {22, 3}, {21, 2}, {24, 3}, {21, 2}, {23, 3}, {21, 2}, {21, 3}}));
    EXPECT_EQ(w.settings.m_nPair, 5);
    // The walk began with range 4; after pair 5 was chosen in state 1 it is 2.
    EXPECT_EQ(w.settings.m_nRange, 2);
    EXPECT_EQ(w.settings.m_dR1, 600.0);
    EXPECT_EQ(w.settings.m_dR2, 600.0);
}

// The table step writes its owner's table itself; going forward keeps what it wrote.
class TableWritingStep : public RecordingStep {
public:
    TableWritingStep(Script& script, CMeasureSettings& owner) : RecordingStep(script, 22), m_owner(owner) {}
    int RunModal() override
    {
        // Writes into the engine's own settings while the dialog runs. The step's members were
        // copied earlier and still hold {10000}, so taking them back whole would undo this write.
        m_owner.m_arrFreqTable = {24000, 48000};
        return RecordingStep::RunModal();
    }

private:
    CMeasureSettings& m_owner;
};

TEST(WizardEngine, TheTableTheTableStepWroteSurvivesTheForwardMove)
{
    Wizard w;
    w.settings.m_arrFreqTable = {10000};
    w.Answer(plat::IDOK);
    // Wizard::Go makes plain recording steps for every state, so this test builds its own dialogs
    // to put the writing step at state 22.
    const auto step = [&](int state) {
        return [&w, state](QWidget*) -> std::unique_ptr<CWizardStep> {
            if (state == 22)
                return std::make_unique<TableWritingStep>(w.script, w.settings);
            return std::make_unique<RecordingStep>(w.script, state);
        };
    };
    SweepWizardDialogs dialogs{step(1), step(21), step(2), step(22), step(23), step(24), step(3), step(4), step(5)};
    CWizardEngine engine(SweepWizardStates(dialogs), 22, w.script.setup);
    engine.Go(w.settings, nullptr, 1);
    EXPECT_EQ(w.StatesAndSteps(), (Walk{{22, 1}, {3, 2}}));
    EXPECT_EQ(w.settings.m_arrFreqTable, (std::vector<double>{24000, 48000}));
}

TEST(WizardEngine, TheNoticeGoesBackToTheProcedureStep)
{
    Wizard w;
    w.Answer(plat::IDOK);
    w.Go(5);
    // State 5 was answered with OK, but its WentBack is true, and that decides the direction: back
    // to 21, with the number going from 1 to 0.
    EXPECT_EQ(w.StatesAndSteps(), (Walk{{5, 1}, {21, 0}}));
}

TEST(WizardEngine, MeasuringTimeCodeAndSlotAroundTheMeasurement)
{
    Wizard w;
    w.script.setup.m_nTizm[3] = 4688;
    w.settings.m_nTimeIndex = 4;
    w.Answer(plat::IDOK);
    w.Answer(plat::IDOK);
    w.Answer(IDBACK);
    w.Go();
    // The third visit is the measurement dialog, after states 2 and 3. While it runs, time index 4
    // has become 5 and slot 3 holds 1172 instead of 4688; afterwards both have their old values.
    const Visit& measurement = w.script.visits[2];
    EXPECT_EQ(measurement.given.m_nTimeIndex, 5);
    EXPECT_EQ(measurement.slot3, 1172);
    EXPECT_DOUBLE_EQ(measurement.given.m_dWait, 0.05);
    EXPECT_EQ(w.settings.m_nTimeIndex, 4);
    EXPECT_DOUBLE_EQ(w.settings.m_dWait, 0.05);
    EXPECT_EQ(int(w.script.setup.m_nTizm[3]), 4688);

    Wizard second;
    second.script.setup.m_nTizm[3] = 4688;
    second.settings.m_nTimeIndex = 2;
    second.Answer(plat::IDOK);
    second.Answer(plat::IDOK);
    // Leaving by cancel has to restore the slot just as going back does.
    second.Answer(plat::IDCANCEL);  // "Выход"
    second.Go();
    EXPECT_EQ(second.script.visits[2].slot3, 23438);
    EXPECT_EQ(int(second.script.setup.m_nTizm[3]), 4688);
}

TEST(WizardEngine, StartAndStopByProcedureAndTheNeighbourhoodTakenBack)
{
    struct Case {
        int procedure;
        std::vector<double> table;
        double start, stop;
    };
    // For the neighbourhood, start is the centre and stop the width: 100000 with 50000 gives
    // 100000 - 25000 = 75000 to 125000. A filled table gives its first and last frequency; an
    // empty one leaves start and stop alone, as do the other procedures.
    for (const Case& c : {Case{procedureNeighbourhood, {}, 75000, 125000}, Case{procedureTable, {}, 100000, 50000},
                          Case{procedureTable, {30000, 90000}, 30000, 90000}, Case{procedureOrdinary, {}, 100000, 50000},
                          Case{procedureAuto, {}, 100000, 50000}}) {
        CMeasureSettings s;
        s.m_nProcedure = c.procedure;
        s.m_arrFreqTable = c.table;
        s.m_dFreqStart = 100000;
        s.m_dFreqStop = 50000;
        const CMeasureSettings given = CWizardEngine::HandOver(s);
        EXPECT_EQ(given.m_dFreqStart, c.start) << c.procedure;
        EXPECT_EQ(given.m_dFreqStop, c.stop) << c.procedure;
        EXPECT_EQ(given.m_arrFreqTable, c.table);
    }
    CMeasureSettings s;
    s.m_nProcedure = procedureNeighbourhood;
    s.m_nTimeIndex = 6;
    CMeasureSettings held = s;
    held.m_dFreqStart = 75000;
    held.m_dFreqStop = 125000;
    held.m_nTimeIndex = 2;  // the record's own code counts
    // The way back: the centre is (75000 + 125000) / 2 = 100000 and the width 125000 - 75000 =
    // 50000. The time index comes from the 6 in s, lowered by one to 5; the 2 in held is ignored.
    CWizardEngine::TakeBack(s, held);
    EXPECT_EQ(s.m_dFreqStart, 100000);
    EXPECT_EQ(s.m_dFreqStop, 50000);
    EXPECT_EQ(s.m_nTimeIndex, 5);
}

}  // namespace
}  // namespace measurement
