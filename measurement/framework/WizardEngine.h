// The engine of the measurement wizards: a table of states, each a dialog factory with its
// forward and back moves, run by Go until a dialog ends with anything but a move. The step
// number goes up by one on every forward move and down by one on every back move. The
// measurement state gets the hand-over: the measuring-time code, start and stop by procedure,
// the measuring time as its wait, the meter's time slot held while it runs, and on "Назад"
// the settings it holds taken back.
#pragma once

#include "MeasureSettings.h"
#include "WizardStep.h"

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace halvorsk {
struct tagSetup;
}

namespace measurement {

// A next state that ends the wizard.
inline constexpr int kQuitState = 0;

// What the hand-over of a wizard gives its measurement dialog beyond the settings.
struct HandOverOptions {
    bool tableRange = true;  // the table procedure's range is the table's first and last frequency
    // The slot of tagSetup.m_nTizm held at the measuring time while the dialog runs; none:
    // the pair's meter's.
    std::function<int(int pair)> tizmSlot;
};

struct WizardState {
    int id;
    std::function<std::unique_ptr<CWizardStep>(QWidget* parent)> make;
    std::function<int(CMeasureSettings&)> forward;  // after the members came back; may adjust them
    std::function<int(CMeasureSettings&)> back;
    bool kHz = false;          // the step shows frequencies in kHz
    bool measurement = false;  // the measurement dialog: the hand-over applies
};

class CWizardEngine {
public:
    CWizardEngine(std::vector<WizardState> states, int startState, halvorsk::tagSetup& setup,
                  HandOverOptions handOver = {});

    // Runs the wizard from its start state with step 1 on `settings` as they are.
    void Go(CMeasureSettings& settings, QWidget* parent, int mode);

    // What the measurement dialog is given, and what the record takes back from it.
    static CMeasureSettings HandOver(CMeasureSettings& settings, const HandOverOptions& options = {});
    static void TakeBack(CMeasureSettings& settings, const CMeasureSettings& fromDialog);

private:
    const WizardState* Find(int id) const;
    // Runs one state's dialog; the next state, or kQuitState.
    int RunState(const WizardState& state, CMeasureSettings& settings, QWidget* parent, int& mode, int& step);
    int RunMeasurement(CWizardStep& dialog, CMeasureSettings& settings, int& mode, int step);

    std::vector<WizardState> m_states;
    int m_nStartState;
    halvorsk::tagSetup& m_setup;
    HandOverOptions m_handOver;
};

// The state set of the sweep wizards: 1 the pair, 21 the procedure, 2 ordinary, 22 table,
// 23 neighbourhood, 24 auto, 3 the connection scheme, 4 the measurement, 5 the notice of a
// branch not built; each factory makes that state's dialog.
struct SweepWizardDialogs {
    std::function<std::unique_ptr<CWizardStep>(QWidget*)> pair, procedure, ordinary, table, neighbourhood,
        autoSweep, scheme, measurement, sorry;
    // What choosing the pair does to the settings; none: ApplyPairChoice.
    std::function<void(CMeasureSettings&)> pairChosen{};
    // The settings hold kHz already, as the steps show them; else Hz, shown in kHz.
    bool settingsInKHz = false;
};
std::vector<WizardState> SweepWizardStates(const SweepWizardDialogs& dialogs);

}  // namespace measurement
