// A call that changes what a window shows, run at most once a frame of its screen: asked for
// within a frame of its last run, it waits for that frame's end, and whatever was asked for
// meanwhile is that one run (with one paint). The frame is real time, as the screen's is.
#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

namespace measurement {

class CFramePacer {
public:
    CFramePacer(QWidget& window, std::function<void()> call);

    // Runs the call now, or once the frame of its last run has ended.
    void Ask();
    // A run that waits for the frame's end is made now.
    void Flush();
    // The call has just run (at once, outside the pace): its frame starts now.
    void Ran();

private:
    std::chrono::steady_clock::duration Frame() const;

    QWidget& m_window;
    std::function<void()> m_call;
    QTimer m_frameEnd;
    std::chrono::steady_clock::time_point m_lastRun{};
};

}  // namespace measurement
