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
        const std::function<int()> forward = s.forward ? s.forward : [next = s.next] { return next; };
        const std::function<int()> back = s.back ? s.back : [previous = s.previous] { return previous; };
        states.push_back({s.id, s.make, [forward](measurement::CMeasureSettings&) { return forward(); },
                          [back](measurement::CMeasureSettings&) { return back(); }});
    }
    measurement::CWizardEngine engine(std::move(states), m_nFirstState, m_setup);
    measurement::CMeasureSettings unused;  // the calibrations hand over through their main object
    engine.Go(unused, parent, 0);
    if (m_exitGuard)
        m_exitGuard();
}

}  // namespace calibframe
