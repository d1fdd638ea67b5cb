// The control thread's life: its window made on the thread, the message loop, the end.
#include "ControlThread.h"

#include "ControlWnd.h"

namespace {

constexpr plat::UINT kStartTimeoutMs = 10000;

}  // namespace

CControlThread::CControlThread(CHollcarnApp* app) : m_pApp(app) {}

CControlThread::~CControlThread() { End(); }

bool CControlThread::Start()
{
    m_pThread = std::make_unique<plat::Thread>([this] { Run(); }, plat::THREAD_PRIORITY_LOWEST);
    m_pThread->Start();
    plat::WaitForSingleObject(m_ready, kStartTimeoutMs);
    return m_pMainWnd && m_pMainWnd->GetSafeHwnd();
}

bool CControlThread::InitInstance()
{
    m_pMainWnd = new CControlWnd(m_pApp);
    return m_pMainWnd->GetSafeHwnd() != 0;
}

// Without its window nothing could ever end the loop: the thread ends at once.
void CControlThread::Run()
{
    const bool made = InitInstance();
    m_ready.SetEvent();
    if (made)
        plat::RunMessageLoop();
}

void CControlThread::End()
{
    if (!m_pThread)
        return;
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd())
        m_pMainWnd->SendMessage(plat::WM_DESTROY);
    m_pThread->Join();
    m_pThread.reset();
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
}
