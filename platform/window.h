// Windows and messages: a window is any object that mixes in plat::Window; it gets a 32-bit
// handle, a window procedure, a class name, a title and a parent. Messages are posted, sent
// (with or without a time-out) and timed on the owning thread's event loop; a handle of
// another process is reached through that process's message socket (platform/ipc.h).
#pragma once

#include "platform/wintypes.h"

#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace plat {

using UINT_PTR = uintptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
// A window handle: unique across the processes of the user, 0 is no window.
using HWND = uint32_t;

constexpr UINT INFINITE = 0xFFFFFFFF;

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_COPYDATA = 0x004A;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

// SendMessageTimeout flags.
constexpr UINT SMTO_NORMAL = 0x0000;       // serve sends to this thread's windows while waiting
constexpr UINT SMTO_BLOCK = 0x0001;        // serve nothing while waiting
constexpr UINT SMTO_ABORTIFHUNG = 0x0002;  // fail at once when the target thread is hung

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

// WM_COPYDATA's lParam (sent only, never posted): a block of data the receiver reads while it
// handles the send. To another process the block travels as a copy and dwData as 32 bits.
struct COPYDATASTRUCT {
    uintptr_t dwData;
    DWORD cbData;
    const void* lpData;
};

enum class SendResult {
    ok,             // the target handled the message; its answer is in *result
    timedOut,       // no answer within the time-out
    hung,           // SMTO_ABORTIFHUNG and the target thread has not served its queue for long
    invalidWindow,  // no such window (destroyed, or its process or thread has ended)
};

// The mixin that makes an object a window. The thread that calls Create owns the window:
// its posted messages, sends from other threads and timer ticks are handled on that thread.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    // Gives the object its handle; the window is listed for other processes at once.
    bool Create(const std::string& className, const std::string& title, HWND parent = 0);
    // Takes the handle away; messages still queued for it are dropped.
    void DestroyWindow();

    HWND GetSafeHwnd() const { return m_hWnd; }
    std::string GetClassName() const;
    std::string GetWindowText() const;
    void SetWindowText(const std::string& title);
    HWND GetParent() const;

    // The Qt window that SetForegroundWindow, ShowWindow and IsIconic act on.
    void AttachWidget(QWidget* widget);
    QWidget* Widget() const;

    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // A period in milliseconds of system time (scaled by the clock); the same id replaces.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse);
    bool KillTimer(UINT_PTR id);

    // The in-process object behind a handle of this process, or nullptr.
    static Window* FromHandle(HWND hwnd);

    // The message map; the default hands WM_TIMER to OnTimer and answers the rest with 0.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnTimer(UINT_PTR id) {}

    HWND m_hWnd = 0;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
};

bool PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Blocks until the owner handled the message (0 when the window is invalid).
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Waits at most timeoutMs of real time (an answer that comes later is dropped).
SendResult SendMessageTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags,
                              UINT timeoutMs, LRESULT* result = nullptr);

// Runs `call` on the thread that owns a window of this process and returns once it has run,
// going on meanwhile with the sends to the caller's own windows, as a send does: the hand-over
// of work that reads addresses of this process (a message carries none). False when the window
// is gone, and for a window of another process, where the call cannot go.
bool CallOnWindowThread(HWND hwnd, const std::function<void()>& call);

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse);
bool KillTimer(HWND hwnd, UINT_PTR id);

// The lock keys' state for the status bar's indicators: bit 0 set while the lock is on, as the
// keyboard's lights show it (off where the machine has no such light to read).
constexpr int VK_CAPITAL = 0x14;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;
short GetKeyState(int virtualKey);

bool IsWindow(HWND hwnd);
// The id of the process that owns the window (0 for 0).
DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId = nullptr);

// A message number in 0xC000..0xFFFF, the same in every process of the user for the same
// name (names compare without case).
UINT RegisterWindowMessage(const std::string& name);

// Runs this thread's event loop (posted messages, sends, timers) until PostQuitMessage on this
// thread or a WM_QUIT posted to one of its windows; returns the exit code.
int RunMessageLoop();
void PostQuitMessage(int exitCode);

}  // namespace plat
