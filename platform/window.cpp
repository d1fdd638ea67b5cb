// Windows of this process: handles, the window table, message routing within the process and
// to other processes, timers and registered message numbers.
#include "platform/window.h"

#include "platform/clock.h"
#include "platform/messagequeue.h"
#include "platform/messagesocket.h"
#include "platform/windowlist.h"
#include "platform/windowtable.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <vector>

#include <unistd.h>

namespace plat {

namespace {

// One window's row in the table. The window pointer does not own the object: the row goes when
// DestroyWindow runs, at the latest from the destructor. The record is this process's copy of what
// the window list publishes, and the QPointer turns null by itself when Qt deletes the widget.
struct WindowEntry {
    Window* window = nullptr;
    std::shared_ptr<MessageQueue> queue;
    WindowRecord record;
    QPointer<QWidget> widget;
};

// The 10 bits left above the process id give 1024 values. Index 0 is never handed out, so at most
// 1023 windows exist at once in a process.
constexpr uint32_t kIndexLimit = 1u << (32 - kHandlePidBits);

struct WindowTable {
    std::mutex mutex;
    std::unordered_map<HWND, WindowEntry> entries;
    uint32_t lastIndex = 0;

    // A fresh index per window, reused only after every other one was handed out.
    HWND NewHandle(DWORD pid)
    {
        // The caller must hold the table's mutex. The loop tries each of the 1023 indexes once,
        // then gives up with 0.
        for (uint32_t tries = 1; tries < kIndexLimit; ++tries) {
            // Steps through 1 to 1023 and wraps past 0: 1022 gives 1023, and 1023 gives 1. With
            // index 3 and pid 1234 the handle is 0x00C004D2.
            lastIndex = lastIndex % (kIndexLimit - 1) + 1;
            HWND hwnd = (lastIndex << kHandlePidBits) | pid;
            if (!entries.count(hwnd))
                return hwnd;
        }
        return 0;
    }
};

WindowTable& Table()
{
    static WindowTable* table = new WindowTable;  // outlives windows destroyed at exit
    return *table;
}

DWORD OwnPid() { return static_cast<DWORD>(getpid()); }

// Wall time rather than a per-process counter, because the window list sorts records of different
// processes by this value.
int64_t WallNanoseconds()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// ShowWindow on a Qt window; answers whether it was visible before.
LRESULT ShowWidget(QWidget& widget, int command)
{
    // Read before the switch, since each case below changes the visibility.
    bool wasVisible = widget.isVisible();
    switch (command) {
    case SW_HIDE:
        widget.hide();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        widget.showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        widget.showMaximized();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        widget.showNormal();
        break;
    default:
        widget.show();
        break;
    }
    return wasVisible;
}

// Runs `change` on the entry of a live window and publishes the new record, only when what is
// published changed: a status text set on every timer tick writes no file.
template <typename Change>
void ChangeRecord(HWND hwnd, Change change)
{
    WindowRecord record;
    {
        // `change` runs under this lock, which is not recursive, so it must not call anything that
        // looks up the table.
        std::lock_guard lock(Table().mutex);
        auto it = Table().entries.find(hwnd);
        if (it == Table().entries.end())
            return;
        const WindowRecord before = it->second.record;
        change(it->second);
        record = it->second.record;
        // Only these three fields count as a change. A further published field that can be altered
        // must be compared here too, or its new value stays out of the list.
        if (record.parent == before.parent && record.className == before.className && record.title == before.title)
            return;
    }
    // The file is written after the lock is released, so other threads' lookups do not wait for
    // the disk.
    WindowList::Publish(record);
}

}  // namespace

// Compares only the process bits. A true answer does not mean that the window still exists;
// OwnerQueue settles that.
bool IsLocalHandle(HWND hwnd) { return hwnd != 0 && HandleProcess(hwnd) == OwnPid(); }

// The shared pointer keeps the queue alive for the caller even if the window is destroyed right
// after the lookup.
std::shared_ptr<MessageQueue> OwnerQueue(HWND hwnd)
{
    std::lock_guard lock(Table().mutex);
    auto it = Table().entries.find(hwnd);
    return it == Table().entries.end() ? nullptr : it->second.queue;
}

// The queue pointer serves only for comparison and is not dereferenced.
void DestroyWindowsOf(const MessageQueue* queue)
{
    std::vector<HWND> gone;
    {
        std::lock_guard lock(Table().mutex);
        for (auto it = Table().entries.begin(); it != Table().entries.end();) {
            if (it->second.queue.get() != queue) {
                ++it;
                continue;
            }
            // The object may outlive its thread. With the handle at 0, its later DestroyWindow
            // returns at once and withdraws nothing twice.
            it->second.window->m_hWnd = 0;
            gone.push_back(it->first);
            it = Table().entries.erase(it);
        }
    }
    for (HWND hwnd : gone) {
        WindowList::Withdraw(hwnd);
        MessageSocket::Forget(hwnd);
    }
}

// `found` tells a window that answered 0 from a missing one. FromHandle has released the lock by
// the time the window procedure runs, so a handler may create, destroy or look up windows.
LRESULT DispatchToWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool& found)
{
    Window* window = Window::FromHandle(hwnd);
    found = window != nullptr;
    return window ? window->WindowProc(message, wParam, lParam) : 0;
}

Window::~Window() { DestroyWindow(); }

bool Window::Create(const std::string& className, const std::string& title, HWND parent)
{
    // An object has one handle at a time; DestroyWindow must come before a second Create.
    if (m_hWnd)
        return false;
    static const uint64_t processStart = WindowList::ProcessStart(OwnPid());
    // This ties the window to the calling thread: the queue stored here is the one that OwnerQueue
    // hands to posts, sends and timers.
    auto queue = MessageQueue::Current();
    WindowRecord record;
    {
        std::lock_guard lock(Table().mutex);
        HWND hwnd = Table().NewHandle(OwnPid());
        if (!hwnd)
            return false;
        record = {hwnd, parent, OwnPid(), processStart, WallNanoseconds(), className, title};
        Table().entries[hwnd] = {this, queue, record, nullptr};
        m_hWnd = hwnd;
    }
    // Runs before the record is published, since other processes can find the window from then on.
    MessageSocket::Serve();
    WindowList::Publish(record);
    return true;
}

void Window::DestroyWindow()
{
    HWND hwnd = m_hWnd;
    if (!hwnd)
        return;
    std::shared_ptr<MessageQueue> queue;
    {
        std::lock_guard lock(Table().mutex);
        auto it = Table().entries.find(hwnd);
        // Cleared under the lock and before the clean-up, so a repeated call finds 0 and stops.
        m_hWnd = 0;
        if (it == Table().entries.end())
            return;
        queue = it->second.queue;
        Table().entries.erase(it);
    }
    // The row is already gone, so lookups fail from here on. The local shared pointer keeps the
    // queue usable without it.
    queue->KillTimers(hwnd);
    WindowList::Withdraw(hwnd);
    MessageSocket::Forget(hwnd);
}

// Returns a copy made under the lock, and an empty string once the handle is gone, as 0 is never a
// key in the table.
std::string Window::GetClassName() const
{
    std::lock_guard lock(Table().mutex);
    auto it = Table().entries.find(m_hWnd);
    return it == Table().entries.end() ? std::string() : it->second.record.className;
}

std::string Window::GetWindowText() const
{
    std::lock_guard lock(Table().mutex);
    auto it = Table().entries.find(m_hWnd);
    return it == Table().entries.end() ? std::string() : it->second.record.title;
}

void Window::SetWindowText(const std::string& title)
{
    ChangeRecord(m_hWnd, [&](WindowEntry& entry) { entry.record.title = title; });
}

HWND Window::GetParent() const
{
    std::lock_guard lock(Table().mutex);
    auto it = Table().entries.find(m_hWnd);
    return it == Table().entries.end() ? 0 : it->second.record.parent;
}

// Takes no ownership, and does nothing before Create. The widget is known to this process only and
// is not part of the published record.
void Window::AttachWidget(QWidget* widget)
{
    std::lock_guard lock(Table().mutex);
    auto it = Table().entries.find(m_hWnd);
    if (it != Table().entries.end())
        it->second.widget = widget;
}

QWidget* Window::Widget() const
{
    std::lock_guard lock(Table().mutex);
    auto it = Table().entries.find(m_hWnd);
    return it == Table().entries.end() ? nullptr : it->second.widget.data();
}

bool Window::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The qualifier is needed: a plain PostMessage would find the member, which hides the free
    // function and takes no handle.
    return plat::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT Window::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return plat::SendMessage(m_hWnd, message, wParam, lParam);
}

UINT_PTR Window::SetTimer(UINT_PTR id, UINT elapse) { return plat::SetTimer(m_hWnd, id, elapse); }

bool Window::KillTimer(UINT_PTR id) { return plat::KillTimer(m_hWnd, id); }

Window* Window::FromHandle(HWND hwnd)
{
    std::lock_guard lock(Table().mutex);
    auto it = Table().entries.find(hwnd);
    return it == Table().entries.end() ? nullptr : it->second.window;
}

// An override should pass what it does not handle to DefWindowProc, or OnTimer and the show,
// foreground and iconic messages stop working for that window.
LRESULT Window::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(message, wParam, lParam);
}

// A timer's tick, the message most often seen, goes to OnTimer without looking up the widget.
LRESULT Window::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER) {
        OnTimer(wParam);
        return 0;
    }
    QWidget* widget = Widget();
    switch (message) {
    case kShowWindowMessage:
        return widget ? ShowWidget(*widget, static_cast<int>(wParam)) : 0;
    case kForegroundMessage:
        if (!widget)
            return 0;
        widget->raise();
        widget->activateWindow();
        // 1 means that a widget was attached and asked to come forward, not that it received the
        // focus.
        return 1;
    case kIsIconicMessage:
        return widget && widget->isMinimized();
    default:
        return 0;
    }
}

bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handle 0 posts to the calling thread's own queue, with no window as the target.
    if (hwnd == 0)
        return MessageQueue::Current()->Post(0, message, wParam, lParam);
    if (!IsLocalHandle(hwnd))
        return MessageSocket::Post(hwnd, message, wParam, lParam);
    auto queue = OwnerQueue(hwnd);
    return queue && queue->Post(hwnd, message, wParam, lParam);
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // The status is dropped, so a 0 may be the window's answer or a failed send. Callers that must
    // tell them apart use SendMessageTimeout.
    SendMessageTimeout(hwnd, message, wParam, lParam, SMTO_NORMAL, INFINITE, &result);
    return result;
}

// Takes one of three routes: the message socket for another process, a direct call for a window of
// this thread, or a request on the owner's queue followed by a wait.
SendResult SendMessageTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags,
                              UINT timeoutMs, LRESULT* result)
{
    LRESULT answer = 0;
    // A local stands in for a null result, so the later writes need no check.
    if (!result)
        result = &answer;
    *result = 0;
    // INFINITE becomes -1, meaning no deadline; 5000 stays 5000.
    int64_t timeout = timeoutMs == INFINITE ? -1 : static_cast<int64_t>(timeoutMs);
    if (!IsLocalHandle(hwnd))
        return hwnd ? MessageSocket::Send(hwnd, message, wParam, lParam, flags, timeout, result)
                    : SendResult::invalidWindow;
    auto target = OwnerQueue(hwnd);
    if (!target)
        return SendResult::invalidWindow;
    auto self = MessageQueue::Current();
    // A thread cannot wait for itself, so its own window is called directly. The flags and the
    // time-out have no effect on this route.
    if (target == self) {
        bool found = false;
        *result = DispatchToWindow(hwnd, message, wParam, lParam, found);
        return found ? SendResult::ok : SendResult::invalidWindow;
    }
    if ((flags & SMTO_ABORTIFHUNG) && target->IsHung())
        return SendResult::hung;
    // Shared by this frame and the completion callback. After a time-out this function returns,
    // and a late answer still has a live object to write to.
    auto reply = std::make_shared<SendReply>();
    auto request = std::make_shared<SendRequest>();
    *request = {hwnd, message, wParam, lParam, 0,
                [self, reply](SendResult status, LRESULT answer) { self->Complete(*reply, status, answer); }};
    if (!target->Send(request))
        return SendResult::invalidWindow;
    // The wait takes a point in time, not a duration: at 10000 with a time-out of 500 the deadline
    // is 10500.
    int64_t deadline = timeout < 0 ? -1 : RealMilliseconds() + timeout;
    if (!self->WaitFor([&] { return reply->done; }, deadline, !(flags & SMTO_BLOCK)))
        return SendResult::timedOut;
    *result = reply->result;
    return reply->status;
}

bool CallOnWindowThread(HWND hwnd, const std::function<void()>& call)
{
    auto target = IsLocalHandle(hwnd) ? OwnerQueue(hwnd) : nullptr;
    if (!target)
        return false;
    auto self = MessageQueue::Current();
    if (target == self) {
        call();
        return true;
    }
    bool ran = false;
    auto reply = std::make_shared<SendReply>();
    auto request = std::make_shared<SendRequest>();
    request->hwnd = hwnd;
    // `call` and `ran` are captured by reference, which relies on the wait below having no
    // deadline. With a time-out this frame could end before the request runs.
    request->call = [&call, &ran, hwnd] {
        // Checked again on the owner's thread, because the window may have been destroyed while
        // the request was queued. `ran` then stays false and the call is skipped.
        if ((ran = Window::FromHandle(hwnd) != nullptr))
            call();
        return LRESULT(0);
    };
    request->done = [self, reply](SendResult status, LRESULT answer) { self->Complete(*reply, status, answer); };
    if (!target->Send(request))
        return false;
    self->WaitFor([&] { return reply->done; }, -1, true);
    return ran;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse)
{
    auto queue = IsLocalHandle(hwnd) ? OwnerQueue(hwnd) : nullptr;
    if (!queue)
        return 0;
    queue->SetTimer(hwnd, id, elapse);
    return id ? id : 1;
}

// True means that the window was found in this process, not that a timer with this id was running.
bool KillTimer(HWND hwnd, UINT_PTR id)
{
    auto queue = IsLocalHandle(hwnd) ? OwnerQueue(hwnd) : nullptr;
    if (!queue)
        return false;
    queue->KillTimer(hwnd, id);
    return true;
}

bool IsWindow(HWND hwnd)
{
    if (IsLocalHandle(hwnd))
        return OwnerQueue(hwnd) != nullptr;
    WindowRecord record;
    // For another process the answer comes from the published record, which counts only while the
    // process that wrote it lives.
    return hwnd && WindowList::Find(hwnd, record);
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId)
{
    // The id is cut from the handle's low bits without checking that the window exists: 0x00C004D2
    // gives 1234. The thread id is known only for windows of this process and is 0 otherwise.
    if (processId)
        *processId = hwnd ? HandleProcess(hwnd) : 0;
    auto queue = IsLocalHandle(hwnd) ? OwnerQueue(hwnd) : nullptr;
    return queue ? queue->ThreadId() : 0;
}

int RunMessageLoop() { return MessageQueue::Current()->RunLoop(); }

void PostQuitMessage(int exitCode) { MessageQueue::Current()->Quit(exitCode); }

// The kernel lists each keyboard light as a LED named "<input>::capslock" and so on.
short GetKeyState(int virtualKey)
{
    const char* light = virtualKey == VK_CAPITAL ? "::capslock"
                        : virtualKey == VK_NUMLOCK ? "::numlock"
                        : virtualKey == VK_SCROLL  ? "::scrolllock"
                                                   : nullptr;
    std::error_code error;
    if (!light)
        return 0;
    // With the error code, a missing folder gives an empty loop instead of an exception, and the
    // lock reads as off.
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/leds", error)) {
        const std::string name = entry.path().filename().string();
        // Matches the end of the name. The length test comes first because the unsigned
        // subtraction would wrap for a shorter name; "input3::capslock" has 16 characters and is
        // compared from position 6.
        if (name.size() < std::strlen(light) || name.compare(name.size() - std::strlen(light), std::string::npos, light) != 0)
            continue;
        int brightness = 0;
        // One lit LED is enough when several keyboards are connected. A brightness that cannot be
        // read counts as off.
        if (std::ifstream(entry.path() / "brightness") >> brightness && brightness > 0)
            return 1;
    }
    return 0;
}

}  // namespace plat
