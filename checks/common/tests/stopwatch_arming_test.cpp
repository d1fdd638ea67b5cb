// The stop-watch's arming and poll on a recording frame and the manual clock, with a stop-watch
// whose start flag and count the test sets: what goes out and in which order, the delay from
// the count, the time-outs counted from the arming or from an earlier mark, the poll timer
// ending with the process, and what the switch-on carries.
#include "StopwatchArming.h"

#include "CheckPageKit.h"
#include "PageRecords.h"
#include "RecordingPageFrame.h"
#include "ZemilMessages.h"
#include "platform/dialog.h"
#include "platform/dialogtemplate.h"

#include <gtest/gtest.h>

namespace stopwatch_arming_test {

using pagetest::Sent;
using Result = CStopwatchPoll::Result;
using OnArgument = CStopwatchArmingRule::OnArgument;

class ArmingPage : public plat::CDialog {
public:
    ArmingPage() : plat::CDialog(179) {}

protected:
    void BuildTemplate() override { plat::BuildDialogTemplate(*this, {100, 60, {}}); }
};

class StopwatchArmingTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_page.CreateModeless("ArmingPage"));
        m_kit.m_pFrame = &m_frame;
        m_frame.m_setup.m_dTimerClockFreq = 6000000.0;
    }
    void Stopwatch(int started, int count)
    {
        m_frame.m_pribor.m_MSec.m_nAux12 = started;
        m_frame.m_pribor.m_MSec.m_nAux18 = count;
    }
    // `ms` of the clock, then one poll.
    Result PollAfter(int64_t ms, CStopwatchArming& arming)
    {
        m_frame.m_clock.Advance(ms);
        return arming.Poll();
    }
    static CStopwatchRequest Request(double seconds)
    {
        CStopwatchRequest request;
        request.nStartMode = 2;
        request.nStartInput = 3;
        request.dActionTime = seconds;
        request.nStopCondition = 1;
        request.dGenFrequency = 101140.0;
        request.dGenFrequency2 = -9999.0;
        request.dGenLevel = 1.0;
        return request;
    }
    plat::LPARAM Record() const { return plat::LPARAM(reinterpret_cast<intptr_t>(&m_frame.m_msec)); }

    pagetest::RecordingPageFrame m_frame;
    ArmingPage m_page;
    CCheckPageKit m_kit{m_page, m_frame.m_host};
};

TEST_F(StopwatchArmingTest, ArmingWritesTheRequestBeforeTheStopwatchGoesOnAndTheCountEndsThePoll)
{
    CStopwatchArming arming(m_page, m_kit, {.bSwitchOffFirst = true, .onArgument = OnArgument::recordAddress});
    m_frame.onMessage = [&](const Sent& s) {
        if (s.code == CMD_ON) {
            EXPECT_EQ(m_frame.m_msec.m_nAux3.Get(), 2);  // the request is in place when the host copies it
        }
    };
    ASSERT_TRUE(arming.Arm(Request(7.5)));
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_OFF, 0}, {UM_STOPWATCH, CMD_ON, Record()}}));
    EXPECT_EQ(m_frame.m_msec.m_dAux2.Get(), 7.5);
    EXPECT_EQ(m_frame.m_msec.m_dAux4.Get(), -9999.0);
    EXPECT_TRUE(arming.IsArmed());
    EXPECT_TRUE(arming.IsPollTick(CStopwatchArming::kPollTimer));
    EXPECT_FALSE(arming.IsPollTick(1));

    EXPECT_EQ(PollAfter(5, arming), Result::pending);
    EXPECT_FALSE(arming.Started());
    Stopwatch(1, 0);
    EXPECT_EQ(PollAfter(1, arming), Result::pending);
    EXPECT_EQ(PollAfter(30, arming), Result::pending);
    EXPECT_TRUE(arming.Started());
    EXPECT_DOUBLE_EQ(arming.Delay(), 0.030);  // running since the start was seen
    Stopwatch(1, 1000);
    EXPECT_EQ(PollAfter(1, arming), Result::measured);
    EXPECT_NEAR(arming.Delay() * 1000.0, 42.6667, 0.0001);
    EXPECT_FALSE(arming.IsArmed());
    EXPECT_FALSE(arming.IsPollTick(CStopwatchArming::kPollTimer));
    EXPECT_TRUE(m_frame.Take().empty());  // a stop-watch that ended by itself is left alone
    EXPECT_EQ(PollAfter(1, arming), Result::pending);  // a tick after the end reads nothing
}

TEST_F(StopwatchArmingTest, TheWaitingTimeEndsThePollAndSwitchesTheStopwatchOff)
{
    struct Case {
        const char* name;
        int64_t markBefore;  // ms the mark lies before the arming
        int started;         // as the stop-watch shows it from the first poll, 1 ms after arming
        int count;           // as it shows at the last
        int64_t pollAfter;   // ms after the arming
        Result result;
    };
    const Case cases[] = {
        {"never started", 0, 0, 0, 15099, Result::pending},
        {"never started", 0, 0, 0, 15100, Result::noStart},
        {"started, no count", 0, 1, 0, 15100, Result::noStop},
        {"a count with the time-out", 0, 1, 500, 15100, Result::noStop},
        {"counted from the mark", 2000, 0, 0, 13100, Result::noStart},
        {"within the mark's time", 2000, 1, 500, 13099, Result::measured},
    };
    for (const Case& c : cases) {
        CStopwatchArming arming(m_page, m_kit, {.onArgument = OnArgument::recordAddress});
        Stopwatch(0, 0);
        const int64_t mark = m_frame.m_clock.Now();
        m_frame.m_clock.Advance(c.markBefore);
        CStopwatchRequest request;
        request.dActionTime = 15.1;
        ASSERT_TRUE(arming.Arm(request, mark)) << c.name;
        EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_ON, Record()}})) << c.name;
        Stopwatch(c.started, 0);
        EXPECT_EQ(PollAfter(1, arming), Result::pending) << c.name;
        Stopwatch(c.started, c.count);
        EXPECT_EQ(PollAfter(c.pollAfter - 1, arming), c.result) << c.name;
        const bool timedOut = c.result == Result::noStart || c.result == Result::noStop;
        const std::vector<Sent> off = {{UM_STOPWATCH, CMD_OFF, 0}};
        EXPECT_EQ(m_frame.Take(), timedOut ? off : std::vector<Sent>{}) << c.name;
        EXPECT_EQ(arming.IsPollTick(CStopwatchArming::kPollTimer), c.result == Result::pending) << c.name;
        arming.Abandon();
        m_frame.Take();
    }
}

// A page that polls on its own tick arms without a timer and may switch the stop-watch on with
// 0; giving up switches the stop-watch off.
TEST_F(StopwatchArmingTest, APollOnThePagesTickSetsNoTimerAndAbandoningSwitchesOff)
{
    CStopwatchArming arming(m_page, m_kit, {.bPollTimer = false, .onArgument = OnArgument::zero});
    CStopwatchRequest request;
    request.nStartMode = 1;
    request.dActionTime = 10.0;
    ASSERT_TRUE(arming.Arm(request));
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_ON, 0}}));
    EXPECT_EQ(m_frame.m_msec.m_nAux3.Get(), 1);
    EXPECT_TRUE(arming.IsArmed());
    EXPECT_FALSE(arming.IsPollTick(CStopwatchArming::kPollTimer));
    EXPECT_EQ(PollAfter(100, arming), Result::pending);
    m_frame.Take();
    arming.Abandon();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_OFF, 0}}));
    EXPECT_FALSE(arming.IsArmed());
}

}  // namespace stopwatch_arming_test
