// Programs started with posix_spawn (no shell), waited for with waitpid, reaped in the
// background once nobody holds them.
#include "platform/process.h"

#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/wintypes.h"

#include <cerrno>
#include <cstdlib>
#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <string_view>
#include <utility>

// Starts a child program and tracks it by pid, exit code and an ended flag. Reap collects the
// status of a held child; IsRunning, Wait, Kill and Close go through it. A child still running
// when Close lets go is passed to a detached thread, so that it does not stay a zombie.
// WaitForInputIdle polls until the child has a top-level window.
extern char** environ;

namespace plat {

namespace {

bool HasTopLevelWindow(pid_t pid)
{
    struct Search {
        DWORD pid;
        bool found;
    } search{static_cast<DWORD>(pid), false};
    EnumWindows(
        [](HWND hwnd, LPARAM lParam) -> BOOL {
            auto* search = reinterpret_cast<Search*>(lParam);
            DWORD owner = 0;
            GetWindowThreadProcessId(hwnd, &owner);
            search->found = owner == search->pid;
            // FALSE stops the enumeration at the first match; going on would let the next window
            // overwrite the result.
            return search->found ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

DWORD WaitForInputIdle(Process& process, UINT timeoutMs)
{
    int64_t deadline = SystemClock().Now() + timeoutMs;
    for (;;) {
        if (!process.IsRunning())
            return WAIT_FAILED;
        // The window is looked for before the deadline is tested, so a timeout of 0 still gets one
        // look.
        if (HasTopLevelWindow(process.Id()))
            return WAIT_OBJECT_0;
        if (SystemClock().Now() >= deadline)
            return WAIT_TIMEOUT;
        RealSleep(2);
    }
}

bool IsExecutableFile(const std::string& path)
{
    struct stat st{};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)
        && access(path.c_str(), X_OK) == 0;
}

std::string FindOnSearchPath(const std::string& name)
{
    const char* search = std::getenv("PATH");
    if (!search || name.empty() || name.find('/') != std::string::npos)
        return {};
    std::string_view folders(search);
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // Empty entries are skipped: with "/usr/bin::/bin" only the two named folders are tried.
        if (!folder.empty()) {
            const std::string candidate = std::string(folder) + "/" + name;
            if (IsExecutableFile(candidate))
                return candidate;
        }
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    }
    return {};
}

Process::Process(Process&& other) noexcept { *this = std::move(other); }

Process& Process::operator=(Process&& other) noexcept
{
    if (this != &other) {
        Close();
        // The source is left without a child, so its destructor does not reap or hand over the one
        // moved here.
        m_pid = std::exchange(other.m_pid, -1);
        m_nExitCode = std::exchange(other.m_nExitCode, -1);
        m_bEnded = std::exchange(other.m_bEnded, false);
    }
    return *this;
}

Process::~Process() { Close(); }

bool Process::Start(const std::string& path, const std::vector<std::string>& arguments)
{
    Close();
    if (!IsExecutableFile(path))
        return false;
    std::vector<char*> argv;
    // The pointers borrow from path and arguments, which outlive the spawn call; the path itself
    // becomes argv[0].
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The child starts with default signal handling and an empty signal mask.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, path.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0)
        return false;
    m_pid = pid;
    m_bEnded = false;
    m_nExitCode = -1;
    return true;
}

bool Process::Reap(bool block)
{
    // Without a child this gives false; after the end it gives true without another waitpid, as
    // the pid may by then belong to a different process.
    if (m_pid < 0 || m_bEnded)
        return m_bEnded;
    int status = 0;
    pid_t rc;
    while ((rc = waitpid(m_pid, &status, block ? 0 : WNOHANG)) < 0 && errno == EINTR) {
    }
    if (rc == 0)
        return false;
    // A waitpid failure other than EINTR also counts as ended, with the exit code left at -1.
    m_bEnded = true;
    // A child ended by a signal reports 128 plus its number, so SIGKILL (9) gives 137.
    if (rc == m_pid)
        m_nExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

bool Process::IsRunning() { return m_pid >= 0 && !Reap(false); }

int Process::Wait(int64_t timeoutMs)
{
    if (m_pid < 0)
        return -1;
    if (timeoutMs < 0) {
        Reap(true);
        return m_nExitCode;
    }
    int64_t deadline = RealMilliseconds() + timeoutMs;
    // The child is checked before the deadline, so a timeout of 0 polls once. A timeout returns -1
    // and leaves the child held.
    while (!Reap(false)) {
        if (RealMilliseconds() >= deadline)
            return -1;
        RealSleep(1);
    }
    return m_nExitCode;
}

void Process::Kill()
{
    // IsRunning reaps a child that has already ended, so no signal goes to a released pid. The
    // killed child is not waited for here.
    if (IsRunning())
        kill(m_pid, SIGKILL);
}

void Process::Close()
{
    if (m_pid >= 0 && !Reap(false)) {
        pid_t pid = m_pid;
        // The thread takes the pid by value because this object may be gone before the child ends.
        std::thread([pid] {
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    }
    m_pid = -1;
    m_bEnded = false;
    m_nExitCode = -1;
}

}  // namespace plat
