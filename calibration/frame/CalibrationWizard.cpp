// The family's states as the engine's, and the exit guard after the last one.
#include "CalibrationWizard.h"

namespace calibframe {

CCalibrationWizard::CCalibrationWizard(std::vector<CalibrationState> states, int firstState,
                                       halvorsk::tagSetup& setup)
    : m_states(std::move(states)), m_nFirstState(firstState), m_setup(setup)
{
}

void CCalibrationWizard::Go(QWidget* parent)
{
    std::vector<measurement::WizardState> states;
    for (const CalibrationState& s : m_states) {
        const int next = s.next, previous = s.previous;
        states.push_back({s.id, s.make, [next](measurement::CMeasureSettings&) { return next; },
                          [previous](measurement::CMeasureSettings&) { return previous; }});
    }
    measurement::CWizardEngine engine(std::move(states), m_nFirstState, m_setup);
    measurement::CMeasureSettings unused;  // the calibrations hand over through their main object
    engine.Go(unused, parent, 0);
    if (m_exitGuard)
        m_exitGuard();
}

}  // namespace calibframe
