// The sweep worker's thread, its sends and its queue of point records.
#include "SweepWorker.h"

#include "HostInterface.h"
#include "InstrumentChannel.h"
#include "ZemilMessages.h"
#include "platform/ipc.h"

namespace measurement {

CSweepWorker::CSweepWorker(plat::HWND frameWindow, const CMainFrameBase* frame)
    : m_hFrame(frameWindow), m_frame(frame)
{
}

CSweepWorker::~CSweepWorker() { Stop(); }

void CSweepWorker::Start(plat::HWND dialog, std::function<void()> body)
{
    Stop();
    m_hDialog = dialog;
    m_bStopRequest = false;
    m_thread = std::make_unique<plat::Thread>(std::move(body), plat::THREAD_PRIORITY_BELOW_NORMAL);
    m_thread->Start();
}

void CSweepWorker::Stop()
{
    if (!m_thread)
        return;
    m_bStopRequest = true;
    while (plat::MsgWaitForSingleObject(m_thread->Finished(), plat::INFINITE) != plat::WAIT_OBJECT_0) {
    }
    m_thread->Join();
    m_thread.reset();
    m_bStopRequest = false;
}

plat::LRESULT CSweepWorker::SendMessageToFrame(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) const
{
    if (!m_hFrame)
        return 0;
    // The window list is read once a run, not on every command: looked up again only when the
    // window it found has gone.
    plat::HWND control = m_hControl;
    if (!control || !plat::IsWindow(control))
        m_hControl = control = plat::FindWindowEx(m_hFrame, 0, nullptr, CONTROL_WINDOW_NAME);
    return control ? plat::SendMessage(control, message, wParam, lParam) : 0;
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
