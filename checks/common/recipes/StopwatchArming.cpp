// The stop-watch's arming and poll of the check pages.
#include "StopwatchArming.h"

#include "CheckPageKit.h"
#include "PageRecords.h"
#include "ZemilMessages.h"
#include "platform/clock.h"
#include "platform/dialog.h"

// Runs one stop-watch timing at a time for a page. Arm writes the request, starts the poll's clock
// and, by rule, a page timer before sending CMD_ON; Poll then passes on results until one ends the
// arming. The armed flag gates Poll, since without a page timer the timer id stays 0.
CStopwatchArming::CStopwatchArming(plat::CDialog& page, CCheckPageKit& kit, CStopwatchArmingRule rule)
    : m_page(page), m_kit(kit), m_rule(rule), m_poll(kit.Records())
{
}

bool CStopwatchArming::Arm(const CStopwatchRequest& request)
{
    return Arm(request, plat::SystemClock().Now());
}

bool CStopwatchArming::Arm(const CStopwatchRequest& request, int64_t since)
{
    KillPollTimer();
    if (m_rule.bSwitchOffFirst)
        m_kit.SendMessageToFrame(UM_STOPWATCH, CMD_OFF, 0);
    const void* record = m_kit.Records().RequestStopwatch(request);
    m_poll.Start(request.dActionTime, since);
    if (m_rule.bPollTimer) {
        m_nTimerId = m_page.SetTimer(kPollTimer, kPollPeriodMs);
        // The armed flag is still false here, so later Poll calls just return pending.
        if (m_nTimerId == 0)
            return false;
    }
    m_bArmed = true;
    if (m_rule.onArgument == CStopwatchArmingRule::OnArgument::recordAddress)
        m_kit.SendMessageToFrame(UM_STOPWATCH, CMD_ON, record);
    else
        m_kit.SendMessageToFrame(UM_STOPWATCH, CMD_ON, 0);
    return true;
}

CStopwatchPoll::Result CStopwatchArming::Poll()
{
    if (!m_bArmed)
        return CStopwatchPoll::Result::pending;
    const CStopwatchPoll::Result result = m_poll.Poll();
    // A measured count ends only the polling; noStart and noStop also send CMD_OFF through
    // Abandon.
    if (result == CStopwatchPoll::Result::measured)
        KillPollTimer();
    else if (result != CStopwatchPoll::Result::pending)
        Abandon();
    return result;
}

void CStopwatchArming::Abandon()
{
    m_kit.SendMessageToFrame(UM_STOPWATCH, CMD_OFF, 0);
    KillPollTimer();
}

void CStopwatchArming::KillPollTimer()
{
    if (m_nTimerId)
        m_page.KillTimer(m_nTimerId);
    m_nTimerId = 0;
    m_bArmed = false;
}
