// The pacer of a window's updates: asked for at any rate it runs at most once a frame, a run
// asked for within a frame comes at the frame's end, once, and a flush makes a waiting run at
// once without a second one after it.
#include "FramePacer.h"

#include "EventWait.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

#include <chrono>

using namespace measurement;

namespace {

// The screen's frame is not known here: a bound that holds for any rate down to 20 Hz.
constexpr auto kLongestFrame = std::chrono::milliseconds(50);

std::chrono::duration<double> ScreenFrame(const QWidget& window)
{
    const QScreen* screen = window.screen();
    return std::chrono::duration<double>(1.0 / (screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : 60.0));
}

struct Paced {
    QWidget window;
    int runs = 0;
    CFramePacer pacer{window, [this] { ++runs; }};
};

TEST(FramePacer, ManyAsksInAFrameAreOneRunAndTheWaitingOneComesAtTheFrameEnd)
{
    Paced paced;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i)
        paced.pacer.Ask();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Without the event loop only a frame that ended between two asks lets another run through
    // (a loaded machine may pause this thread for several).
    EXPECT_GE(paced.runs, 1);
    EXPECT_LE(paced.runs, 2 + int(elapsed / ScreenFrame(paced.window)));

    paced.pacer.Ran();
    const int before = paced.runs;
    paced.pacer.Ask();
    EXPECT_TRUE(ServeEventsUntil([&] { return paced.runs == before + 1; }, 5000));
    ServeEventsUntil([] { return false; }, 3 * kLongestFrame.count());
    EXPECT_EQ(paced.runs, before + 1) << "nothing more was asked for";
}

TEST(FramePacer, AFlushMakesTheWaitingRunAtOnceAndOnlyOnce)
{
    Paced paced;
    paced.pacer.Ran();
    const int before = paced.runs;
    paced.pacer.Ask();  // waits for the frame's end, or runs if a frame has gone meanwhile
    paced.pacer.Flush();
    EXPECT_EQ(paced.runs, before + 1);
    ServeEventsUntil([] { return false; }, 3 * kLongestFrame.count());
    EXPECT_EQ(paced.runs, before + 1);

    paced.pacer.Flush();
    EXPECT_EQ(paced.runs, before + 1) << "a flush with nothing waiting runs nothing";
}

}  // namespace
