// Check 139 end to end: Sabrintel against the real host on the emulator's АКА-32 transmitter,
// twenty times as fast as real time: ПА1 taken at 148 V on the command input (behind the set's
// step-up of 50) and ПА2 within the 220 V norm, ПА3's contact never switching; each box the
// user answers by its own text.
#include "SwitchOnVoltageOnHost.h"
#include "SabrintelOnHostSetup.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace switch_on_voltage_on_host_test {

using SabrintelSwitchOnVoltage = SwitchOnVoltageOnHost<SabrintelOnHost>;

TEST_F(SabrintelSwitchOnVoltage, TwoCommandsTakenAndAThirdWhoseContactNeverSwitches)
{
    RunThreeCommands("sabrintel_sheet_139_three_commands.png");
    EXPECT_NEAR(std::atof(Cell(9, 0).c_str()), 148.0, 0.15) << Cell(9, 0);
    const double second = std::atof(Cell(9, 1).c_str());
    EXPECT_GE(second, 143.0) << Cell(9, 1);
    EXPECT_LE(second, 153.0) << Cell(9, 1);
    EXPECT_EQ(Cell(9, 2), "T3") << "ПА3 never taken";
    EXPECT_EQ(Boxes(), ExpectedBoxes());
}

}  // namespace switch_on_voltage_on_host_test
