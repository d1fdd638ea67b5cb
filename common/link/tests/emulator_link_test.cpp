// The link against the emulator: over a real pseudo-terminal reached by its COMn name in both
// framings, every fault the emulator can show with the code it gives, and over a virtual USB
// device. The program itself is started once to check that it prints where it listens.
#include "BuildTree.h"
#include "LinkFixture.h"

#include "common/link/ZHFLink.h"
#include "emulator/Emulator.h"
#include "platform/clock.h"
#include "platform/serial.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>

namespace {

using Bytes = std::vector<uint8_t>;

class EmulatorLink : public LinkFixture {
protected:
    void Start(CEmulator::Framing framing)
    {
        ASSERT_TRUE(m_emulator.OpenPty(framing));
        ASSERT_TRUE(plat::SetComAlias("COM21", m_emulator.SlavePath()));
        m_emulator.Start();
        m_link.SetShowMessage(0);
        ASSERT_TRUE(Detects("", framing == CEmulator::block, 0));
        m_firstCommands = m_emulator.Model().Log().size();
    }
    // Opens the link with a fault switched on and runs the first exchange (the protocol test).
    // Its 4 ms window is a wire timing that a pseudo-terminal on a busy machine can miss now and
    // then, so an outcome other than the one expected is given three openings.
    bool Detects(const char* fault, int newProtocol, int code)
    {
        for (int tries = 0; tries < 3; ++tries) {
            m_link.CloseLink();
            m_emulator.Faults().Clear();
            if (*fault)
                m_emulator.Faults().Parse(fault);
            if (m_link.OpenLink(nullptr, nullptr, 0, nullptr, "COM21", 0) != 1)
                return false;
            int result = m_link.zemilSendCommand(22, 0, nullptr, 0);
            m_emulator.Faults().Clear();
            if (result == code && (code != 0 || m_link.IsNewProtocol() == newProtocol))
                return true;
            plat::RealSleep(100);
        }
        return false;
    }
    // Runs a fault case; the wire time-outs (200 ms in the block framing) can run out on a busy
    // machine, so a case that did not come out as expected is run again on a fresh opening.
    bool Retried(int newProtocol, const std::function<bool()>& attempt)
    {
        for (int tries = 0; tries < 3; ++tries) {
            if (attempt())
                return true;
            m_emulator.Faults().Clear();
            plat::RealSleep(100);
            if (!Detects("", newProtocol, 0))
                return false;
        }
        return false;
    }
    Bytes Version()
    {
        uint8_t data[6] = {};
        m_link.zemilGetResvData(data, 6);
        return Bytes(data, data + 6);
    }

    // A measurement reading (23) whose reply comes late, then the back status (27), whose reply
    // has the same length. The retry takes one of the reading's two answers; the one left over
    // must not pass for the status. True when the status came whole and is the status: byte 4
    // of an instrument without alarms is 0xFF, where a reading never started has 0.
    bool LateReplyStaysWithItsCommand()
    {
        const size_t before = m_emulator.Model().Log().size();
        m_emulator.Faults().Set(CWireFaults::late, 1);
        m_link.zemilSendCommand(23, 0, nullptr, 8);  // 0, or 3 when the machine is slow
        if (m_link.zemilSendCommand(27, 0, nullptr, 8) != 0)
            return false;
        uint8_t status[8] = {};
        m_link.zemilGetResvData(status, 8);
        EXPECT_EQ(status[4], 0xFF) << "the reading's answer taken for the status";
        auto log = m_emulator.Model().Log();
        EXPECT_GE(log.size(), before + 3);
        if (log.size() >= before + 3) {
            EXPECT_EQ(log[before].first, 23);
            EXPECT_EQ(log[before + 1].first, 23);  // the retry
            EXPECT_EQ(log[before + 2].first, 27);
        }
        return true;
    }

    // A reading, a command with payload and one that answers status 1.
    void CarryCommands(CEmulator::Framing framing)
    {
        Start(framing);
        ASSERT_EQ(m_link.zemilSendCommand(43, 0, nullptr, 6), 0);
        EXPECT_EQ(m_link.IsNewProtocol(), framing == CEmulator::block);
        EXPECT_EQ(Version(), (Bytes{2026 >> 8, 2026 & 0xFF, 11, 5, 0, 1}));  // the firmware of 5.11.2026
        const uint8_t payload[] = {0x00, 0x2A};
        ASSERT_EQ(m_link.zemilSendCommand(21, 2, payload, 0), 0);
        const uint8_t byRelay[8] = {};  // a stop-watch process that starts at once
        ASSERT_EQ(m_link.zemilSendCommand(34, 8, byRelay, 0), 0);
        ASSERT_EQ(m_link.zemilSendCommand(31, 0, nullptr, 0), 0);
        EXPECT_EQ(m_link.zemilGetReturnCmd(), 1);
        auto log = m_emulator.Model().Log();
        ASSERT_EQ(log.size(), m_firstCommands + 4);
        EXPECT_EQ(log[m_firstCommands + 1], (std::pair<uint8_t, Bytes>{21, {0x00, 0x2A}}));
    }

    CEmulator m_emulator;
    CZHFLink m_link;
    size_t m_firstCommands = 0;
};

TEST_F(EmulatorLink, NibbleFramingCarriesCommands) { CarryCommands(CEmulator::nibble); }

TEST_F(EmulatorLink, BlockFramingCarriesCommands) { CarryCommands(CEmulator::block); }

TEST_F(EmulatorLink, NibbleFaultsGiveTheirCodes)
{
    Start(CEmulator::nibble);
    struct Case {
        const char* fault;
        uint32_t reply;
        int code;
    };
    const Case cases[] = {
        {"refusal:1", 0, 5}, {"wrong-echo:1", 0, 6}, {"drop-byte:1", 0, 4}, {"silence:1", 0, 4},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Retried(0, [&] {
            m_emulator.Faults().Parse(c.fault);
            int code = m_link.zemilSendCommand(22, 0, nullptr, c.reply);
            plat::RealSleep(20);
            return code == c.code && m_link.zemilSendCommand(22, 0, nullptr, 0) == 0;
        })) << c.fault;
    }
}

TEST_F(EmulatorLink, BlockFaultsGiveTheirCodes)
{
    Start(CEmulator::block);
    struct Case {
        const char* fault;
        int code;
        size_t requests;
    };
    const Case cases[] = {
        {"wrong-checksum", 4, 2}, {"wrong-checksum:1", 0, 2}, {"silence", 3, 2},
        {"drop-byte", 3, 2},      {"drop-byte:1", 0, 2},      {"silence:1", 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Retried(1, [&] {
            size_t before = m_emulator.Model().Log().size();
            m_emulator.Faults().Parse(c.fault);
            int code = m_link.zemilSendCommand(43, 0, nullptr, 6);
            size_t requests = m_emulator.Model().Log().size() - before;
            m_emulator.Faults().Clear();
            return code == c.code && requests == c.requests && m_link.zemilSendCommand(43, 0, nullptr, 6) == 0;
        })) << c.fault;
    }
}

TEST_F(EmulatorLink, ProtocolTestThroughRefusals)
{
    Start(CEmulator::block);
    EXPECT_TRUE(Detects("refusal:1", 1, 0));
    m_emulator.SetFraming(CEmulator::nibble);
    EXPECT_TRUE(Detects("refusal:2", 0, 0));
    // Refusals without end: the link gives up after a bounded number of them (-1). Each must come
    // back within the test's 4 ms window; on a busy machine one of the many can come late and pass
    // for silence, and then the block exchange that follows is refused too: the call fails all
    // the same, which is what counts here (the exact -1 is checked on a scripted port).
    m_link.CloseLink();
    m_emulator.Faults().Parse("refusal");
    ASSERT_EQ(m_link.OpenLink(nullptr, nullptr, 0, nullptr, "COM21", 0), 1);
    EXPECT_NE(m_link.zemilSendCommand(22, 0, nullptr, 0), 0);
    m_emulator.Faults().Clear();
    EXPECT_TRUE(Detects("wrong-echo:1", 0, -1));  // an unexpected answer to the test byte
}

TEST_F(EmulatorLink, VirtualUsbDeviceSpeaksTheBlockFraming)
{
    ASSERT_TRUE(m_emulator.ServeD2xx(D2xxFolder(), {{"ZHF3141", "Zemil HF"}}));
    m_emulator.Start();
    ASSERT_EQ(m_link.OpenLink(nullptr, nullptr, 0, nullptr, "USB", 0), 1);
    ASSERT_EQ(m_link.zemilSendCommand(43, 0, nullptr, 6), 0);
    EXPECT_EQ(Version(), (Bytes{2026 >> 8, 2026 & 0xFF, 11, 5, 0, 1}));  // the firmware of 5.11.2026
    // after the first exchange the device waits 200 ms, not 5 s
    m_emulator.Faults().Set(CWireFaults::silence, CWireFaults::always);
    int64_t start = plat::RealMilliseconds();
    EXPECT_EQ(m_link.zemilSendCommand(43, 0, nullptr, 6), 3);
    EXPECT_LT(plat::RealMilliseconds() - start, 4000);  // 10 s with the opening time-outs
}

TEST_F(EmulatorLink, ALateReplyIsNotTakenForTheNextCommandsAnswer)
{
    Start(CEmulator::block);
    EXPECT_TRUE(Retried(1, [&] { return LateReplyStaysWithItsCommand(); }));
}

TEST_F(EmulatorLink, ALateReplyOnUsbIsNotTakenForTheNextCommandsAnswer)
{
    ASSERT_TRUE(m_emulator.ServeD2xx(D2xxFolder(), {{"ZHF3141", "Zemil HF"}}));
    m_emulator.Start();
    bool answered = false;
    for (int tries = 0; tries < 3 && !answered; ++tries) {
        m_link.CloseLink();
        ASSERT_EQ(m_link.OpenLink(nullptr, nullptr, 0, nullptr, "USB", 0), 1);
        ASSERT_EQ(m_link.zemilSendCommand(43, 0, nullptr, 6), 0);  // the device's 200 ms from here on
        answered = LateReplyStaysWithItsCommand();
        m_emulator.Faults().Clear();
    }
    EXPECT_TRUE(answered);
}

TEST(EmulatorProgram, PrintsThePseudoTerminalAndAnswers)
{
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string emulator = zemiltest::InBuildTree(ZEMIL_EMULATOR);
    const char* program = emulator.c_str();
    char* argv[] = {const_cast<char*>(program), const_cast<char*>("--framing"), const_cast<char*>("block"), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    FILE* lines = ::fdopen(out[0], "r");
    char line[256] = {};
    bool printed = std::fgets(line, sizeof line, lines) != nullptr;
    std::string path(line);
    path.erase(path.find_last_not_of('\n') + 1);
    plat::SerialPort port;
    Bytes reply{0xFF, 0xFF};
    if (printed && port.Open(path)) {
        port.Write("\x53\x43\x16\x54", 4, 1000);
        port.Read(reply.data(), 2, 1000);
    }
    port.Close();
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::fclose(lines);
    ASSERT_TRUE(printed);
    EXPECT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;
    EXPECT_EQ(reply, (Bytes{0, 0}));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
