// The test peer process (peer/MessagePeer.cpp) started by path, optionally as another user,
// with its own time scale; and the search for its window.
#pragma once

#include "BuildTree.h"
#include "MessageTestSupport.h"
#include "peer/PeerRequests.h"

#include "platform/ipc.h"

#include <csignal>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace msgtest {

class PeerProcess {
public:
    // Starts MessagePeer with the arguments; `runtimeFolder` and `timeScale` override the
    // environment, uid >= 0 runs it as that user.
    PeerProcess(std::vector<std::string> args, const std::string& timeScale = "0.05", int uid = -1,
                const std::string& runtimeFolder = "")
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            bool replaced = entry.rfind("ZEMIL_TIME_SCALE=", 0) == 0 ||
                            (!runtimeFolder.empty() && entry.rfind("ZEMIL_RUNTIME_DIR=", 0) == 0);
            if (!replaced)
                env.push_back(entry);
        }
        env.push_back("ZEMIL_TIME_SCALE=" + timeScale);
        if (!runtimeFolder.empty())
            env.push_back("ZEMIL_RUNTIME_DIR=" + runtimeFolder);
        args.insert(args.begin(), zemiltest::InBuildTree(MESSAGE_PEER));
        std::vector<char*> argv, envp;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // ends with a test that dies before killing it
            if (uid >= 0 && (setgid(static_cast<gid_t>(uid)) != 0 || setuid(static_cast<uid_t>(uid)) != 0))
                _exit(120);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }
    ~PeerProcess() { Kill(); }

    void Kill()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            Wait();
        }
    }
    int Wait()
    {
        int status = 0;
        if (m_pid > 0)
            waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
};

// The window of a serving peer with that title, once it is listed (0 after the limit).
inline plat::HWND FindPeer(const char* title)
{
    plat::HWND found = 0;
    PumpUntil([&] { return (found = plat::FindWindow("MessagePeer", title)) != 0; });
    return found;
}

}  // namespace msgtest
