// Messages between processes, with a real second process: sends that cross, order of posts,
// timers there, registered numbers, a hung peer, a killed peer and a peer of another user.
#include "PeerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <sys/stat.h>

using namespace plat;
using msgtest::FindPeer;
using msgtest::PeerProcess;
using msgtest::PumpUntil;
using msgtest::TestWindow;

namespace {

class IpcTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { msgtest::EnsureEnvironment(); }

    void SetUp() override
    {
        m_window.SetProc([this](UINT message, WPARAM wParam, LPARAM) {
            if (message == peer::kAnswer)
                m_answers.push_back(wParam), m_answerTimes.push_back(RealMilliseconds());
            return static_cast<LRESULT>(wParam * 2);
        });
        ASSERT_TRUE(m_window.Create("IpcTest", "test side"));
    }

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

TEST_F(IpcTest, PeerOfAnotherUserIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to start a process as another user";
    std::string folder = RuntimeFolder();
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Let the other user reach our socket through the file system, so that only the peer
    // credentials stand in its way: a folder of its own with a link to our socket.
    const uid_t nobody = 65534;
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

}  // namespace
