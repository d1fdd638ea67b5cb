// The measuring thread, its stop and its channel to the host's control window.
#include "MeasureWorker.h"

#include "platform/ipc.h"

#include <QApplication>
#include <QCursor>

CMeasureWorker::~CMeasureWorker() { Stop(); }

bool CMeasureWorker::Start(std::function<void()> body)
{
    Stop();
    m_bStopRequest = false;
    m_wake.ResetEvent();
    try {
        m_thread = std::make_unique<plat::Thread>(std::move(body), plat::THREAD_PRIORITY_BELOW_NORMAL);
        m_thread->Start();
    } catch (const std::exception&) {
        m_thread.reset();
        return false;
    }
    return true;
}

int CMeasureWorker::Stop()
{
    if (!m_thread)
        return 1;
    const bool cursor = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursor)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_bStopRequest = true;
    m_wake.SetEvent();
    while (plat::MsgWaitForSingleObject(m_thread->Finished(), plat::INFINITE) != plat::WAIT_OBJECT_0) {
    }
    m_thread->Join();
    m_thread.reset();
    m_bStopRequest = false;
    m_wake.ResetEvent();
    if (cursor)
        QApplication::restoreOverrideCursor();
    return 0;
}

bool CMeasureWorker::Wait(int ms)
{
    return plat::WaitForSingleObject(m_wake, plat::UINT(ms)) == plat::WAIT_TIMEOUT;
}

plat::LRESULT CMeasureWorker::SendToControlWindow(plat::HWND host, plat::UINT message, plat::WPARAM wParam,
                                                  plat::LPARAM lParam) const
{
    if (!host)
        return 0;
    // The window list is read once a run, not on every command: looked up again only when the
    // window it found has gone.
    plat::HWND control = m_hControl;
    if (!control || !plat::IsWindow(control))
        m_hControl = control = plat::FindWindowEx(host, 0, nullptr, m_szControlWindowName);
    return control ? plat::SendMessage(control, message, wParam, lParam) : 0;
}
