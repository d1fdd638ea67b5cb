// CFramePacer: the wait for the frame's end on a single-shot timer.
#include "FramePacer.h"

#include <QScreen>
#include <QWidget>

namespace measurement {

namespace {

constexpr double kDefaultRefreshRate = 60.0;  // Hz, where the screen does not say

}  // namespace

CFramePacer::CFramePacer(QWidget& window, std::function<void()> call) : m_window(window), m_call(std::move(call))
{
    m_frameEnd.setSingleShot(true);
    m_frameEnd.setTimerType(Qt::PreciseTimer);
    // Ran comes before the call, here and in Ask and Flush, so an Ask made from inside the call
    // finds a new frame begun and waits instead of running again at once.
    QObject::connect(&m_frameEnd, &QTimer::timeout, [this] {
        Ran();
        m_call();
    });
}

void CFramePacer::Ask()
{
    if (m_frameEnd.isActive())
        return;
    const auto left = m_lastRun + Frame() - std::chrono::steady_clock::now();
    if (left <= left.zero()) {
        Ran();
        m_call();
        return;
    }
    // Rounded up to whole milliseconds so the timer doesn't end before the frame: at 60 Hz, 5 ms
    // after the last run, 11.67 ms are left and it waits 12.
    m_frameEnd.start(std::chrono::ceil<std::chrono::milliseconds>(left));
}

void CFramePacer::Flush()
{
    if (!m_frameEnd.isActive())
        return;
    Ran();
    m_call();
}

void CFramePacer::Ran()
{
    m_frameEnd.stop();
    m_lastRun = std::chrono::steady_clock::now();
}

std::chrono::steady_clock::duration CFramePacer::Frame() const
{
    // Looked up at each use, so the pace follows the window to another screen. 144 Hz gives about
    // 6.94 ms; a rate of 1 or less falls back to 60 Hz.
    const QScreen* screen = m_window.screen();
    const double rate = screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : kDefaultRefreshRate;
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

}  // namespace measurement
