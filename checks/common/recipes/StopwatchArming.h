// A check page's run of the instrument's stop-watch: the page's request written, the stop-watch
// switched on, and its poll every millisecond on the page's timer 2 (or on the page's own tick)
// until the count comes or the waiting time runs out. A time-out switches the stop-watch off;
// either end stops the poll timer. The page passes its request, what the switch-on carries and
// what it does about a process left from before, and writes its own results.
#pragma once

#include "StopwatchPoll.h"
#include "platform/window.h"

#include <cstdint>

class CCheckPageKit;
struct CStopwatchRequest;
namespace plat {
class CDialog;
}

struct CStopwatchArmingRule {
    // What CMD_ON carries: the address of the page's request record, or 0. The host reads its
    // own view of the record either way.
    enum class OnArgument { recordAddress, zero };

    // CMD_OFF before the request, ending what a run before left.
    bool bSwitchOffFirst = false;
    // Polled on the page's timer 2 every millisecond; false: on the page's own tick.
    bool bPollTimer = true;
    OnArgument onArgument = OnArgument::zero;
};

class CStopwatchArming {
public:
    static constexpr plat::UINT_PTR kPollTimer = 2;
    static constexpr unsigned kPollPeriodMs = 1;

    CStopwatchArming(plat::CDialog& page, CCheckPageKit& kit, CStopwatchArmingRule rule = {});

    // The waiting time (the request's action time) counts from now, or from `since` (the
    // system clock's milliseconds). False when the poll timer cannot be set: the stop-watch is
    // then not switched on.
    bool Arm(const CStopwatchRequest& request);
    bool Arm(const CStopwatchRequest& request, int64_t since);

    bool IsArmed() const { return m_bArmed; }
    bool IsPollTick(plat::UINT_PTR id) const { return m_nTimerId != 0 && id == m_nTimerId; }
    // One poll; at its end the arming is over (a time-out has switched the stop-watch off).
    CStopwatchPoll::Result Poll();
    // Seconds: since the start was seen while the process lasts, the stop-watch's at the end.
    double Delay() const { return m_poll.Delay(); }
    bool Started() const { return m_poll.Started(); }

    // The stop-watch switched off and the poll ended, as a page gives up on the process.
    void Abandon();
    // The poll ended; the stop-watch left as it is (the page's Stop or close).
    void KillPollTimer();

private:
    plat::CDialog& m_page;
    CCheckPageKit& m_kit;
    CStopwatchArmingRule m_rule;
    CStopwatchPoll m_poll;
    plat::UINT_PTR m_nTimerId = 0;
    bool m_bArmed = false;
};
