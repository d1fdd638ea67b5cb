// The control thread: a second user-interface thread of the host, at the lowest priority, whose
// only window is the control window. It runs from the frame's creation until the frame goes.
#pragma once

#include "platform/thread.h"

#include <memory>

class CHollcarnApp;
class CControlWnd;

class CControlThread {
public:
    explicit CControlThread(CHollcarnApp* app);
    // Destroys the control window on its thread and waits for the thread's end.
    ~CControlThread();
    CControlThread(const CControlThread&) = delete;
    CControlThread& operator=(const CControlThread&) = delete;

    // Starts the thread; returns once its window exists (false when it could not be made).
    bool Start();
    // Ends the thread: its window destroyed, its message loop left.
    void End();

    CControlWnd* m_pMainWnd = nullptr;

private:
    void Run();
    bool InitInstance();

    CHollcarnApp* m_pApp;
    plat::Event m_ready{true, false};
    std::unique_ptr<plat::Thread> m_pThread;
};
