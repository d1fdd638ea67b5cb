// Check 140 end to end: the start block's pages against the real host on the emulator's ПВЗУ-М,
// its block on the DC source (picking up at 6.5 V, releasing below 5.0 V), then through relay 0
// for the return delay (35 ms).
#include "BrennikOnHostSetup.h"

#include "PageProv92.h"
#include "PageProv93.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace start_block_on_host_test {

using brennik::CPageProv92;
using brennik::CPageProv93;

class StartBlockOnHost : public BrennikOnHost {
protected:
    void SetUp() override { RunFaster(20); }
    static double Number(const std::string& text) { return std::atof(text.c_str()); }
};

// The source rises by whole volts: the block picks up at the 7 V step; from 10.3 V down by
// 0.2 V it releases at the 4.9 V step; each held six ticks, so the block's 20 ms have long
// passed when D1 is read. The cells are the LF multimeter's readings there: the source's
// output as its words set it, within 0.05 V, well inside the 0.2 V of a step.
TEST_F(StartBlockOnHost, TheVoltagesAreTheStepsPastTheProfilesAndTheDelayIsItsReturn)
{
    StartOn("COM3340");
    ASSERT_TRUE(Select("БИ пуска"));
    RunFromTree(140, [&](plat::CPropertySheet& sheet) {
        auto* voltages = ShowPage<CPageProv92>(sheet);
        ASSERT_NE(voltages, nullptr);
        ASSERT_TRUE(PlayToEnd(*voltages));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check140_voltages.png"));
        ASSERT_TRUE(Select("БИ пуска через реле 0"));
        auto* delay = ShowPage<CPageProv93>(sheet);
        ASSERT_NE(delay, nullptr);
        ASSERT_TRUE(PlayToEnd(*delay));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check140_delay.png"));
    });
    EXPECT_NEAR(Number(Cell(10, 0)), 7.000, 0.05) << Cell(10, 0);
    EXPECT_NEAR(Number(Cell(10, 1)), 4.900, 0.05) << Cell(10, 1);
    EXPECT_NEAR(Number(Cell(10, 2)), 35.0, 5.0) << Cell(10, 2);
    EXPECT_TRUE(RunUntil([&] { return ShowsAfter(ShownPage(), "Напряжение останова, В", Cell(10, 1)); }))
        << "the protocol's page shows the voltages: " << ShownPage();
    EXPECT_TRUE(RunUntil([&] { return SourceLevel(CWiring::lfGen) == 0.0; })) << "the DC source is off";
    EXPECT_TRUE(RunUntil([&] { return Pribor().m_DigInOut.m_nAux3.Get() == 0; })) << "relay 0 is off";
    for (const std::string& shown : Boxes())
        EXPECT_EQ(shown, "CCheckSheet") << "no message box";
}

}  // namespace start_block_on_host_test
