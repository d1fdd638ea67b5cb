// Check 138 end to end: Yarvendel against the real host on the emulator's ROR-O transmitter.
// The generator is ramped through the amplifier to the header's control voltage of 24 V, the
// stop-watch times relay K1 to input D1, and each command's delay (the profile's, less the
// relay's 5 ms) comes back within the emulated millisecond; an input that never follows fails, a weak amplifier gives the
// message, and a close mid-run leaves the generator and the relay output off.
#include "YarvendelOnHostSetup.h"

#include "CommandList.h"
#include "PageProv81.h"
#include "TestPicture.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <cstdlib>

namespace command_delay_on_host_test {

using yarvendel::CPageProv81;

class CommandDelayOnHost : public YarvendelOnHost {
protected:
    // Five times as fast: the emulated millisecond must still be one.
    void SetUp() override { RunFaster(5); }
    void StartWith(const std::string& com, const char* commands)
    {
        StartOn(com, [commands](ProtocolData& table) {
            SetProtocolValue(table, 2, 15, "24");
            SetProtocolValue(table, 2, 26, commands);
        });
    }
    static std::string Prompt(int command)
    {
        return plat::Format(plat::LoadString(CPageProv81::kConnectPrompt).c_str(), command);
    }
};

TEST_F(CommandDelayOnHost, EachCommandsDelayComesBack)
{
    StartWith("COM138", "2");
    // The user moves the amplifier to the next command's input while its prompt shows.
    WhileBoxShows([this](const std::string& text) {
        Select(text == Prompt(1) ? "Задержка команды 3 мс" : "Задержка команды 4 мс");
    });
    AnswerBoxes(2);
    RunCheck<CPageProv81>(138, [&](CPageProv81& page, plat::CPropertySheet& sheet) {
        ASSERT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "yarvendel_check138_on_host.png"));
    });
    // The emulated device switches on whole milliseconds.
    EXPECT_NEAR(std::atof(Cell(8, 0).c_str()), 3.0, 1.0) << Cell(8, 0);
    EXPECT_NEAR(std::atof(Cell(8, 1).c_str()), 2.0, 1.0) << Cell(8, 1);
    EXPECT_EQ(Cell(8, 2), "в допуске");
    EXPECT_NEAR(std::atof(Cell(8, 3).c_str()), 4.0, 1.0) << Cell(8, 3);
    EXPECT_EQ(Cell(8, 5), "в допуске");
    EXPECT_EQ(SourceLevel(CWiring::lfGen), 0.0);
}

TEST_F(CommandDelayOnHost, AnInputThatNeverFollowsFails)
{
    StartWith("COM139", "1");
    Select("Сигнал на выходе не появляется");
    AnswerBoxes(1);
    RunCheck<CPageProv81>(138, [&](CPageProv81& page, plat::CPropertySheet&) { ASSERT_TRUE(PlayToEnd(page)); });
    EXPECT_EQ(Cell(8, 0), "не прошла");
    EXPECT_EQ(Cell(8, 2), "не в допуске");
}

TEST_F(CommandDelayOnHost, AWeakAmplifierGivesTheMessageAfterFourFailures)
{
    RunFaster(20);  // the whole ramp to 5 V, nothing timed
    StartWith("COM140", "1");
    Select("Слабый усилитель ВЧП-10");
    AnswerBoxes(1);
    AnswerBox(CPageProv81::kTooLittleVoltage);
    RunCheck<CPageProv81>(138, [&](CPageProv81& page, plat::CPropertySheet&) { ASSERT_TRUE(PlayToEnd(page)); });
    EXPECT_EQ(Boxes().back(), CPageProv81::kTooLittleVoltage);
    EXPECT_EQ(Cell(8, 0), "не изм");
}

TEST_F(CommandDelayOnHost, ClosingMidRunLeavesTheGeneratorAndTheRelayOff)
{
    StartWith("COM141", "1");
    Select("Задержка команды 3 мс");
    AnswerBoxes(1);
    RunCheck<CPageProv81>(138, [&](CPageProv81& page, plat::CPropertySheet&) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return page.m_nState == CPageProv81::timing || !page.IsRunning(); }, 60000));
        ASSERT_TRUE(RunUntil([&] { return SourceLevel(CWiring::lfGen) > 0; }));
    });
    ASSERT_TRUE(RunUntil([&] { return SourceLevel(CWiring::lfGen) == 0.0; }));
    EXPECT_TRUE(RunUntil([&] { return (Pribor().m_DigInOut.m_nAux3.Get()) == 0; }));
}

}  // namespace command_delay_on_host_test
