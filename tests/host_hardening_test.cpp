// The running host against what any process of the user, or another user, can do to its local
// interfaces: a peer that never reads its answers, a flood of connections, one process holding
// many idle ones, window records no program wrote, and shared objects squatted under the names
// another user saw in an earlier run. The host serves its GUI and the other programs
// throughout, and the next run starts.
#include "AnotherUser.h"
#include "ProgramFixture.h"
#include "RawPeer.h"

#include "include/HostInterface.h"
#include "platform/ipc.h"
#include "platform/shared.h"
#include "platform/windowlist.h"
#include "platform/windowtable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The test check program started now finds the host, connects and says so.
bool CheckProgramIsServed(ProgramFixture& world, const std::string& log)
{
    plat::Process check = world.StartCheck(log);
    return world.WaitForLine(log, "ready", 20000);
}

TEST(HostHardening, APeerThatNeverReadsItsAnswersIsDroppedWhileTheHostServesOn)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    const plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    ASSERT_TRUE(ProgramFixture::HostAnswers(frame));
    const plat::UINT find = plat::RegisterWindowMessage(HOLLCARN_FIND_MESSAGE);
    RawPeer flooder;
    ASSERT_TRUE(flooder.Connect(host.Id()));
    flooder.LimitWrites(10000);
    std::atomic<bool> writing{true};
    std::thread writer([&] {
        for (uint64_t id = 1; id < 400000 && flooder.SendFrame(frame, find, 0, 0, id); ++id) {
        }
        writing = false;
    });
    int answeredMeanwhile = 0;
    while (writing && answeredMeanwhile < 20)
        answeredMeanwhile += ProgramFixture::HostAnswers(frame);
    writer.join();
    EXPECT_EQ(answeredMeanwhile, 20) << "the GUI answered while the flood was written";
    EXPECT_TRUE(flooder.Dropped(5000));
    EXPECT_TRUE(ProgramFixture::HostAnswers(frame));
    EXPECT_TRUE(CheckProgramIsServed(world, "check.log"));
}

// A hundred connections at once, then 65 held without a word by one process: another program
// still gets in, and the host's own window still answers.
TEST(HostHardening, FloodsAndIdleConnectionsOfOnePeerLeaveTheHostServingTheOthers)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    const plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    ASSERT_TRUE(ProgramFixture::HostAnswers(frame));
    std::vector<std::unique_ptr<RawPeer>> flood;
    for (int i = 0; i < 100; ++i) {
        flood.push_back(std::make_unique<RawPeer>());
        ASSERT_TRUE(flood.back()->Connect(host.Id()));
    }
    EXPECT_TRUE(CheckProgramIsServed(world, "flood.log"));
    flood.clear();

    std::vector<std::unique_ptr<RawPeer>> idle;
    for (int i = 0; i < 65; ++i) {
        idle.push_back(std::make_unique<RawPeer>());
        ASSERT_TRUE(idle.back()->Connect(host.Id()));
    }
    EXPECT_TRUE(CheckProgramIsServed(world, "idle.log"));
    EXPECT_TRUE(ProgramFixture::HostAnswers(frame));
    EXPECT_TRUE(host.IsRunning());
}

// Records in the window list that no program wrote: numbers that are no numbers, a FIFO, a
// folder, a file far over a record's size, and a record of a live process naming a host frame
// that does not exist, listed before the real one.
TEST(HostHardening, WindowRecordsNoProgramWroteLeaveTheHostAndItsPeersWorking)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    const plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    ASSERT_TRUE(ProgramFixture::HostAnswers(frame));
    const fs::path folder = fs::path(plat::RuntimeFolder()) / "windows";
    std::ofstream(folder / "0000bad1") << "zz 0 1 2 3\nclass\ntitle\n";
    std::ofstream(folder / "0000bad2") << "00000001 00000000 99999999999999999999 1 1\nHollcarnMainFrame\nx\n";
    ASSERT_EQ(mkfifo((folder / "0000bad3").c_str(), 0600), 0);
    fs::create_directory(folder / "0000bad4");
    std::ofstream(folder / "0000bad5").close();
    fs::resize_file(folder / "0000bad5", 64 << 20);
    const plat::HWND fake = (4000u << plat::kHandlePidBits) | plat::HWND(getpid());
    std::ofstream(folder / "0000bad6") << std::hex << fake << " 0 " << std::dec << getpid() << ' '
                                       << plat::WindowList::ProcessStart(plat::DWORD(getpid()))
                                       << " 1\nHollcarnMainFrame\nГормедин\n";

    EXPECT_TRUE(CheckProgramIsServed(world, "check.log"));
    EXPECT_TRUE(ProgramFixture::HostAnswers(frame));
    EXPECT_TRUE(host.IsRunning());
}

// What another user runs: a shell command as uid 65534, its output.
std::string AsAnotherUser(const std::string& command)
{
    const std::string line = "setpriv --reuid=" + std::to_string(kAnotherUser) + " --regid=" +
                             std::to_string(kAnotherUser) + " --clear-groups sh -c '" + command + "'";
    std::string output;
    if (FILE* pipe = popen(line.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

// The shared objects of one run as everyone can list them: the names of the runtime folder's
// secret of the moment (which the test reads, taking no part in it).
std::set<std::string> ListedObjects(const std::string& runtime)
{
    std::ifstream file(runtime + "/secret");
    std::string secret;
    std::getline(file, secret);
    const std::string prefix = plat::SharedObjectPrefix(secret).substr(1);
    std::set<std::string> names;
    const std::string listing = AsAnotherUser("ls /dev/shm");
    for (size_t at = 0, end; (end = listing.find('\n', at)) != std::string::npos; at = end + 1)
        if (!secret.empty() && listing.compare(at, prefix.size(), prefix) == 0)
            names.insert(listing.substr(at, end - at));
    return names;
}

// Another user lists /dev/shm while the host runs and, once it has closed, creates every
// object under the names it saw. The next run has names of its own and starts with no word
// of another user's objects. The test process takes no part in the runtime folder's secret
// here, so that the host's runs are its only users.
TEST(HostHardening, AnotherUserWhoSawTheNamesOfOneRunCannotStopTheNext)
{
    if (!CanActAsAnotherUser())
        GTEST_SKIP() << kNoAnotherUser;
    ProgramFixture world;
    const std::string runtime = world.Path("private-run");
    ASSERT_TRUE(fs::create_directory(runtime));
    fs::permissions(runtime, fs::perms::owner_all);
    const std::string before = std::getenv("ZEMIL_RUNTIME_DIR");
    setenv("ZEMIL_RUNTIME_DIR", runtime.c_str(), 1);

    plat::Process first = world.StartHost();
    ASSERT_NE(plat::FindWindow("HollcarnMainFrame", nullptr), 0u);
    const std::set<std::string> seen = ListedObjects(runtime);
    EXPECT_GE(seen.size(), 4u) << "the host's records and its single-copy lock";
    plat::PostMessage(plat::FindWindow("HollcarnMainFrame", nullptr), plat::WM_CLOSE, 0, 0);
    EXPECT_EQ(first.Wait(10000), 0);
    std::string squat = "cd /dev/shm";
    for (const std::string& name : seen)
        squat += " && touch " + name + " && chmod 666 " + name;
    AsAnotherUser(squat);

    plat::Process second = world.StartHost();
    EXPECT_TRUE(second.IsRunning());
    EXPECT_NE(plat::FindWindow("HollcarnMainFrame", nullptr), 0u);
    EXPECT_TRUE(ProgramFixture::Boxes().empty()) << ProgramFixture::Boxes()[0].second;
    const std::set<std::string> next = ListedObjects(runtime);
    EXPECT_GE(next.size(), 4u) << "the next run's objects, under names of their own";
    for (const std::string& name : next)
        EXPECT_EQ(seen.count(name), 0u) << name;
    plat::PostMessage(plat::FindWindow("HollcarnMainFrame", nullptr), plat::WM_CLOSE, 0, 0);
    EXPECT_EQ(second.Wait(10000), 0);
    for (const std::set<std::string>& names : {seen, ListedObjects(runtime)})
        for (const std::string& name : names)
            fs::remove("/dev/shm/" + name);
    setenv("ZEMIL_RUNTIME_DIR", before.c_str(), 1);
}

}  // namespace
