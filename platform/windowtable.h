// The windows of this process (internal to the platform layer): handle to object and owning
// queue, and the handle layout that tells which process owns a handle.
#pragma once

#include "platform/window.h"

#include <memory>

namespace plat {

class MessageQueue;

// A handle carries its owner's process id in the low 22 bits (the kernel's largest pid fits)
// and a per-process index above them, so any process can route a message for any handle.
constexpr uint32_t kHandlePidBits = 22;
inline DWORD HandleProcess(HWND hwnd) { return hwnd & ((1u << kHandlePidBits) - 1); }
bool IsLocalHandle(HWND hwnd);

// Messages of the platform itself (in the system range below WM_USER, unused by the system):
// the window procedure's default acts on the attached Qt window.
constexpr UINT kShowWindowMessage = 0x03F0;      // wParam: the SW_ command
constexpr UINT kForegroundMessage = 0x03F1;
constexpr UINT kIsIconicMessage = 0x03F2;

// The queue of the thread that owns a window of this process, or nullptr.
std::shared_ptr<MessageQueue> OwnerQueue(HWND hwnd);
// Takes the handles of every window a queue owns, as its thread has ended.
void DestroyWindowsOf(const MessageQueue* queue);
// Calls the window procedure of a window of this process on the calling thread.
LRESULT DispatchToWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool& found);

}  // namespace plat
