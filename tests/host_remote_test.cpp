// A device check program in another process drives the host through its control window in
// remote mode, against the emulator: the HF generator set and the selective voltmeter read as a
// check page does it, the relays and the inputs they are wired to, and the stop-watch timing a
// wired delay; outside remote mode the same commands do nothing; a stop-watch that a program
// switched on and left polling goes off when that program has gone.
#include "ProgramFixture.h"

#include "EmulatorOnCom.h"
#include "platform/serial.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

class HostRemote : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_emulator.StartOn("COM61"));
        m_host = m_world.StartHost();
    }

    // The log lines of the sends, in order (the connection lines before them left out).
    std::vector<std::string> Sent(const std::string& log) const
    {
        std::vector<std::string> sent;
        for (const std::string& line : m_world.LogLines(log))
            if (line.rfind("sent ", 0) == 0 || line.rfind("stopwatch ", 0) == 0)
                sent.push_back(line);
        return sent;
    }
    // The value of `name=` in a log line.
    static double Field(const std::string& line, const std::string& name)
    {
        size_t at = line.find(" " + name + "=");
        return at == std::string::npos ? -1e9 : std::atof(line.c_str() + at + name.size() + 2);
    }

    ProgramFixture m_world;
    EmulatorOnCom m_emulator;
    plat::Process m_host;
};

TEST_F(HostRemote, CheckPageSetsTheHfGeneratorThroughTheControlWindow)
{
    plat::Process check = m_world.StartCheck("hf.log", {
        "--send", "1144:1128:0",         // outside remote mode: ignored
        "--send", "1274:1128:0",         // remote mode on
        "--send", "1144:1128:0",         // HF generator on
        "--send", "1144:1148:10000000",  // 100 kHz
        "--send", "1144:1145:3000",      // 3 V
        "--send", "1204:1128:0",         // selective voltmeter on
        "--send", "1204:1148:10000000",  // tuned to the generator's 100 kHz
        "--send", "1204:1176:5",         // on its 100 V range
        "--send", "1204:1216:0",         // and read: the reading is there when the send returns
        "--send", "1274:1129:0",
        "--send", "1144:1129:1129",      // remote mode off: ignored
    });
    ASSERT_TRUE(m_world.WaitForLine("hf.log", "ready", 20000));
    std::vector<std::string> sent = Sent("hf.log");
    ASSERT_EQ(sent.size(), 11u);
    for (const std::string& line : sent)
        EXPECT_NE(line.find(" = 0 "), std::string::npos) << line;
    EXPECT_NEAR(m_emulator.Model().SourceFrequency(CWiring::hfGen), 100000.0, 1.0);
    // The factory file's generator gives 3 V as near as its level words can; the last off was
    // ignored.
    const double level = m_emulator.Model().SourceLevel(CWiring::hfGen);
    EXPECT_NEAR(level, 3.0, 0.1) << "the generator stays on";
    EXPECT_EQ(Field(sent[7], "selvU"), -9999.0) << "no reading before the read: " << sent[7];
    EXPECT_NEAR(Field(sent[8], "selvU"), level, 0.001) << "the wired generator read: " << sent[8];
}

TEST_F(HostRemote, RelaysInputsAndTheStopwatchThroughTheControlWindow)
{
    CWiring wiring;
    wiring.AddPickup({true, 0, 0.0, 3, 200});  // relay 0 closes input 3 after 200 ms
    m_emulator.Model().SetWiring(wiring);
    plat::Process check = m_world.StartCheck("io.log", {
        "--send", "1274:1128:0",
        "--send", "1184:1135:1",   // relay 1 on: the wiring closes input 1 after 20 ms
        "--sleep", "100",
        "--send", "1184:1219:0",   // the inputs, read just before the handler
        "--send", "1184:1136:1",
        "--watch-request", "1:0:1:3:1",  // started by relay 0 on, stopped when input 3 closes
        "--send", "1194:1128:0",
        "--poll-stopwatch",
        "--send", "1194:1129:0",
        "--send", "1274:1129:0",
    });
    ASSERT_TRUE(m_world.WaitForLine("io.log", "ready", 20000));
    std::vector<std::string> sent = Sent("io.log");
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(int(Field(sent[2], "inputs")), 0xFFFD) << "input 1 closed reads 0, the free ones 1: " << sent[2];
    EXPECT_NE(sent[5].find("started=1"), std::string::npos) << sent[5];
    EXPECT_NEAR(Field(sent[5], "count") * 256 / 6e6, 0.200, 0.002) << "200 ms in the 6 MHz clock over 256: " << sent[5];
    EXPECT_EQ(Field(sent[6], "watch"), 0) << "the off clears the result";
}

TEST_F(HostRemote, TheStopwatchGoesOffWhenTheProgramThatSwitchedItOnHasGone)
{
    // Started at once by relay 0, stopped by input 3, which nothing closes: the host polls on.
    plat::Process check = m_world.StartCheck("watch.log", {"--send", "1274:1128:0", "--watch-request", "1:0:1:3:1",
                                                           "--send", "1194:1128:0", "--send", "1274:1129:0"});
    ASSERT_TRUE(m_world.WaitForLine("watch.log", "ready", 20000));
    constexpr uint8_t kIsStarted = 31, kIsStopped = 32;
    auto polls = [this] { return m_emulator.CountCommands(kIsStarted) + m_emulator.CountCommands(kIsStopped); };
    const size_t first = polls();
    ASSERT_TRUE(WaitFor([&] { return polls() > first + 10; })) << "the host polls the stop-watch";
    check.Kill();
    check.Wait();
    // Two looks 500 ms apart that find no new poll.
    size_t seen = polls();
    EXPECT_TRUE(WaitFor([&] {
        plat::RealSleep(500);
        const size_t now = polls();
        return std::exchange(seen, now) == now;
    }, 20000)) << "still polling after the program ended";
}

}  // namespace
