// The windows published in the user's runtime folder for other processes (internal to the
// platform layer): one small file per window, written atomically, read by enumeration.
#pragma once

#include "platform/window.h"

#include <string>
#include <vector>

namespace plat {

struct WindowRecord {
    HWND hwnd = 0;
    HWND parent = 0;
    DWORD pid = 0;
    uint64_t processStart = 0;  // tells a live owner from a later process with the same pid
    int64_t created = 0;        // orders the enumeration: oldest first
    std::string className;
    std::string title;
};

class WindowList {
public:
    static void Publish(const WindowRecord& record);
    static void Withdraw(HWND hwnd);
    // Records of live processes, oldest first; records left by dead processes are removed.
    static std::vector<WindowRecord> Read();
    // The record of one window when it exists and its process lives.
    static bool Find(HWND hwnd, WindowRecord& record);
    // A record's text; false for anything malformed.
    static bool ParseRecord(const std::string& text, WindowRecord& record);
    // The list folder's change time in nanoseconds (0 when unknown or too recent to trust).
    static uint64_t Stamp();
    // This process's start time as the kernel gives it (0 when unknown).
    static uint64_t ProcessStart(DWORD pid);
};

}  // namespace plat
