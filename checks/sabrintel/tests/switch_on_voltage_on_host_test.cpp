// Check 139 end to end: Sabrintel against the real host on the emulator's АКА-32 transmitter,
// twenty times as fast as real time (SwitchOnVoltageOnHost.h): two commands taken and a third
// whose contact never switches, each box the user answers by its own text.
#include "SwitchOnVoltageOnHost.h"
#include "SabrintelOnHostSetup.h"

namespace switch_on_voltage_on_host_test {

using SabrintelSwitchOnVoltage = SwitchOnVoltageOnHost<SabrintelOnHost>;

TEST_F(SabrintelSwitchOnVoltage, TwoCommandsTakenAndAThirdWhoseContactNeverSwitches)
{
    ExpectTwoTakenAndOneNever("sabrintel_sheet_139_three_commands.png");
}

}  // namespace switch_on_voltage_on_host_test
