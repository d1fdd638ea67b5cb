// The calibrator emulator: its reply records and its answers on a pseudo-terminal named COMn.
#include "emulator/calibrator/Calibrator.h"

#include "platform/serial.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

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
        EXPECT_EQ(std::string(c.reply).size(), 13u);
    }
    CCalibrator calibrator;
    calibrator.Command("V5.0000");
    calibrator.Command("Vabc");  // unreadable: the setting stays
    EXPECT_EQ(calibrator.Command("R"), std::nullopt);
    EXPECT_EQ(calibrator.Reply(), "0000.00k001.0");
    calibrator.m_nFault = CCalibrator::shortReply;
    EXPECT_EQ(calibrator.Command("Q")->size(), 12u);
    calibrator.m_nFault = CCalibrator::backspaceReply;
    EXPECT_EQ(calibrator.Command("Q")->substr(0, 1), "\b");
    EXPECT_EQ(calibrator.Command("Q")->size(), 13u);
}

TEST(Calibrator, AnswersOnItsComPort)
{
    char folder[] = "/tmp/zemil-calibrator-XXXXXX";  // the COMn table lives in the registry
    ASSERT_TRUE(::mkdtemp(folder));
    ::setenv("ZEMIL_REGISTRY_DIR", folder, 1);
    CCalibratorEmulator calibrator;
    ASSERT_TRUE(calibrator.Start("COM7"));
    EXPECT_EQ(plat::ComDevice("com7"), calibrator.SlavePath());

    plat::SerialPort port;
    ASSERT_TRUE(port.Open("COM7"));
    const std::string commands = "V1.5000\r\nK24.000\r\nQ\r\n";
    ASSERT_EQ(port.Write(commands.data(), commands.size(), 1000), int(commands.size()));
    char reply[14] = {};
    ASSERT_EQ(port.Read(reply, 13, 2000), 13);
    EXPECT_STREQ(reply, "0001.50k024.0");
    EXPECT_EQ(calibrator.Received(), commands);

    calibrator.Stop();
    EXPECT_EQ(plat::ComDevice("COM7"), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
