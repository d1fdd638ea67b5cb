// Messages between processes, with a real second process: sends that cross, order of posts,
// timers there, registered numbers, a hung peer, a killed peer and a peer of another user.
#include "AnotherUser.h"
#include "PeerProcess.h"
#include "RawPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <poll.h>
#include <unistd.h>

using namespace plat;
using msgtest::FindPeer;
using msgtest::PeerProcess;
using msgtest::PumpUntil;
using msgtest::TestWindow;

namespace {

class IpcTest : public ::testing::Test {
protected:

    void SetUp() override
    {
        m_window.SetProc([this](UINT message, WPARAM wParam, LPARAM) {
            if (message == peer::kAnswer)
                m_answers.push_back(wParam), m_answerTimes.push_back(RealMilliseconds());
            return static_cast<LRESULT>(wParam * 2);
        });
        ASSERT_TRUE(m_window.Create("IpcTest", "test side"));
        AcceptFromOtherProcesses(m_window.m_hWnd, {peer::kAnswer, peer::kEcho, WM_USER + 1, kDeclared, WM_COPYDATA});
    }

    static constexpr UINT kDeclared = WM_USER + 78;

    TestWindow m_window;
    std::vector<WPARAM> m_answers;
    std::vector<int64_t> m_answerTimes;
};

TEST_F(IpcTest, TwoProcessesSendingToEachOtherBothGetAnswers)
{
    PeerProcess process({"serve", "crossing"});
    HWND peerWindow = FindPeer("crossing");
    ASSERT_NE(peerWindow, 0u);
    // Nested: the peer sends back to us while we wait for its answer.
    LRESULT result = -1;
    EXPECT_EQ(SendMessageTimeout(peerWindow, peer::kSendBack, m_window.m_hWnd, 0, SMTO_NORMAL, 5000, &result),
              SendResult::ok);
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(PumpUntil([&] { return m_answers.size() == 1; }));
    EXPECT_EQ(m_answers[0], 14u);
    // At the same moment: the peer starts its send just as ours is on the way.
    for (int round = 0; round < 20; ++round) {
        PostMessage(peerWindow, peer::kSendBack, m_window.m_hWnd, round % 3);
        EXPECT_EQ(SendMessageTimeout(peerWindow, peer::kEcho, round, 0, SMTO_NORMAL, 5000, &result),
                  SendResult::ok);
        EXPECT_EQ(result, round + 1);
    }
    ASSERT_TRUE(PumpUntil([&] { return m_answers.size() == 21; }));
    for (WPARAM answer : m_answers)
        EXPECT_EQ(answer, 14u);
}

// Each thread sends on a line of its own and reads its answers itself: two threads sending to
// one peer at once get their own answers; a line the peer closed while it was idle (past its
// idle time, 30 ms at the time scale 0.001) is connected anew at the next send.
TEST_F(IpcTest, EachThreadSendsOnItsOwnLineWhichIsConnectedAnewAfterThePeerClosedIt)
{
    PeerProcess process({"serve", "lines"});
    HWND peerWindow = FindPeer("lines");
    ASSERT_NE(peerWindow, 0u);
    std::atomic<int> wrong{0};
    auto sender = [&](WPARAM first) {
        return [&wrong, peerWindow, first] {
            for (WPARAM i = first; i < first + 200; ++i) {
                LRESULT result = 0;
                if (SendMessageTimeout(peerWindow, peer::kEcho, i, 0, SMTO_NORMAL, 5000, &result) != SendResult::ok ||
                    result != LRESULT(i + 1))
                    ++wrong;
            }
        };
    };
    Thread one(sender(1000)), two(sender(2000));
    one.Start();
    two.Start();
    EXPECT_TRUE(PumpUntil([&] { return one.Finished().IsSignaled() && two.Finished().IsSignaled(); }, 30000));
    one.Join();
    two.Join();
    EXPECT_EQ(wrong, 0);

    PeerProcess quick({"serve", "quick"}, "0.001");
    HWND quickWindow = FindPeer("quick");
    ASSERT_NE(quickWindow, 0u);
    LRESULT result = 0;
    ASSERT_EQ(SendMessageTimeout(quickWindow, peer::kEcho, 1, 0, SMTO_NORMAL, 5000, &result), SendResult::ok);
    RealSleep(600);  // the peer closes the idle line meanwhile
    EXPECT_EQ(SendMessageTimeout(quickWindow, peer::kEcho, 2, 0, SMTO_NORMAL, 5000, &result), SendResult::ok);
    EXPECT_EQ(result, 3);
}

// One peer's sends to the windows of two threads: each runs on the thread that owns its window,
// whichever thread reads the peer's connection, and a thread that reads it but sleeps (serving
// nothing) keeps the other thread's send waiting no longer than a moment.
TEST_F(IpcTest, APeersSendsRunOnEachWindowsThreadAndASleepingReaderHoldsNoneOfThem)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> wrongThread{0};
    m_window.SetProc([&](UINT, WPARAM, LPARAM) {
        wrongThread += std::this_thread::get_id() != mainThread;
        return LRESULT{1};
    });
    msgtest::WindowThread worker([&](UINT, WPARAM, LPARAM) {
        wrongThread += std::this_thread::get_id() == mainThread;
        return LRESULT{2};
    });
    AcceptFromOtherProcesses(worker.window.m_hWnd, {WM_USER + 1});
    RawPeer peer;
    ASSERT_TRUE(peer.Connect());
    const timeval limit{10, 0};
    setsockopt(peer.Fd(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::atomic<int> answered{0};
    std::atomic<bool> mainSleeps{false}, lastWhileMainSlept{false};
    uint64_t id = 0;
    auto send = [&](HWND hwnd) {
        answered += peer.SendFrame(hwnd, WM_USER + 1, 0, 0, ++id) && peer.ReadAnswer();
    };
    Thread script([&] {
        for (HWND hwnd : {m_window.m_hWnd, m_window.m_hWnd, m_window.m_hWnd, worker.window.m_hWnd, m_window.m_hWnd,
                          m_window.m_hWnd})
            send(hwnd);
        while (!mainSleeps)
            RealSleep(1);
        send(worker.window.m_hWnd);
        lastWhileMainSlept = mainSleeps.load();
    });
    script.Start();
    ASSERT_TRUE(PumpUntil([&] { return answered == 6; }));
    mainSleeps = true;
    RealSleep(2000);
    mainSleeps = false;
    EXPECT_TRUE(PumpUntil([&] { return script.Finished().IsSignaled(); }));
    script.Join();
    EXPECT_EQ(answered, 7);
    EXPECT_EQ(wrongThread, 0);
    EXPECT_TRUE(lastWhileMainSlept) << "the worker's send waited for the sleeping main thread";
}

TEST_F(IpcTest, PostsKeepTheirOrderAndTimersTickAtTheScaledPeriod)
{
    PeerProcess process({"serve", "poster"}, "0.1");
    HWND peerWindow = FindPeer("poster");
    ASSERT_NE(peerWindow, 0u);
    EXPECT_EQ(SendMessage(peerWindow, peer::kPostBack, m_window.m_hWnd, 500), 1);
    ASSERT_TRUE(PumpUntil([&] { return m_answers.size() == 500; }));
    for (size_t i = 0; i < m_answers.size(); ++i)
        ASSERT_EQ(m_answers[i], i);

    m_answers.clear();
    m_answerTimes.clear();
    EXPECT_EQ(SendMessage(peerWindow, peer::kStartTimer, m_window.m_hWnd, 500), 1);
    ASSERT_TRUE(PumpUntil([&] { return m_answers.size() == peer::kTicks; }));
    double interval = double(m_answerTimes.back() - m_answerTimes.front()) / (peer::kTicks - 1);
    EXPECT_GT(interval, 35.0);  // 500 ms of system time at a scale of 0.1
    EXPECT_LT(interval, 110.0);
    EXPECT_EQ(m_answers.back(), static_cast<WPARAM>(peer::kTicks));
}

TEST_F(IpcTest, RegisteredNumbersAgreeBetweenProcesses)
{
    for (int i = 0; i < 300; ++i)
        RegisterWindowMessage("taken" + std::to_string(i));  // so that collisions are on file
    UINT find = RegisterWindowMessage("Hollcarn_FIND2");
    PeerProcess process({"serve", "registry"});
    HWND peerWindow = FindPeer("registry");
    ASSERT_NE(peerWindow, 0u);
    EXPECT_EQ(SendMessage(peerWindow, peer::kRegistered), static_cast<LRESULT>(find));
}

// Lines of the shared "messages" file that give no number of the registered range are damaged:
// every program passes them over and takes the name's sound line, which the first one adds.
TEST_F(IpcTest, DamagedLinesOfTheMessagesFileGiveNoNumber)
{
    const std::string first = RuntimeFolder();
    char folder[] = "/tmp/zemil-msgtest-damaged-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    setenv("ZEMIL_RUNTIME_DIR", folder, 1);
    {
        std::ofstream messages(std::string(folder) + "/messages");
        for (const char* number : {"ffffffff", "0", "bfff", "10000", "-1", "zz", "c00g", "", "1c0000"})
            messages << number << " hollcarn_find2\n";
        messages << "c123\n";
    }
    std::vector<LRESULT> numbers;
    for (const char* title : {"registry", "registry"}) {
        PeerProcess process({"serve", title});
        HWND peerWindow = FindPeer(title);
        ASSERT_NE(peerWindow, 0u);
        numbers.push_back(SendMessage(peerWindow, peer::kRegistered));
    }
    EXPECT_GE(numbers[0], 0xC000);
    EXPECT_LE(numbers[0], 0xFFFF);
    EXPECT_EQ(numbers[1], numbers[0]) << "the second program reads the line the first added";
    setenv("ZEMIL_RUNTIME_DIR", first.c_str(), 1);
    std::filesystem::remove_all(folder);
}

TEST_F(IpcTest, HungPeerTimesOutThenIsReportedHung)
{
    PeerProcess process({"serve", "hanging"});  // its hung threshold: 5000 ms at 0.05
    HWND peerWindow = FindPeer("hanging");
    ASSERT_NE(peerWindow, 0u);
    LRESULT result = 0;
    EXPECT_EQ(SendMessageTimeout(peerWindow, peer::kEcho, 1, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 1000, &result),
              SendResult::ok);
    EXPECT_EQ(result, 2);
    PostMessage(peerWindow, peer::kHang, 0, 3000);
    RealSleep(150);
    int64_t start = RealMilliseconds();
    EXPECT_EQ(SendMessageTimeout(peerWindow, peer::kEcho, 1, 0, SMTO_BLOCK, 300, &result), SendResult::timedOut);
    EXPECT_GE(RealMilliseconds() - start, 300);
    start = RealMilliseconds();
    EXPECT_EQ(SendMessageTimeout(peerWindow, peer::kEcho, 1, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 2000, &result),
              SendResult::hung);
    EXPECT_LT(RealMilliseconds() - start, 1000);
}

TEST_F(IpcTest, KilledPeerIsAnInvalidWindowAndLeavesTheList)
{
    PeerProcess process({"serve", "killed"});
    HWND peerWindow = FindPeer("killed");
    ASSERT_NE(peerWindow, 0u);
    EXPECT_TRUE(IsWindow(peerWindow));
    // Killed while our send waits for it.
    Thread killer([&] { RealSleep(100); process.Kill(); });
    killer.Start();
    int64_t start = RealMilliseconds();
    LRESULT result = 0;
    EXPECT_EQ(SendMessageTimeout(peerWindow, peer::kHang, 0, 10000, SMTO_NORMAL, 5000, &result),
              SendResult::invalidWindow);
    EXPECT_LT(RealMilliseconds() - start, 2000);
    killer.Join();
    EXPECT_EQ(SendMessageTimeout(peerWindow, peer::kEcho, 1, 0, SMTO_NORMAL, 1000, &result),
              SendResult::invalidWindow);
    EXPECT_FALSE(PostMessage(peerWindow, peer::kEcho));
    EXPECT_FALSE(IsWindow(peerWindow));
    EXPECT_EQ(FindWindow("MessagePeer", "killed"), 0u);
    bool listed = false;
    EnumWindows([](HWND hwnd, LPARAM target) { return hwnd == static_cast<HWND>(target) ? 0 : 1; },
                peerWindow) ? void() : void(listed = true);
    EXPECT_FALSE(listed);
}

// A test process whose tests each have a runtime folder of their own: a window made in a later
// folder is reached from the programs of that folder, and one of the first folder still from
// the programs there.
TEST_F(IpcTest, WindowsOfEachRuntimeFolderAreReachedFromItsPrograms)
{
    const std::string first = RuntimeFolder();
    char later[] = "/tmp/zemil-msgtest-later-XXXXXX";
    ASSERT_TRUE(mkdtemp(later));
    setenv("ZEMIL_RUNTIME_DIR", later, 1);
    std::atomic<int> received{0};
    TestWindow window([&](UINT, WPARAM wParam, LPARAM) { return ++received, static_cast<LRESULT>(wParam); });
    ASSERT_TRUE(window.Create("IpcTest", "later folder"));
    AcceptFromOtherProcesses(window.m_hWnd, {peer::kEcho});
    auto sendFrom = [](const std::string& folder, HWND target) {
        PeerProcess sender({"send", std::to_string(target)}, "1", -1, folder);
        int code = -1;
        Thread waiter([&] { code = sender.Wait(); });
        waiter.Start();
        PumpUntil([&] { return waiter.Finished().IsSignaled(); });
        waiter.Join();
        return code;
    };
    EXPECT_EQ(sendFrom(later, window.m_hWnd), static_cast<int>(SendResult::ok));
    EXPECT_EQ(received, 1);
    EXPECT_EQ(sendFrom(first, m_window.m_hWnd), static_cast<int>(SendResult::ok));
    window.DestroyWindow();
    setenv("ZEMIL_RUNTIME_DIR", first.c_str(), 1);
    std::filesystem::remove_all(later);
}

TEST_F(IpcTest, PeerOfAnotherUserIsRefused)
{
    if (!CanActAsAnotherUser())
        GTEST_SKIP() << kNoAnotherUser;
    std::string folder = RuntimeFolder();
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Let the other user reach our socket through the file system, so that only the peer
    // credentials stand in its way: a folder of its own with a link to our socket.
    const uid_t nobody = kAnotherUser;
    std::string socket = folder + "/" + std::to_string(getpid()) + ".sock";
    char otherFolder[] = "/tmp/zemil-msgtest-other-XXXXXX";
    ASSERT_TRUE(mkdtemp(otherFolder));
    std::string link = std::string(otherFolder) + "/" + std::to_string(getpid()) + ".sock";
    ASSERT_EQ(symlink(socket.c_str(), link.c_str()), 0);
    ASSERT_EQ(chown(otherFolder, nobody, nobody), 0);
    chmod(folder.c_str(), 0711);
    chmod(socket.c_str(), 0666);
    std::atomic<int> received{0};
    m_window.SetProc([&](UINT, WPARAM, LPARAM) { return ++received, LRESULT{1}; });
    auto sendAs = [&](int uid) {
        PeerProcess sender({"send", std::to_string(m_window.m_hWnd)}, "1", uid, otherFolder);
        int code = -1;
        Thread waiter([&] { code = sender.Wait(); });
        waiter.Start();
        PumpUntil([&] { return waiter.Finished().IsSignaled(); });
        waiter.Join();
        return code;
    };
    int asOther = sendAs(nobody);
    int received0 = received;
    ASSERT_EQ(chown(otherFolder, 0, 0), 0);
    int asOwner = sendAs(-1);  // the same way in as ourselves works
    chmod(folder.c_str(), 0700);
    chmod(socket.c_str(), 0600);
    std::filesystem::remove_all(otherFolder);
    EXPECT_EQ(asOther, static_cast<int>(SendResult::invalidWindow));
    EXPECT_EQ(received0, 0);
    EXPECT_EQ(asOwner, static_cast<int>(SendResult::ok));
    EXPECT_EQ(received, 1);
}

// Records in the window list that no process wrote (bad numbers, numbers too big, a FIFO, a
// folder) are passed over: every process that lists windows still finds the good ones.
TEST_F(IpcTest, MalformedWindowRecordsAreSkipped)
{
    const std::string folder = RuntimeFolder() + "/windows";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    std::ofstream(folder + "/0000bad1") << "zz 0 1 2 3\nclass\ntitle\n";
    std::ofstream(folder + "/0000bad2") << "1ffffffffff 0 1 2 3\nclass\ntitle\n";
    std::ofstream(folder + "/0000bad3") << "00000001 00000000 99999999999999999999 1 1\nclass\ntitle\n";
    std::ofstream(folder + "/0000bad4") << "00000001 00000000";
    ASSERT_EQ(mkfifo((folder + "/0000bad5").c_str(), 0600), 0);
    std::filesystem::create_directory(folder + "/0000bad6");
    EXPECT_EQ(FindWindow("IpcTest", "test side"), m_window.m_hWnd);
    int listed = 0;
    EnumWindows([](HWND, LPARAM count) { return ++*reinterpret_cast<int*>(count), BOOL(1); },
                reinterpret_cast<LPARAM>(&listed));
    EXPECT_GE(listed, 1);
    for (int i = 1; i <= 6; ++i)
        std::filesystem::remove(folder + "/0000bad" + std::to_string(i));
}

// A message the window did not declare is refused from another process whatever it holds,
// posted or sent (a window reads addresses only from its own process); text crosses as
// WM_COPYDATA, copied, and the peer gets the answer.
TEST_F(IpcTest, OnlyDeclaredMessagesComeFromOtherProcessesAndDataCrossesAsACopy)
{
    constexpr UINT kText = WM_USER + 77;
    std::vector<UINT> received;
    std::string copied;
    uintptr_t dwData = 0;
    m_window.SetProc([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        received.push_back(message);
        if (message != WM_COPYDATA)
            return 1;
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        copied.assign(static_cast<const char*>(data->lpData), data->cbData);
        dwData = data->dwData;
        return static_cast<LRESULT>(data->cbData);
    });
    auto run = [&](std::vector<std::string> args) {
        PeerProcess peer(std::move(args));
        int code = -1;
        Thread waiter([&] { code = peer.Wait(); });
        waiter.Start();
        PumpUntil([&] { return waiter.Finished().IsSignaled(); });
        waiter.Join();
        return code;
    };
    const std::string hwnd = std::to_string(m_window.m_hWnd);
    for (const char* lParam : {"0x10", "-1", "0x7fffffff"})
        EXPECT_EQ(run({"send", hwnd, std::to_string(kText), lParam}), static_cast<int>(SendResult::invalidWindow))
            << lParam;
    EXPECT_TRUE(received.empty());
    // A declared message of the same peer arrives, posted and sent.
    EXPECT_EQ(run({"send", hwnd, std::to_string(kDeclared), "0x10"}), static_cast<int>(SendResult::ok));
    PumpUntil([&] { return received.size() == 2; }, 2000);
    EXPECT_EQ(received, (std::vector<UINT>{kDeclared, kDeclared}));
    EXPECT_EQ(MessagesFromOtherProcesses(m_window.m_hWnd),
              (std::vector<UINT>{WM_COPYDATA, WM_USER, WM_USER + 1, peer::kAnswer, kDeclared}));
    // A window that declared nothing takes nothing, not even what another window takes.
    int silent = 0;
    TestWindow undeclared([&](UINT, WPARAM, LPARAM) { return ++silent, LRESULT{1}; });
    ASSERT_TRUE(undeclared.Create("IpcTest", "undeclared"));
    EXPECT_EQ(run({"send", std::to_string(undeclared.m_hWnd), std::to_string(kDeclared), "1"}),
              static_cast<int>(SendResult::invalidWindow));
    EXPECT_EQ(silent, 0);

    // A posted WM_COPYDATA carries no data, only the sender's number: it never arrives.
    RawPeer poster;
    ASSERT_TRUE(poster.Connect());
    const uint32_t posts[2][10] = {{1, 0, 1, 0, m_window.m_hWnd, WM_COPYDATA, 0, 0x1234, 0, 0},
                                   {1, 0, 2, 0, m_window.m_hWnd, kDeclared, 0, 0, 0, 0}};
    ASSERT_EQ(send(poster.Fd(), posts, sizeof posts, MSG_NOSIGNAL), ssize_t(sizeof posts));
    PumpUntil([&] { return received.size() == 3; }, 10000);  // posts keep their order
    EXPECT_EQ(received, (std::vector<UINT>{kDeclared, kDeclared, kDeclared}));

    received.clear();
    EXPECT_EQ(run({"copy", hwnd, "ответ калибратора"}), 100 + int(std::string("ответ калибратора").size()));
    EXPECT_EQ(received, std::vector<UINT>{WM_COPYDATA});
    EXPECT_EQ(copied, "ответ калибратора");
    EXPECT_EQ(dwData, 7u);
}

double CpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A peer that sends and never reads its answers: the GUI thread answering it never waits on
// it, and once it has left more than the socket's bound unread it is dropped.
TEST_F(IpcTest, PeerThatNeverReadsItsAnswersIsDroppedWithoutFreezingTheOwner)
{
    int handled = 0;
    m_window.SetProc([&](UINT, WPARAM, LPARAM) { return ++handled, LRESULT{1}; });
    RawPeer flooder;
    ASSERT_TRUE(flooder.Connect());
    std::atomic<bool> writing{true};
    Thread writer([&] {
        for (uint64_t id = 1; id < 400000 && flooder.SendFrame(m_window.m_hWnd, WM_USER + 1, 0, 0, id); ++id) {
        }
        writing = false;
    });
    writer.Start();
    EXPECT_TRUE(PumpUntil([&] { return !writing; }, 60000)) << "the owner froze after " << handled;
    writer.Join();
    EXPECT_GT(handled, 20000);
    EXPECT_TRUE(flooder.Dropped(5000));
    PeerProcess process({"serve", "after flood"});
    HWND peerWindow = FindPeer("after flood");
    LRESULT result = 0;
    EXPECT_EQ(SendMessageTimeout(peerWindow, peer::kEcho, 1, 0, SMTO_NORMAL, 5000, &result), SendResult::ok);
}

// Connections past the bound are closed at once; with no descriptor left to accept them the
// socket's thread pauses instead of spinning, and serves again once descriptors are free.
TEST_F(IpcTest, ConnectionFloodIsBoundedAndFailedAcceptsBackOff)
{
    std::vector<std::unique_ptr<RawPeer>> flood;
    for (int i = 0; i < 100; ++i) {
        flood.push_back(std::make_unique<RawPeer>());
        ASSERT_TRUE(flood.back()->Connect());
    }
    int closed = 0;
    for (auto& peer : flood)
        closed += peer->Dropped(20);
    EXPECT_GE(closed, 30);
    EXPECT_LT(closed, 100);
    flood.clear();

    // Sockets made first; once the limit leaves no descriptor, their connects wait in the backlog.
    std::vector<std::unique_ptr<RawPeer>> waiting;
    for (int i = 0; i < 8; ++i)
        waiting.push_back(std::make_unique<RawPeer>());
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    rlimit tight = limit;
    tight.rlim_cur = static_cast<rlim_t>(waiting.back()->Fd() + 1);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    for (auto& peer : waiting)
        EXPECT_TRUE(peer->Connect());
    double cpu = CpuMilliseconds();
    RealSleep(500);
    double spent = CpuMilliseconds() - cpu;
    setrlimit(RLIMIT_NOFILE, &limit);
    EXPECT_LT(spent, 150.0) << "the socket's thread spun on failed accepts";
    std::atomic<int> handled{0};
    m_window.SetProc([&](UINT, WPARAM, LPARAM) { return ++handled, LRESULT{1}; });
    ASSERT_TRUE(waiting.front()->SendFrame(m_window.m_hWnd, WM_USER + 1, 0, 0));
    EXPECT_TRUE(PumpUntil([&] { return handled == 1; }, 5000));
}

// Connections one process holds open without a word keep no other process out: past its share
// the process's connection idle longest gives way, and an idle connection is closed once the
// idle time is up.
TEST_F(IpcTest, IdleConnectionsOfOnePeerKeepNoOtherOut)
{
    PeerProcess process({"serve", "idle"});  // its idle time: 30 s at the time scale 0.05
    HWND peerWindow = FindPeer("idle");
    ASSERT_NE(peerWindow, 0u);
    std::vector<std::unique_ptr<RawPeer>> idle;
    for (int i = 0; i < 65; ++i) {
        idle.push_back(std::make_unique<RawPeer>());
        ASSERT_TRUE(idle.back()->Connect(process.Pid()));
    }
    int closed = 0;
    for (auto& peer : idle)
        closed += peer->Dropped(20);
    EXPECT_GE(closed, 50) << "the oldest idle gave way";
    PeerProcess second({"send", std::to_string(peerWindow)}, "1");
    int code = -1;
    Thread waiter([&] { code = second.Wait(); });
    waiter.Start();
    PumpUntil([&] { return waiter.Finished().IsSignaled(); });
    waiter.Join();
    EXPECT_EQ(code, static_cast<int>(SendResult::ok)) << "a second process is served";
    for (auto& peer : idle)
        EXPECT_TRUE(peer->Dropped(5000)) << "idle past its time";
}

// Processes that each hold connections with half a frame in them, more than the socket serves at
// once, keep no new peer out; and a peer that sends a frame one byte at a time is dropped once
// the idle time is up, as a silent one is.
TEST_F(IpcTest, PartFramesAndTricklingPeersKeepNoOtherOut)
{
    PeerProcess process({"serve", "half frames"});  // its idle time: 30 s at the time scale 0.05
    HWND peerWindow = FindPeer("half frames");
    ASSERT_NE(peerWindow, 0u);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = RuntimeFolder() + "/" + std::to_string(process.Pid()) + ".sock";
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    const uint32_t frame[10] = {2, 0, 1, 0, peerWindow, peer::kEcho, 1, 0, 0, 0};
    int made[2];
    ASSERT_EQ(pipe(made), 0);
    std::vector<pid_t> holders;
    for (int process = 0; process < 10; ++process) {
        const pid_t holder = fork();
        if (holder == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (int i = 0; i < 8; ++i) {
                const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                    send(fd, frame, sizeof frame / 2, MSG_NOSIGNAL);
            }
            const char done = 1;
            if (write(made[1], &done, 1) != 1)
                _exit(1);
            for (;;)
                pause();
        }
        holders.push_back(holder);
    }
    char done = 0;
    for (size_t i = 0; i < holders.size(); ++i)
        EXPECT_EQ(read(made[0], &done, 1), 1) << "the 80 connections made";
    close(made[0]);
    close(made[1]);
    PeerProcess second({"send", std::to_string(peerWindow)}, "1");
    int code = -1;
    Thread waiter([&] { code = second.Wait(); });
    waiter.Start();
    PumpUntil([&] { return waiter.Finished().IsSignaled(); }, 30000);
    waiter.Join();
    EXPECT_EQ(code, static_cast<int>(SendResult::ok)) << "a new process is served";
    for (pid_t holder : holders) {
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
    }

    RawPeer trickler;
    ASSERT_TRUE(trickler.Connect(process.Pid()));
    const auto* bytes = reinterpret_cast<const char*>(frame);
    size_t sent = 0;
    bool dropped = false;
    const int64_t start = RealMilliseconds();
    while (sent < sizeof frame && !dropped) {
        send(trickler.Fd(), bytes + sent++, 1, MSG_NOSIGNAL);
        dropped = trickler.Dropped(100);  // a frame takes 4 s, twice the idle time and more
    }
    EXPECT_TRUE(dropped) << "the whole frame went in " << RealMilliseconds() - start << " ms";
}

}  // namespace
