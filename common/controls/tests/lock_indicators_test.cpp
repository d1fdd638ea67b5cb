// The lock panes look at the locks again when a lock key is let go in whichever of the program's
// windows has the keyboard focus, and only then.
#include "LockIndicators.h"

#include "EventWait.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include <array>

namespace {

// Checks CLockIndicators from outside: the panes are found by their text among the labels of the
// status bar, and a pane counts as right when its enabled state equals the toggle bit of its key.
// Each case first puts the panes in the opposite state, then sends a key release to the focused
// window and compares panes and locks, so a match proves a refresh in between.
constexpr int kFocusWaitMs = 20000;

struct LockPaneState {
    const char* text;
    int virtualKey;
};

constexpr std::array<LockPaneState, 3> kPanes = {{{"CAP", plat::VK_CAPITAL},
                                                  {"NUM", plat::VK_NUMLOCK},
                                                  {"SCRL", plat::VK_SCROLL}}};

// Compares the whole text; the callers use the result at once, so each text in kPanes must be that
// of a label in the bar.
QLabel* Pane(QStatusBar* bar, const char* text)
{
    for (QLabel* label : bar->findChildren<QLabel*>())
        if (label->text() == QLatin1String(text))
            return label;
    return nullptr;
}

// Every pane set to the opposite of its lock, so that a refresh shows.
void ShowEveryPaneWrong(QStatusBar* bar)
{
    // Bit 0 of GetKeyState is the toggle state; the high bit, whether the key is down, plays no
    // part.
    for (const LockPaneState& pane : kPanes)
        Pane(bar, pane.text)->setEnabled(!(plat::GetKeyState(pane.virtualKey) & 1));
}

// For a lock key, true means that its one release refreshed all the panes, not just its own.
bool EveryPaneShowsItsLock(QStatusBar* bar)
{
    for (const LockPaneState& pane : kPanes)
        if (Pane(bar, pane.text)->isEnabled() != bool(plat::GetKeyState(pane.virtualKey) & 1))
            return false;
    return true;
}

bool Focus(QWidget& window)
{
    // This only asks the window system for activation; the focus arrives later as an event, hence
    // the wait that serves events.
    window.activateWindow();
    return ServeEventsUntil([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }, kFocusWaitMs,
                            EventWaitLooks::never);
}

void LetGo(QWindow* window, int key)
{
    // The event is delivered before sendEvent returns, so it can live on the stack. It does not
    // toggle the real lock, which keeps the expected states steady.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &release);
}

TEST(LockIndicators, ALockKeyLetGoInTheFocusedWindowLooksAtEveryLockAgain)
{
    QMainWindow frame;
    new CLockIndicators(frame.statusBar());
    QWidget instrumentWindow;  // another top-level window of the program
    frame.show();
    instrumentWindow.show();
    struct Case {
        int key;
        bool looksAgain;
    };
    const Case cases[] = {
        {Qt::Key_CapsLock, true}, {Qt::Key_NumLock, true}, {Qt::Key_ScrollLock, true}, {Qt::Key_A, false}};
    // The frame comes round twice, so that the way back from the other window is covered too.
    for (QWidget* focused : {static_cast<QWidget*>(&frame), &instrumentWindow, static_cast<QWidget*>(&frame)}) {
        ASSERT_TRUE(Focus(*focused));
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "key " << c.key << " in " << (focused == &frame ? "frame" : "other"));
            ShowEveryPaneWrong(frame.statusBar());
            LetGo(focused->windowHandle(), c.key);
            EXPECT_EQ(EveryPaneShowsItsLock(frame.statusBar()), c.looksAgain);
        }
    }
}

}  // namespace
