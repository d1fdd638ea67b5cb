// The sweep worker against a frame window on this thread: its sends reach the frame's control
// window while the dialog's thread waits in Stop (no deadlock), its records queue in order and
// a WM_SWEEP_POINT only wakes the dialog, its end is the dialog's own Start/Stop command, and
// without a frame nothing is sent.
#include "SweepWorker.h"

#include "HostInterface.h"
#include "ZemilMessages.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <vector>

using namespace measurement;

namespace {

// Notes each message before the base class handles it. The vector has no lock, because the
// worker's sends are handled on the thread that owns the window and not on the worker's.
struct Recorder : plat::Window {
    std::vector<plat::UINT> messages;
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        messages.push_back(message);
        return plat::Window::WindowProc(message, wParam, lParam);
    }
};

// Keeps the commands' wParam apart and then passes the message on, so a command is found in both
// lists.
struct Dialog : Recorder {
    std::vector<plat::WPARAM> commands;
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message == plat::WM_COMMAND)
            commands.push_back(wParam);
        return Recorder::WindowProc(message, wParam, lParam);
    }
};

class SweepWorkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Frame", "Frame"));
        // The frame has to exist by now, since its handle is the control window's parent. A failed
        // ASSERT here keeps the test body from running.
        ASSERT_TRUE(control.Create("CControlWnd", CONTROL_WINDOW_NAME, frame.GetSafeHwnd()));
        ASSERT_TRUE(dialog.Create("#32770", "Dialog"));
    }
    // Runs the event loop for the given time, so that a message still queued has its chance to
    // arrive before a test claims there was none.
    static void Serve(int ms)
    {
        const int64_t end = plat::RealMilliseconds() + ms;
        while (plat::RealMilliseconds() < end)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    Recorder frame, control;
    Dialog dialog;
    CMainFrameBase readings;
};

TEST_F(SweepWorkerTest, StopServesTheWorkersSendsUntilItEnds)
{
    CSweepWorker worker(frame.GetSafeHwnd(), &readings);
    // Atomic because the worker counts while this thread reads. The lambda holds references to
    // this and to the worker, so Stop has to come before either goes out of scope.
    std::atomic<int> sends{0};
    worker.Start(dialog.GetSafeHwnd(), [&] {
        worker.RemoteMode(CMD_ON);
        while (!worker.StopRequested()) {
            worker.SendMessageToFrame(UM_HFGEN, CMD_ON, 0);
            ++sends;
        }
        worker.RemoteMode(CMD_OFF);
    });
    // Events must be served while waiting: a send returns only when this thread has handled it, so
    // an idle loop here would never see the count rise.
    while (sends < 3)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    worker.Stop();  // the worker's last sends are served here
    EXPECT_FALSE(worker.IsStarted());
    EXPECT_EQ(frame.messages.front(), plat::UINT(UM_REMOTE_MODE));
    EXPECT_EQ(frame.messages.back(), plat::UINT(UM_REMOTE_MODE));
    // The remote mode goes to the frame itself, UM_HFGEN to the control window. The counts can be
    // compared exactly because the worker has ended and each send was counted after it returned.
    EXPECT_EQ(control.messages.size(), size_t(sends));
}

TEST_F(SweepWorkerTest, RecordsQueueInOrderAndTheEndIsTheDialogsOwnCommand)
{
    CSweepWorker worker(frame.GetSafeHwnd(), &readings);
    // Set before Start, so the worker finds the value in place when it asks for the UM_SELV
    // reading.
    readings.m_dSelVLevel = 3.0;
    double read = 0.0;
    worker.Start(dialog.GetSafeHwnd(), [&] {
        for (int i = 0; i < 3; ++i)
            worker.Post(kPointFrequencySet, {.Freq = 1000.0 * i, .Index = i, .Count = 3});
        read = worker.Reading(UM_SELV, CMD_READ_U);
        worker.PostEnd(1228);
    });
    // The end command is posted after the three records, so its arrival means that their wake-up
    // messages have been handled too.
    while (dialog.commands.empty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    worker.Stop();
    // The records come from the worker's queue, not from the messages. Taking them empties the
    // queue, as the last check shows.
    const auto points = worker.TakePoints();
    ASSERT_EQ(points.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(points[size_t(i)].second.Index, i);
    EXPECT_EQ(read, 3.0);
    EXPECT_EQ(dialog.commands, (std::vector<plat::WPARAM>{1228}));
    EXPECT_EQ(std::count(dialog.messages.begin(), dialog.messages.end(), WM_SWEEP_POINT), 3);
    EXPECT_TRUE(worker.TakePoints().empty());
}

TEST_F(SweepWorkerTest, WithoutAFrameNothingIsSentAndReadingsAreZero)
{
    CSweepWorker worker(0, nullptr);
    // Starts at -1 so that the expected zero can only come from the worker's call.
    double read = -1.0;
    worker.Start(dialog.GetSafeHwnd(), [&] {
        worker.RemoteMode(CMD_ON);
        worker.SendMessageToFrame(UM_HFGEN, CMD_ON, 0);
        read = worker.Reading(UM_HFMULT, CMD_READ_U);
    });
    worker.Stop();
    // Stop alone would not show a message that was posted and is still waiting, so the loop runs a
    // little longer before both lists are checked for being empty.
    Serve(20);
    EXPECT_TRUE(frame.messages.empty());
    EXPECT_TRUE(control.messages.empty());
    EXPECT_EQ(read, 0.0);
}

}  // namespace
