// The start time of a process as the window list checks it: this process's is known, and a
// process that is reaped while it is read, or has been, has none; the read never throws.
#include "platform/windowlist.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(WindowListProcessStart, KnownForThisProcessNoneForOneReapedWhileRead)
{
    EXPECT_NE(plat::WindowList::ProcessStart(plat::DWORD(getpid())), 0u);
    // Children that end at once, read while another thread reaps them: some reads meet a
    // process whose entry goes away between the open and the read.
    for (int child = 0; child < 300; ++child) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            _exit(0);
        std::atomic<bool> reaped{false};
        std::thread reaper([&] {
            int status = 0;
            waitpid(pid, &status, 0);
            reaped = true;
        });
        while (!reaped)
            plat::WindowList::ProcessStart(plat::DWORD(pid));
        reaper.join();
        EXPECT_EQ(plat::WindowList::ProcessStart(plat::DWORD(pid)), 0u);
    }
}

}  // namespace
