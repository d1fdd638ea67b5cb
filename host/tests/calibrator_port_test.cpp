// The calibrator's port against the calibrator emulator on a pseudo-terminal named COM7: the
// commands it gets, the answers the mode tree gets, and the requests' failures.
#include "commands/CalibratorPort.h"

#include "emulator/calibrator/Calibrator.h"
#include "platform/clock.h"
#include "platform/thread.h"
#include "platform/ui.h"

#include "HostTestApp.h"
#include "TestTimeScale.h"
#include "TestWorld.h"
#include "ThreadClocks.h"

#include <asm/termbits.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The mode tree's part: answers land in the frame's reply text.
class TreeStandIn : public plat::Window {
public:
    std::string m_strCalibratorReply = "unchanged";
    int m_nBackspaces = 0;

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message == UM_CALIBRATOR_LINE)
            m_strCalibratorReply = reinterpret_cast<const char*>(lParam);
        else if (message == UM_CALIBRATOR_BACKSPACE)
            ++m_nBackspaces;
        return 0;
    }
};

// The line speed of a pseudo-terminal as the host's opening left it.
unsigned SlaveSpeed(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios2 settings{};
    const bool read = fd >= 0 && ::ioctl(fd, TCGETS2, &settings) == 0;
    if (fd >= 0)
        ::close(fd);
    return read ? settings.c_ospeed : 0;
}

// While it lives, every thread of the process runs on one core (the first it may use), which a
// busy child process shares. The child ends by itself after a minute should the test not end it.
class OneBusyCore {
public:
    OneBusyCore()
    {
        sched_getaffinity(0, sizeof m_allowed, &m_allowed);
        int core = 0;
        while (core < CPU_SETSIZE && !CPU_ISSET(core, &m_allowed))
            ++core;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        SetForAllThreads(one);
        m_busy = fork();
        if (m_busy == 0) {
            alarm(60);
            for (volatile unsigned spin = 0;; spin = spin + 1) {
            }
        }
    }
    ~OneBusyCore()
    {
        if (m_busy > 0) {
            kill(m_busy, SIGKILL);
            waitpid(m_busy, nullptr, 0);
        }
        SetForAllThreads(m_allowed);
    }
    OneBusyCore(const OneBusyCore&) = delete;
    OneBusyCore& operator=(const OneBusyCore&) = delete;

    bool Busy() const { return m_busy > 0; }

private:
    static void SetForAllThreads(const cpu_set_t& cores)
    {
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
            sched_setaffinity(pid_t(std::stol(task.path().filename().string())), sizeof cores, &cores);
    }

    cpu_set_t m_allowed;
    pid_t m_busy = -1;
};

// A thread's time as its scheduler accounts it (/proc/.../schedstat): on a core, waiting in the
// queue for one, and in all, in milliseconds.
struct ThreadSchedule {
    double runningMs = 0.0;
    double queuedMs = 0.0;
    std::chrono::steady_clock::time_point at;

    // The calling thread's.
    static ThreadSchedule Now() { return Read("/proc/thread-self/schedstat"); }
    // Another thread's of this process.
    static ThreadSchedule Of(pid_t thread) { return Read("/proc/self/task/" + std::to_string(thread) + "/schedstat"); }
    double SleptMsSince(const ThreadSchedule& before) const
    {
        const std::chrono::duration<double, std::milli> elapsed = at - before.at;
        return elapsed.count() - (runningMs - before.runningMs) - (queuedMs - before.queuedMs);
    }

private:
    static ThreadSchedule Read(const std::string& path)
    {
        ThreadSchedule now;
        std::ifstream stat(path);
        double runningNs = 0.0;
        double queuedNs = 0.0;
        stat >> runningNs >> queuedNs;
        now.runningMs = runningNs / 1e6;
        now.queuedMs = queuedNs / 1e6;
        now.at = std::chrono::steady_clock::now();
        return now;
    }
};

class CalibratorPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(calibrator.Start("COM7"));
        ASSERT_TRUE(tree.Create("CLeftView", ""));
    }
    void TearDown() override
    {
        port.Shutdown();
        tree.DestroyWindow();
        calibrator.Stop();
    }

    // Opens the port; the reader's thread, the one the opening started.
    pid_t OpenPortsReader()
    {
        const std::set<pid_t> before = ThreadClocks::Ids();
        EXPECT_EQ(port.OnSerialOpen(tree.GetSafeHwnd()), 0);
        for (pid_t thread : ThreadClocks::Ids())
            if (!before.count(thread))
                return thread;
        return 0;
    }

    // Queries a command period apart while the reader reads the answers; the longest a write
    // slept, in real milliseconds: its time neither on a core nor waiting for one, which is a
    // wait for the reader's lock or for the port. A loaded machine delays a write only by making
    // it, or the reader at its idle priority while it holds the lock, wait for a core; neither
    // is counted.
    double LongestSleepOfTwentyWrites(pid_t reader)
    {
        constexpr int commandPeriodMs = 2000;  // as the automatic calibration sends them
        TestTimeScale faster("0.1");
        double longest = 0.0;
        for (int write = 0; write < 20; ++write) {
            const ThreadSchedule before = ThreadSchedule::Now();
            const ThreadSchedule readerBefore = ThreadSchedule::Of(reader);
            EXPECT_EQ(port.OnSerialWrite("Q"), 0);
            const double slept = ThreadSchedule::Now().SleptMsSince(before);
            const double readerQueued = ThreadSchedule::Of(reader).queuedMs - readerBefore.queuedMs;
            longest = std::max(longest, slept - readerQueued);
            plat::SleepWithMessages(commandPeriodMs);
        }
        return longest;
    }

    TestWorld m_world;
    CCalibratorEmulator calibrator;
    TreeStandIn tree;
    CCalibratorPort port;
    plat::TestAnswerer answerer;
};

TEST_F(CalibratorPortTest, CommandsGoOutWithCrLfAndAnswersReachTheReplyText)
{
    ASSERT_EQ(port.OnSerialOpen(tree.GetSafeHwnd()), 0);
    EXPECT_EQ(port.OnSerialWrite("V1000.0"), 0);
    EXPECT_EQ(port.OnSerialWrite("K500.00"), 0);
    EXPECT_EQ(port.OnSerialWrite("Q"), 0);
    ASSERT_TRUE(PumpUntil([&] { return tree.m_strCalibratorReply != "unchanged"; }));
    EXPECT_EQ(tree.m_strCalibratorReply, "1000.00k500.0");
    EXPECT_EQ(calibrator.Received(), "V1000.0\r\nK500.00\r\nQ\r\n");
    EXPECT_TRUE(answerer.Shown().empty());
}

// The reader never keeps a write waiting longer than one look at the port, on a free machine
// and on one core that a busy process shares.
TEST_F(CalibratorPortTest, WritesReturnAtOnceWhileTheReaderReads)
{
    calibrator.m_calibrator.m_dVoltage = 1000.0;
    const pid_t reader = OpenPortsReader();
    ASSERT_NE(reader, 0);
    EXPECT_LT(LongestSleepOfTwentyWrites(reader), 100.0);
    EXPECT_TRUE(PumpUntil([&] { return tree.m_strCalibratorReply == "1000.00k001.0"; }));
    {
        OneBusyCore shared;
        ASSERT_TRUE(shared.Busy());
        tree.m_strCalibratorReply.clear();
        EXPECT_LT(LongestSleepOfTwentyWrites(reader), 100.0);
    }
    EXPECT_TRUE(PumpUntil([&] { return tree.m_strCalibratorReply == "1000.00k001.0"; }, 30000));
    EXPECT_EQ(calibrator.Received().size(), 40 * std::string("Q\r\n").size());
}

TEST_F(CalibratorPortTest, ShortAndBackspaceAnswersNeverReachTheReplyText)
{
    ASSERT_EQ(port.OnSerialOpen(tree.GetSafeHwnd()), 0);
    calibrator.m_calibrator.m_nFault = CCalibrator::shortReply;
    port.OnSerialWrite("Q");
    PumpUntil([] { return false; }, 800);  // longer than a started answer may take
    EXPECT_EQ(tree.m_strCalibratorReply, "unchanged");

    calibrator.m_calibrator.m_nFault = CCalibrator::backspaceReply;
    port.OnSerialWrite("Q");
    ASSERT_TRUE(PumpUntil([&] { return tree.m_nBackspaces == 1; }));
    EXPECT_EQ(tree.m_strCalibratorReply, "unchanged");
}

TEST_F(CalibratorPortTest, WritesWithoutAnOpenPortAreRefused)
{
    // Before any opening there is no reader: refused without a box.
    EXPECT_EQ(port.OnSerialWrite("R"), 1);
    EXPECT_TRUE(answerer.Shown().empty());

    ASSERT_EQ(port.OnSerialOpen(tree.GetSafeHwnd()), 0);
    EXPECT_EQ(port.OnSerialWrite(std::string(1023, 'V').c_str()), 1);  // over the buffer
    EXPECT_EQ(port.OnSerialClose(), 0);
    EXPECT_FALSE(port.IsOpen());
    answerer.Answer(plat::TestAnswerer::timeOut);
    EXPECT_EQ(port.OnSerialWrite("R"), 1);
    ASSERT_EQ(answerer.Shown().size(), 1u);
    const plat::ShownBox box = answerer.Shown()[0];
    EXPECT_EQ(box.kind, plat::ShownBox::timedBox);
    EXPECT_EQ(box.caption, "Внимание !!!");
    EXPECT_EQ(box.timeoutMs, 5000u);
    EXPECT_NE(box.text.find("не возможно записать 'R' в COM порт"), std::string::npos);
    EXPECT_NE(box.text.find("выход через 5 сек !"), std::string::npos);

    // Opened again, the same reader goes on.
    ASSERT_EQ(port.OnSerialOpen(tree.GetSafeHwnd()), 0);
    port.OnSerialWrite("Q");
    ASSERT_TRUE(PumpUntil([&] { return tree.m_strCalibratorReply == "0000.00k001.0"; }));
}

TEST_F(CalibratorPortTest, OpensAt4800WhateverTheConfigurationSaysAndReportsAMissingPort)
{
    port.m_config.m_nBaudRate = 9600;
    ASSERT_EQ(port.OnSerialOpen(tree.GetSafeHwnd()), 0);
    EXPECT_EQ(port.m_config.PortName(), "COM7");
    if (const unsigned speed = SlaveSpeed(calibrator.SlavePath())) {  // 0: the port is exclusive
        EXPECT_EQ(speed, 4800u);
    }
    port.OnSerialClose();

    calibrator.Stop();  // COM7 is gone
    answerer.Answer(plat::TestAnswerer::timeOut);
    EXPECT_EQ(port.OnSerialOpen(tree.GetSafeHwnd()), 1);
    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_EQ(answerer.Shown()[0].caption, "Внимание !!! Unable to open serial communication device");
    EXPECT_NE(answerer.Shown()[0].text.find("до выхода 5 сек !"), std::string::npos);
}

}  // namespace
