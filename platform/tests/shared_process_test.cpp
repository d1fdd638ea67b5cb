// Named mappings, the named mutex and the instance counter across real processes; starting
// programs by path.
#include "AnotherUser.h"
#include "platform/ipc.h"
#include "platform/process.h"
#include "platform/shared.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using plat::ShareAccess;
using plat::ShareResult;

std::string UniqueName(const char* what) { return std::string(what) + "-" + std::to_string(getpid()); }

// The lock objects of killed holders stay behind (as lock files do); the tests remove theirs.
// The test process takes part in its folder's secret first, so that the forked holders, its
// copies, share the names with it.
class RemoveTestObjects : public testing::Environment {
public:
    void SetUp() override { plat::RuntimeSecret(); }
    void TearDown() override
    {
        // The test program's runtime folder is its own: every object under its secret is a test's.
        std::string prefix = plat::SharedObjectPrefix(plat::RuntimeSecret()).substr(1);
        for (const auto& entry : std::filesystem::directory_iterator("/dev/shm")) {
            std::string file = entry.path().filename().string();
            if (file.rfind(prefix, 0) == 0)
                std::filesystem::remove(entry.path());
        }
    }
};
const auto* g_removeTestObjects = testing::AddGlobalTestEnvironment(new RemoveTestObjects);

// A forked process that runs `body`, reports its int result through a pipe and then stays alive
// (holding whatever it opened) until it is killed.
class Holder {
public:
    explicit Holder(const std::function<int()>& body)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            int result = body();
            if (write(fds[1], &result, sizeof result) != sizeof result)
                _exit(2);
            for (;;)
                pause();
        }
        close(fds[1]);
        if (read(fds[0], &m_nResult, sizeof m_nResult) != sizeof m_nResult)
            m_nResult = -1000;
        close(fds[0]);
    }
    ~Holder() { Kill(); }
    int Result() const { return m_nResult; }
    void Kill()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
    int m_nResult = -1000;
};

TEST(FileMapping, ExclusiveCreatePrivateModeAndSharedContents)
{
    std::string name = UniqueName("FileMapTest") + "_0";
    plat::FileMapping owner;
    ASSERT_EQ(owner.Create(name, 88), ShareResult::Ok);
    struct stat st{};
    ASSERT_EQ(stat(("/dev/shm" + plat::SharedObjectName(name)).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(plat::SharedObjectName(name).find(std::to_string(getuid())), std::string::npos);
    // The name is a keyed hash under the runtime folder's secret, kept where only the user can
    // read it: neither the secret nor the system's name shows in it.
    std::string secretFile = plat::RuntimeFolder() + "/secret";
    ASSERT_EQ(stat(secretFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream secret(secretFile);
    std::string text((std::istreambuf_iterator<char>(secret)), {});
    EXPECT_EQ(text.size(), 32u);
    EXPECT_EQ(plat::SharedObjectName(name).find(text), std::string::npos);
    EXPECT_EQ(plat::SharedObjectName(name).find("FileMapTest"), std::string::npos);
    EXPECT_EQ(plat::SharedObjectName(name).rfind(plat::SharedObjectPrefix(text), 0), 0u);

    plat::FileMapping second;
    EXPECT_EQ(second.Create(name, 88), ShareResult::AlreadyExists);

    plat::SharedView writer = owner.MapView(ShareAccess::ReadWrite);
    ASSERT_TRUE(writer.IsValid());
    EXPECT_EQ(writer.Size(), 88u);
    EXPECT_EQ(writer.As<unsigned char>()[87], 0) << "a new mapping is zeroed";
    std::strcpy(writer.As<char>(), "instrument state");

    Holder reader([&] {
        plat::FileMapping mapping;
        if (mapping.Open(name, ShareAccess::ReadOnly) != ShareResult::Ok)
            return 1;
        if (mapping.MapView(ShareAccess::ReadWrite).IsValid())
            return 2;  // a read-only mapping gives no writable view
        plat::SharedView view = mapping.MapView(ShareAccess::ReadOnly);
        return view.IsValid() && mapping.Size() == 88 && std::strcmp(view.As<char>(), "instrument state") == 0
            ? 0 : 3;
    });
    EXPECT_EQ(reader.Result(), 0);
    EXPECT_FALSE(owner.MapView(ShareAccess::ReadOnly, 89).IsValid());

    // The creator's close removes the name; its views stay usable.
    owner.Close();
    plat::FileMapping late;
    EXPECT_EQ(late.Open(name, ShareAccess::ReadOnly), ShareResult::NotFound);
    EXPECT_STREQ(writer.As<char>(), "instrument state");
}

// The name of a record as a forked user of the folder sees it, written to `file`; the user
// keeps the record (and its part in the folder's secret) until it is killed.
int KeepRecord(const std::string& file)
{
    static plat::FileMapping record;
    record.Create("FileMapZEMILHF_0", 64);
    std::ofstream(file) << plat::SharedObjectName("FileMapZEMILHF_0");
    return 0;
}

std::string ReadName(const std::string& file)
{
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Users of one runtime folder that run at the same time share its names; once none runs the
// next one makes a new secret, so the names seen in one run tell nothing of the next, and what
// a killed run left behind is removed.
TEST(SharedObjectName, EachRunOfTheUserHasNewNamesAndTheOldOnesGo)
{
    char folder[] = "/tmp/zemil-shm-runs-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string before = plat::RuntimeFolder();
    setenv("ZEMIL_RUNTIME_DIR", folder, 1);  // this process stays out of the folder's secret
    const std::string f(folder);
    {
        Holder first([&] { return KeepRecord(f + "/first"); });
        Holder second([&] { return KeepRecord(f + "/second"); });
        ASSERT_EQ(second.Result(), 0);
        EXPECT_EQ(ReadName(f + "/first"), ReadName(f + "/second"));
    }
    struct stat st{};
    const std::string seen = ReadName(f + "/first");
    EXPECT_EQ(stat(("/dev/shm" + seen).c_str(), &st), 0) << "killed: the record stays behind";
    {
        Holder next([&] { return KeepRecord(f + "/next"); });
        ASSERT_EQ(next.Result(), 0);
        EXPECT_NE(ReadName(f + "/next"), seen);
        EXPECT_NE(stat(("/dev/shm" + seen).c_str(), &st), 0) << "the earlier run's leftover was removed";
        shm_unlink(ReadName(f + "/next").c_str());
    }
    setenv("ZEMIL_RUNTIME_DIR", before.c_str(), 1);
    std::filesystem::remove_all(folder);
}

TEST(FileMapping, ReadOnlyViewRefusesWrites)
{
    std::string name = UniqueName("FileMapRO");
    plat::FileMapping owner;
    ASSERT_EQ(owner.Create(name, 160), ShareResult::Ok);
    EXPECT_DEATH(
        {
            plat::FileMapping mapping;
            mapping.Open(name, ShareAccess::ReadOnly);
            plat::SharedView view = mapping.MapView(ShareAccess::ReadOnly);
            *static_cast<volatile char*>(view.Data()) = 1;
        },
        "");
}

TEST(FileMapping, ReplaceTakesOverANameLeftBehindOnlyWhenAsked)
{
    std::string name = UniqueName("FileMapStale");
    {
        Holder dead([&] {
            static plat::FileMapping mapping;
            if (mapping.Create(name, 1384) != ShareResult::Ok)
                return 1;
            mapping.MapView(ShareAccess::ReadWrite).As<char>()[0] = 'x';
            return 0;
        });
        ASSERT_EQ(dead.Result(), 0);
    }  // killed: the name stays behind
    plat::FileMapping mapping;
    EXPECT_EQ(mapping.Create(name, 1384), ShareResult::AlreadyExists);
    ASSERT_EQ(mapping.Replace(name, 1384), ShareResult::Ok);
    EXPECT_EQ(mapping.MapView(ShareAccess::ReadOnly).As<char>()[0], 0);
}

TEST(NamedMutex, SecondCopySeesItUntilEveryHolderEnded)
{
    std::string name = UniqueName("Hollcarn-mutex");
    auto create = [&] {
        static plat::NamedMutex mutex;  // held until the holder is killed
        return static_cast<int>(mutex.Create(name));
    };
    Holder first(create);
    EXPECT_EQ(first.Result(), static_cast<int>(ShareResult::Ok));
    Holder second(create);
    EXPECT_EQ(second.Result(), static_cast<int>(ShareResult::AlreadyExists));
    first.Kill();
    {
        plat::NamedMutex mine;
        EXPECT_EQ(mine.Create(name), ShareResult::AlreadyExists) << "the second copy still holds it";
    }
    second.Kill();
    plat::NamedMutex mine;
    EXPECT_EQ(mine.Create(name), ShareResult::Ok) << "killed holders free the mutex";
}

// Another user who saw every name of ours while a copy ran, and makes them all once it ended
// (and whatever it can in our runtime folder), neither keeps the program from starting nor lets
// a second copy run beside it.
TEST(NamedMutex, AnotherUserCannotTakeTheSingleCopy)
{
    if (!CanActAsAnotherUser())
        GTEST_SKIP() << kNoAnotherUser;
    const std::string name = UniqueName("Squatted");
    const std::string listing = std::filesystem::temp_directory_path() / UniqueName("squatted-names");
    const std::string folder = plat::RuntimeFolder();
    const plat::PresenceNames names = plat::PresenceNames::Of(name + ".mutex");
    const std::string shmPrefix = plat::SharedObjectPrefix(plat::RuntimeSecret()).substr(1);
    auto asAnotherUser = [&](const std::function<int()>& act) {
        const pid_t child = fork();
        if (child == 0)
            _exit(setgid(kAnotherUser) == 0 && setuid(kAnotherUser) == 0 ? act() : 100);
        int status = -1;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    {
        Holder running([&] {
            static plat::NamedMutex mutex;
            return static_cast<int>(mutex.Create(name));
        });
        ASSERT_EQ(running.Result(), static_cast<int>(ShareResult::Ok));
        // What the other user sees meanwhile: the names of the shared folder.
        ASSERT_EQ(asAnotherUser([&] {
                      std::ofstream out(listing);
                      for (const auto& entry : std::filesystem::directory_iterator("/dev/shm"))
                          if (entry.path().filename().string().rfind(shmPrefix, 0) == 0)
                              out << entry.path().filename().string() << "\n";
                      return 0;
                  }),
                  0);
    }
    unlink(names.object.c_str());  // the killed copy's lock file, as a normal end removes it
    unlink(names.gate.c_str());
    const int squatted = asAnotherUser([&] {
        std::ifstream in(listing);
        for (std::string seen; std::getline(in, seen);)
            shm_open(("/" + seen).c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);
        int made = 0;
        for (const std::string& file : {names.object, names.gate, folder + "/presence-x"})
            made += open(file.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666) >= 0;
        return made;
    });
    EXPECT_EQ(squatted, 0) << "nothing made in the private runtime folder";
    plat::NamedMutex mine;
    EXPECT_EQ(mine.Create(name), ShareResult::Ok) << "the program starts";
    Holder second([&] {
        static plat::NamedMutex mutex;
        return static_cast<int>(mutex.Create(name));
    });
    EXPECT_EQ(second.Result(), static_cast<int>(ShareResult::AlreadyExists)) << "and runs alone";
    std::filesystem::remove(listing);
}

// A stand-in for another user: a process of another runtime folder (another secret) that takes
// the same system's names first takes none of ours.
TEST(NamedMutex, ANameTakenUnderAnotherSecretIsNotOurs)
{
    const std::string name = UniqueName("OtherSecret");
    const std::string before = plat::RuntimeFolder();
    char other[] = "/tmp/zemil-shm-other-XXXXXX";
    ASSERT_TRUE(mkdtemp(other));
    {
        Holder elsewhere([&] {
            setenv("ZEMIL_RUNTIME_DIR", other, 1);
            static plat::NamedMutex mutex;
            static plat::SharedCounter counter;
            return mutex.Create(name) == ShareResult::Ok && counter.Open(name) == ShareResult::Ok ? counter.ExchangeAdd(5)
                                                                                                   : -1;
        });
        ASSERT_EQ(elsewhere.Result(), 0);
        plat::NamedMutex mine;
        EXPECT_EQ(mine.Create(name), ShareResult::Ok);
        plat::SharedCounter counter;
        ASSERT_EQ(counter.Open(name), ShareResult::Ok);
        EXPECT_EQ(counter.Value(), 0);
    }
    EXPECT_EQ(plat::RuntimeFolder(), before);
    std::filesystem::remove_all(other);
}

TEST(SharedCounter, CountsWhileAnyUserRunsAndStartsAtZeroAgain)
{
    std::string name = UniqueName("SharedSe");
    auto take = [&] {
        static plat::SharedCounter counter;
        return counter.Open(name) == ShareResult::Ok ? counter.ExchangeAdd(1) : -1;
    };
    {
        Holder a(take);
        Holder b(take);
        EXPECT_EQ(a.Result(), 0);
        EXPECT_EQ(b.Result(), 1);
        a.Kill();
        Holder c(take);
        EXPECT_EQ(c.Result(), 2) << "one user still runs: the count goes on";
    }
    Holder d(take);
    EXPECT_EQ(d.Result(), 0) << "no user ran: the count starts again";
}

// The files of a counter or a mutex (the name with its suffix) and of their gates that exist.
std::vector<std::string> ObjectsNamed(const std::string& name)
{
    std::vector<std::string> found;
    for (const char* suffix : {".counter", ".mutex"}) {
        const plat::PresenceNames names = plat::PresenceNames::Of(name + suffix);
        struct stat st{};
        if (stat(names.object.c_str(), &st) == 0)
            found.push_back(name + suffix);
        if (stat(names.gate.c_str(), &st) == 0)
            found.push_back(name + suffix + ".gate");
    }
    return found;
}

// A normal end removes the lock and the counter with their gates once the last user closed.
TEST(SharedCounter, LastUserToCloseRemovesTheObjects)
{
    for (const std::string& name : {UniqueName("GoneCounter"), UniqueName("GoneMutex")}) {
        const bool counter = name.rfind("GoneCounter", 0) == 0;
        plat::SharedCounter firstCounter, secondCounter;
        plat::NamedMutex firstMutex, secondMutex;
        if (counter) {
            ASSERT_EQ(firstCounter.Open(name), ShareResult::Ok);
            ASSERT_EQ(secondCounter.Open(name), ShareResult::Ok);
            EXPECT_EQ(secondCounter.ExchangeAdd(1), 0);
            firstCounter.Close();
            EXPECT_EQ(secondCounter.Value(), 1) << "one user still has it";
        } else {
            ASSERT_EQ(firstMutex.Create(name), ShareResult::Ok);
            ASSERT_EQ(secondMutex.Create(name), ShareResult::AlreadyExists);
            firstMutex.Close();
        }
        EXPECT_FALSE(ObjectsNamed(name).empty()) << name;
        secondCounter.Close();
        secondMutex.Close();
        EXPECT_EQ(ObjectsNamed(name), std::vector<std::string>{}) << name;
    }
}

TEST(SharedCounter, ConcurrentStartersGetDistinctNumbers)
{
    std::string name = UniqueName("SharedRace");
    constexpr int kStarters = 8;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kStarters; ++i) {
        pid_t pid = fork();
        if (pid == 0) {
            plat::SharedCounter counter;
            int value = counter.Open(name) == ShareResult::Ok ? counter.ExchangeAdd(1) : -1;
            if (write(fds[1], &value, sizeof value) != sizeof value)
                _exit(2);
            for (;;)
                pause();
        }
        children.push_back(pid);
    }
    std::vector<bool> seen(kStarters, false);
    for (int i = 0; i < kStarters; ++i) {
        int value = -1;
        ASSERT_EQ(read(fds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
        ASSERT_TRUE(value >= 0 && value < kStarters && !seen[value]) << value;
        seen[value] = true;
    }
    for (pid_t pid : children) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(fds[0]);
    close(fds[1]);
}

TEST(Process, StartsByPathWithArgumentsAndNoShell)
{
    std::filesystem::path folder = std::filesystem::temp_directory_path() / UniqueName("proc");
    std::filesystem::create_directories(folder);
    std::string odd = (folder / "a b;touch x").string();
    std::string variable = (folder / "$HOME").string();
    plat::Process process;
    ASSERT_TRUE(process.Start("/usr/bin/touch", {odd, variable}));
    EXPECT_EQ(process.Wait(), 0);
    EXPECT_TRUE(std::filesystem::exists(odd)) << "no shell split the argument";
    EXPECT_TRUE(std::filesystem::exists(variable)) << "no shell expanded the argument";

    std::string plain = (folder / "plain").string();
    std::ofstream(plain) << "#!/bin/sh\n";
    const std::string refused[] = {"", (folder / "missing").string(), plain, folder.string()};
    for (const std::string& path : refused)
        EXPECT_FALSE(process.Start(path)) << path;
    std::filesystem::remove_all(folder);
}

TEST(Process, WaitTimesOutKillAndExitCodes)
{
    plat::Process sleeper;
    ASSERT_TRUE(sleeper.Start("/bin/sleep", {"30"}));
    EXPECT_TRUE(sleeper.IsRunning());
    EXPECT_EQ(sleeper.Wait(20), -1);
    sleeper.Kill();
    EXPECT_EQ(sleeper.Wait(), 128 + SIGKILL);
    EXPECT_FALSE(sleeper.IsRunning());

    plat::Process failing;
    ASSERT_TRUE(failing.Start("/bin/false"));
    EXPECT_EQ(failing.Wait(5000), 1);
}

TEST(Process, WaitForInputIdleTimesOutWithoutAWindowAndFailsOnceEnded)
{
    plat::Process sleeper;
    ASSERT_TRUE(sleeper.Start("/bin/sleep", {"30"}));
    EXPECT_EQ(plat::WaitForInputIdle(sleeper, 50), plat::WAIT_TIMEOUT);
    sleeper.Kill();
    sleeper.Wait();
    EXPECT_EQ(plat::WaitForInputIdle(sleeper, 5000), plat::WAIT_FAILED);
    plat::Process never;
    EXPECT_EQ(plat::WaitForInputIdle(never, 5000), plat::WAIT_FAILED);
}

}  // namespace
