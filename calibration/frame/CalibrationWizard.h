// The wizard of a calibration plug-in on the measurement wizards' engine, with this family's
// rules: each state is one step dialog with its next and previous state; IDOK goes forward,
// IDOK with the dialog's back flag goes back, any other result leaves. When the wizard ends, the
// exit guard runs once (the question about coefficients a run changed and nobody saved).
#pragma once

#include "WizardEngine.h"
#include "WizardStep.h"

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace calibframe {

struct CalibrationState {
    int id;
    std::function<std::unique_ptr<measurement::CWizardStep>(QWidget* parent)> make;
    int next = measurement::kQuitState;
    int previous = measurement::kQuitState;
    // Set: the move chosen when it is made, in place of next or previous.
    std::function<int()> forward = {};
    std::function<int()> back = {};
};

class CCalibrationWizard {
public:
    CCalibrationWizard(std::vector<CalibrationState> states, int firstState, halvorsk::tagSetup& setup);

    // Runs the states from the first one with step 1, then the exit guard.
    void Go(QWidget* parent);

    std::function<void()> m_exitGuard;

private:
    std::vector<CalibrationState> m_states;
    int m_nFirstState;
    halvorsk::tagSetup& m_setup;
};

}  // namespace calibframe
