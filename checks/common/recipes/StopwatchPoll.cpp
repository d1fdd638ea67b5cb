// The stop-watch's poll.
#include "StopwatchPoll.h"

#include "PageRecords.h"
#include "platform/clock.h"

namespace {

// Start resets the timing state, and each Poll then turns the records' flag and count into a
// result, checking the deadline first. Poll relies on Start having set the clock it measures from.
constexpr double kCountsPerTick = 256.0;  // the stop-watch counts every 256 timer clocks

}  // namespace

void CStopwatchPoll::Start(double actionTime)
{
    Start(actionTime, plat::SystemClock().Now());
}

void CStopwatchPoll::Start(double actionTime, int64_t since)
{
    m_dActionTime = actionTime;
    m_dDelay = 0.0;
    m_bStarted = 0;
    m_nStartClock = since;
    m_bStartSeen = false;
}

CStopwatchPoll::Result CStopwatchPoll::Poll()
{
    m_bStarted = m_records.StopwatchStarted();
    const int count = m_records.StopwatchCount();
    const int64_t now = plat::SystemClock().Now();
    // The time-out wins over a count that came in the same poll.
    if (m_dActionTime <= double(now - m_nStartClock) / 1000.0)
        return m_bStartSeen ? Result::noStop : Result::noStart;
    if (!m_bStarted)
        return Result::pending;
    // Latched once: the running delay counts from the first poll that saw the flag, not from
    // Start.
    if (!m_bStartSeen) {
        m_nStartSeenClock = now;
        m_bStartSeen = true;
    }
    m_dDelay = double(now - m_nStartSeenClock) / 1000.0;
    if (count == 0)
        return Result::pending;
    // Replaces the clock estimate: 1000 counts at 256000 Hz give 1 s.
    m_dDelay = count * kCountsPerTick / m_records.TimerClockFrequency();
    return Result::measured;
}
