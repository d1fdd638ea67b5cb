// Starting other programs of the system: by path with an argument list, never through a shell,
// and waiting until a started program has published its main window.
#pragma once

#include "platform/thread.h"

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace plat {

// A started program. Closing the object (or destroying it) leaves the program running; it is
// reaped in the background when it ends, so no zombie stays behind.
class Process {
public:
    Process() = default;
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // Starts the executable file at `path` with `arguments` after the program name, in the
    // caller's environment and folder, inheriting no descriptors. False when `path` is not an
    // existing executable file or the start failed.
    bool Start(const std::string& path, const std::vector<std::string>& arguments = {});

    pid_t Id() const { return m_pid; }
    // True while the program runs.
    bool IsRunning();
    // Waits up to `timeoutMs` real milliseconds (negative: forever) for the end; the exit code,
    // or -1 when it still runs (or was not started); a program ended by a signal gives 128 + it.
    int Wait(int64_t timeoutMs = -1);
    // Ends the program at once.
    void Kill();
    void Close();

private:
    bool Reap(bool block);

    pid_t m_pid = -1;
    int m_nExitCode = -1;
    bool m_bEnded = false;
};

constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// Waits up to `timeoutMs` of system time until the program has published a top-level window:
// WAIT_OBJECT_0 then, WAIT_TIMEOUT when it has not, WAIT_FAILED when it is not running.
DWORD WaitForInputIdle(Process& process, UINT timeoutMs);

// True when `path` names an existing regular file the user may execute.
bool IsExecutableFile(const std::string& path);

// The executable file `name` in the first folder of $PATH that holds one; empty when none does.
std::string FindOnSearchPath(const std::string& name);

}  // namespace plat
