// The process's temporary folder against processes killed with theirs: what a killed process
// left goes when the next folder is made under the same base; a running process's stays.
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using tessaprim::CTempFolder;

// A process with a temporary folder under `base` and a file in it, alive until it is killed.
class FolderHolder {
public:
    explicit FolderHolder(const std::string& base)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            CTempFolder folder(base);
            std::ofstream(folder.Path() + "/page.TMP") << "page";
            char path[256] = {};
            folder.Path().copy(path, sizeof path - 1);
            if (write(fds[1], path, sizeof path) != ssize_t(sizeof path))
                _exit(1);
            for (;;)
                pause();
        }
        char path[256] = {};
        if (read(fds[0], path, sizeof path) == ssize_t(sizeof path))
            m_path = path;
        close(fds[0]);
        close(fds[1]);
    }
    ~FolderHolder() { Kill(); }
    void Kill()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
    }
    const std::string& Path() const { return m_path; }

private:
    pid_t m_pid = -1;
    std::string m_path;
};

TEST(TempFolder, AFolderLeftByAKilledProcessGoesWithTheNextOne)
{
    std::string base = (fs::temp_directory_path() / "zemil-temp-base-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(base.data()));
    FolderHolder killed(base), running(base);
    ASSERT_FALSE(killed.Path().empty());
    ASSERT_FALSE(running.Path().empty());
    killed.Kill();
    EXPECT_TRUE(fs::exists(killed.Path() + "/page.TMP")) << "a killed process removes nothing";
    {
        CTempFolder next(base);
        ASSERT_FALSE(next.Path().empty());
        EXPECT_FALSE(fs::exists(killed.Path())) << "the killed process's folder went";
        EXPECT_TRUE(fs::exists(running.Path() + "/page.TMP")) << "the running process's folder stays";
        EXPECT_EQ(fs::status(next.Path()).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    running.Kill();
    CTempFolder last(base);
    size_t folders = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(base))
        ++folders;
    EXPECT_EQ(folders, 1u) << "the new folder alone";
    fs::remove_all(base);
}

}  // namespace
