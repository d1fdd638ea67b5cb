// The worker of a measurement dialog's sweep: the measuring worker's thread, which drives the
// instrument through the host's control window (in remote mode, which it asks of the frame),
// takes the frame's readings after each send has come back, waits on the shared clock and
// queues its point records for the dialog, which a WM_SWEEP_POINT only wakes. Stopping is the
// worker's: the flag, and the sends of the worker and the host served while waiting for its end.
#pragma once

#include "MainFrameBase.h"
#include "MeasureWorker.h"
#include "SweepPoint.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace measurement {

class CSweepWorker {
public:
    // The host's frame window and its readings; without a frame (0) nothing is sent and every
    // reading is 0.0.
    CSweepWorker(plat::HWND frameWindow, const CMainFrameBase* frame);
    ~CSweepWorker();

    // Runs the body on a new thread; its records and its end go to the dialog window.
    void Start(plat::HWND dialog, std::function<void()> body);
    // Asks the body to stop and waits, serving sends, until it has ended.
    void Stop();
    bool IsStarted() const { return m_worker.IsStarted(); }
    bool StopRequested() const { return m_worker.StopRequested(); }
    // Whether the sweep drives the host's frame (a viewer has none).
    bool HasFrame() const { return m_frame != nullptr; }

    // To the frame's child "ZemilHF Control Window"; its answer (-1: the host refused), and
    // 0 without a frame.
    plat::LRESULT SendMessageToFrame(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) const;
    // UM_REMOTE_MODE CMD_ON or CMD_OFF straight to the frame window.
    void RemoteMode(int onOff) const;
    // The frame's field that a read of `meter` with `code` fills, taken after the send.
    double Reading(plat::UINT meter, int code) const;
    // The shared clock's sleep, in milliseconds of system time.
    static void Wait(int ms);

    // Queues a record and wakes the dialog.
    void Post(plat::WPARAM kind, const SweepPoint& point);
    // The dialog's own Stop: WM_COMMAND of the Start/Stop button.
    void PostEnd(int startStopId) const;
    // The dialog's side: the records queued so far, oldest first.
    std::deque<std::pair<plat::WPARAM, SweepPoint>> TakePoints();

private:
    plat::HWND m_hFrame;
    const CMainFrameBase* m_frame;
    std::atomic<plat::HWND> m_hDialog{0};
    CMeasureWorker m_worker;
    std::mutex m_mutex;
    std::deque<std::pair<plat::WPARAM, SweepPoint>> m_points;
};

}  // namespace measurement
