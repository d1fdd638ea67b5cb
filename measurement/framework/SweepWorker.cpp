// The sweep worker's thread, its sends and its queue of point records.
#include "SweepWorker.h"

#include "HostInterface.h"
#include "InstrumentChannel.h"
#include "ZemilMessages.h"
#include "platform/ipc.h"

namespace measurement {

// Runs the sweep body on its own thread and links it to two windows. Commands go to the host's
// frame as sends that wait for an answer, while results go to the dialog through a queue under
// m_mutex and a posted message, so the body does not wait for the dialog to draw.
CSweepWorker::CSweepWorker(plat::HWND frameWindow, const CMainFrameBase* frame)
    : m_hFrame(frameWindow), m_frame(frame), m_worker(CONTROL_WINDOW_NAME)
{
}

CSweepWorker::~CSweepWorker() { Stop(); }

void CSweepWorker::Start(plat::HWND dialog, std::function<void()> body)
{
    // The earlier body has to end before m_hDialog changes, or its last messages would go to the
    // new dialog.
    Stop();
    m_hDialog = dialog;
    m_worker.Start(std::move(body));
}

void CSweepWorker::Stop() { m_worker.Stop(); }

plat::LRESULT CSweepWorker::SendMessageToFrame(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) const
{
    return m_worker.SendToControlWindow(m_hFrame, message, wParam, lParam);
}

void CSweepWorker::RemoteMode(int onOff) const
{
    if (m_hFrame)
        plat::SendMessage(m_hFrame, UM_REMOTE_MODE, plat::WPARAM(onOff), 0);
}

double CSweepWorker::Reading(plat::UINT meter, int code) const
{
    return m_frame ? CInstrumentChannel(m_hFrame, *m_frame).Reading(meter, code) : 0.0;
}

void CSweepWorker::Wait(int ms) { plat::Sleep(plat::UINT(ms)); }

void CSweepWorker::Post(plat::WPARAM kind, const SweepPoint& point)
{
    {
        std::lock_guard lock(m_mutex);
        m_points.emplace_back(kind, point);
    }
    // Posted after the record is queued and the lock released, so the woken dialog finds the
    // record there.
    plat::PostMessage(m_hDialog, WM_SWEEP_POINT, 0, 0);
}

void CSweepWorker::PostEnd(int startStopId) const
{
    plat::PostMessage(m_hDialog, plat::WM_COMMAND, plat::WPARAM(startStopId), 0);
}

std::deque<std::pair<plat::WPARAM, SweepPoint>> CSweepWorker::TakePoints()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_points, {});
}

}  // namespace measurement
