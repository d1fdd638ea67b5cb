// A page's timing with the instrument's stop-watch, after it wrote its request and switched the
// stop-watch on: every poll reads the start flag and the count the host leaves in the records,
// bounds the run by the action time on the system clock (so it is scaled like every wait), and
// gives the delay: a running count while the process lasts, the stop-watch's own at the end.
#pragma once

#include <cstdint>

class CPageRecords;

class CStopwatchPoll {
public:
    enum class Result {
        pending,
        measured,
        noStart,  // the action time ran out before the process started
        noStop,   // it started but did not stop in time
    };

    explicit CStopwatchPoll(CPageRecords& records) : m_records(records) {}

    // The action time, s, counts from now, or from `since` (the system clock's milliseconds)
    // when the event the page times began before it armed the stop-watch.
    void Start(double actionTime);
    void Start(double actionTime, int64_t since);
    Result Poll();

    // Seconds.
    double Delay() const { return m_dDelay; }
    // The start flag as the last poll read it.
    bool Started() const { return m_bStarted != 0; }

private:
    CPageRecords& m_records;
    double m_dActionTime = 0.0;
    double m_dDelay = 0.0;
    int m_bStarted = 0;
    int64_t m_nStartClock = 0;
    bool m_bStartSeen = false;
    int64_t m_nStartSeenClock = 0;
};
