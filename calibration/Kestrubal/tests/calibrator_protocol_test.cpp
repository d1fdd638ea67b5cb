// The calibrator's command tables, its reply records and the confirmation test, and the
// messages the protocol sends the host frame.
#include "CalibratorProtocol.h"
#include "KestrubalTestHost.h"

#include <gtest/gtest.h>

namespace {

using kestrubal::CCalibratorProtocol;

// Levels are in millivolts and frequencies in kHz. A value without an entry of its own still gets
// a command from the table, as 5000 mV gives V2000.0 and 50 kHz gives K5.0000, so a command can
// differ from what was asked.
TEST(CalibratorCommands, VoltageAndFrequencyTables)
{
    const struct {
        double millivolts;
        const char* command;
    } voltages[] = {{0, "V0.0000"},      {0.5, "V0.0000"},    {1, "V1.0000"},     {2, "V2.0000"},
                    {5, "V5.0000"},      {10, "V10.000"},     {20, "V20.000"},    {50, "V50.000"},
                    {100, "V100.00"},    {200, "V200.00"},    {500, "V500.00"},   {1000, "V1000.0"},
                    {2000, "V2000.0"},   {5000, "V2000.0"}};
    for (const auto& v : voltages)
        EXPECT_EQ(CCalibratorProtocol::VoltageCommand(v.millivolts), v.command) << v.millivolts;
    const struct {
        double kilohertz;
        const char* command;
    } frequencies[] = {{5, "K5.0000"},     {50, "K5.0000"},     {100, "K100.00"}, {500, "K500.00"},
                       {1400, "K1400.0"}, {2000, "K2000.0"},   {2500, "K2500.0"}};
    for (const auto& f : frequencies)
        EXPECT_EQ(CCalibratorProtocol::FrequencyCommand(f.kilohertz), f.command) << f.kilohertz;
    // The number comes back in the command's own unit, mV after V and kHz after K.
    EXPECT_EQ(CCalibratorProtocol::CommandValue("V10.000"), 10.0);
    EXPECT_EQ(CCalibratorProtocol::CommandValue("K1400.0"), 1400.0);
    EXPECT_EQ(CCalibratorProtocol::CommandValue("V0.0000"), 0.0);
}

TEST(CalibratorReply, RecordsReadAndConfirmed)
{
    const struct {
        const char* reply;
        // Seven characters of millivolts, a unit letter and five characters of frequency, returned
        // in kHz: M multiplies by 1000 (1.400 gives 1400), H divides by 1000 (5000. gives 5).
        double voltage, frequency;
    } read[] = {{"1000.00k500.0", 1000, 500}, {"0010.00M1.400", 10, 1400}, {"0.00000H5000.", 0, 5}};
    for (const auto& r : read) {
        const auto output = CCalibratorProtocol::ParseReply(r.reply);
        // Must end the test on an empty result, as the next lines dereference it.
        ASSERT_TRUE(output) << r.reply;
        EXPECT_DOUBLE_EQ(output->voltage, r.voltage) << r.reply;
        EXPECT_DOUBLE_EQ(output->frequency, r.frequency) << r.reply;
        EXPECT_TRUE(CCalibratorProtocol::Confirms(r.reply, r.voltage, r.frequency)) << r.reply;
    }
    EXPECT_FALSE(CCalibratorProtocol::Confirms("1010.00k500.0", 1000, 500));  // 1 % off
    // At 1000 mV the margin is 2 mV: 1.90 off passes, the 10 mV above does not.
    EXPECT_TRUE(CCalibratorProtocol::Confirms("1001.90k500.0", 1000, 500));   // inside 1/500
    EXPECT_FALSE(CCalibratorProtocol::Confirms("1000.00k501.0", 1000, 500));
    EXPECT_FALSE(CCalibratorProtocol::Confirms("0000.01k005.0", 0, 5));  // zero is zero
    for (const char* unreadable : {"0000000k00000", "1000.00k", "", "1000.00kabcde"})
        EXPECT_FALSE(CCalibratorProtocol::ParseReply(unreadable)) << unreadable;
}

TEST(CalibratorPort, OpenWriteQueryAndCloseThroughTheFrame)
{
    kestrubaltest::KestrubalHost test;
    const CCalibratorProtocol calibrator(test.host);
    EXPECT_EQ(calibrator.Open(), 0);
    test.frame.m_nOpenResult = 1;
    EXPECT_EQ(calibrator.Open(), 1);
    EXPECT_EQ(calibrator.Write("V100.00"), 0);
    calibrator.Write("K100.00");
    test.frame.m_strCalibratorReply = "stale";
    calibrator.Query();
    EXPECT_EQ(calibrator.Reply(), "0100.00k100.0");
    // A silent frame leaves the reply as it was, so without the emptying in Query the
    // 0100.00k100.0 of the first query would still be read here.
    test.frame.m_bSilent = true;
    calibrator.Query();  // emptied before the query
    EXPECT_EQ(calibrator.Reply(), "");
    test.frame.m_nWriteResult = 1;
    EXPECT_EQ(calibrator.Write("R"), 1);
    calibrator.Close();
    // R is listed although its write returned 1, because the frame keeps a text before it returns
    // m_nWriteResult. The two Open calls leave no entry.
    EXPECT_EQ(test.frame.m_written, (std::vector<std::string>{"V100.00", "K100.00", "Q", "Q", "R", "<close>"}));
}

}  // namespace
