// The calibrator emulator: its reply records and its answers on a pseudo-terminal named COMn.
#include "emulator/calibrator/Calibrator.h"

#include "platform/clock.h"
#include "platform/serial.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each case sets voltage and frequency on a fresh calibrator and compares the whole record, on
// both sides of the 1000 kHz change from k to M.
TEST(Calibrator, SettingsAndReplyRecords)
{
    struct Case {
        const char* voltage;
        const char* frequency;
        const char* reply;
    } cases[] = {
        {"V1000.0", "K500.00", "1000.00k500.0"},
        {"V10.000", "K1400.0", "0010.00M1.400"},
        {"V0.0000", "K5.0000", "0000.00k005.0"},
        {"V2000.0", "K2500.0", "2000.00M2.500"},
    };
    for (const Case& c : cases) {
        CCalibrator calibrator;
        EXPECT_FALSE(calibrator.Command(c.voltage));
        EXPECT_FALSE(calibrator.Command(c.frequency));
        EXPECT_EQ(calibrator.Command("Q"), std::string(c.reply)) << c.voltage;
        // Checks the table itself: seven characters of voltage, the unit and five of frequency.
        EXPECT_EQ(std::string(c.reply).size(), 13u);
    }
    CCalibrator calibrator;
    calibrator.Command("V5.0000");
    calibrator.Command("Vabc");  // unreadable: the setting stays
    EXPECT_EQ(calibrator.Command("R"), std::nullopt);
    // Reply is called directly, past the fault switch. R has replaced the 5 mV by 0 and put the
    // frequency at 1 kHz.
    EXPECT_EQ(calibrator.Reply(), "0000.00k001.0");
    calibrator.m_nFault = CCalibrator::shortReply;
    EXPECT_EQ(calibrator.Command("Q")->size(), 12u);
    calibrator.m_nFault = CCalibrator::backspaceReply;
    // The backspace takes the place of the first digit, so the length stays 13, unlike the short
    // reply.
    EXPECT_EQ(calibrator.Command("Q")->substr(0, 1), "\b");
    EXPECT_EQ(calibrator.Command("Q")->size(), 13u);
}

// Its output goes to the listener at every setting; the 1 % fault lasts its number of queries.
TEST(Calibrator, OutputListenerAndRepliesOffByOnePercent)
{
    CCalibrator calibrator;
    std::vector<std::pair<double, double>> outputs;
    calibrator.m_onOutput = [&](double volts, double hertz) { outputs.emplace_back(volts, hertz); };
    calibrator.Command("V100.00");
    calibrator.Command("K500.00");
    calibrator.Command("R");
    // The listener gets volts and hertz, and both values at every change: the first entry pairs
    // 100 mV with the default 1 kHz, the last is the reset.
    EXPECT_EQ(outputs, (std::vector<std::pair<double, double>>{{0.1, 1000.0}, {0.1, 500000.0}, {0.0, 1000.0}}));
    calibrator.Command("V100.00");
    calibrator.m_nQueriesOff = 2;
    // 100 mV times 1.01 is 101.00. Two queries bring the count from 2 to 0, and the third reports
    // the true voltage.
    EXPECT_EQ(calibrator.Command("Q"), "0101.00k001.0");
    EXPECT_EQ(calibrator.Command("Q"), "0101.00k001.0");
    EXPECT_EQ(calibrator.Command("Q"), "0100.00k001.0");
}

// Runs the whole path: the alias leads to the pseudo-terminal, the serving thread splits the
// commands and the reply comes back through the port.
TEST(Calibrator, AnswersOnItsComPort)
{
    char folder[] = "/tmp/zemil-calibrator-XXXXXX";  // the COMn table lives in the registry
    // mkdtemp writes the final name into the array, which therefore cannot be a string literal.
    ASSERT_TRUE(::mkdtemp(folder));
    ::setenv("ZEMIL_REGISTRY_DIR", folder, 1);
    CCalibratorEmulator calibrator;
    ASSERT_TRUE(calibrator.Start("COM7"));
    EXPECT_EQ(plat::ComDevice("com7"), calibrator.SlavePath());

    plat::SerialPort port;
    ASSERT_TRUE(port.Open("COM7"));
    const std::string commands = "V1.5000\r\nK24.000\r\nQ\r\n";
    ASSERT_EQ(port.Write(commands.data(), commands.size(), 1000), int(commands.size()));
    // One byte more than the record, zeroed, so that the 13 characters read end as a C string.
    char reply[14] = {};
    ASSERT_EQ(port.Read(reply, 13, 2000), 13);
    EXPECT_STREQ(reply, "0001.50k024.0");
    EXPECT_EQ(calibrator.Received(), commands);

    // A query waits for the setting to settle.
    calibrator.m_calibrator.m_nSettleMs = 300;
    const std::string again = "V2.0000\r\nQ\r\n";
    // Taken before the write, so the 300 ms that start when the thread handles V2.0000 lie wholly
    // within the measured span.
    const int64_t sent = plat::SystemClock().Now();
    ASSERT_EQ(port.Write(again.data(), again.size(), 1000), int(again.size()));
    ASSERT_EQ(port.Read(reply, 13, 3000), 13);
    EXPECT_GE(plat::SystemClock().Now() - sent, 300);
    // The frequency is still the 24 kHz of the first exchange, as only the voltage was set again.
    EXPECT_STREQ(reply, "0002.00k024.0");

    calibrator.Stop();
    // Stop takes the name out of the table, so looking it up gives an empty path.
    EXPECT_EQ(plat::ComDevice("COM7"), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
