// The level ramp's start and its timer steps.
#include "LevelRamp.h"

#include "platform/thread.h"

#include <cmath>

CLevelRamp::CLevelRamp(int& running, Actions actions) : m_bRunning(running), m_actions(std::move(actions)) {}

void CLevelRamp::Start(double& level, double T, double step, bool remote, bool stepwise)
{
    if (m_bRunning)
        return;
    m_bRunning = 1;
    m_dStep = step;
    m_dStart = level;
    m_dRamp = m_dStart;
    level = m_dTarget = T;
    const double direction = Direction();
    const bool inSteps = stepwise && std::fabs(m_dStart - T) > step;
    if (remote) {
        if (inSteps) {
            do {
                m_dRamp += direction * step;
                m_actions.apply();
                plat::Sleep(kStepMs);
            } while (std::fabs(m_dRamp - T) > step);
            plat::Sleep(kStepMs);
        }
        m_dRamp = T;
        m_actions.apply();
        m_bRunning = 0;
        return;
    }
    if (inSteps) {
        m_dRamp = m_dStart + direction * step;
        m_actions.apply();
        m_actions.enableInput(0);
        m_actions.timer(true);
        return;
    }
    m_dRamp = T;
    m_actions.apply();
    m_bRunning = 0;
    if (m_bOffPending)
        m_actions.finalOff();
}

// The last step applies the target before the ramp ends, so that an output switched off at the
// end of a ramp down is switched off at 0.
void CLevelRamp::Step()
{
    if (!m_bRunning) {
        m_actions.timer(false);
        return;
    }
    const double direction = Direction();
    m_dRamp += direction * m_dStep;
    const bool passed = (direction > 0 && m_dTarget < m_dRamp) || (direction < 0 && m_dTarget > m_dRamp);
    if (!passed) {
        m_actions.apply();
        return;
    }
    m_dRamp = m_dTarget;
    m_actions.apply();
    Finish();
}

void CLevelRamp::Finish()
{
    m_actions.timer(false);
    m_bRunning = 0;
    m_actions.enableInput(1);
    if (m_bOffPending)
        m_actions.finalOff();
}
