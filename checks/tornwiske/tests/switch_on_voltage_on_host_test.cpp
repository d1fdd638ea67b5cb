// Check 139 end to end: Tornwiske against the real host on the emulator's АКА-16 transmitter,
// twenty times as fast as real time (SwitchOnVoltageOnHost.h): two commands taken and a third
// whose contact never switches, each box the user answers by its own text.
#include "SwitchOnVoltageOnHost.h"
#include "TornwiskeOnHostSetup.h"

namespace switch_on_voltage_on_host_test {

using TornwiskeSwitchOnVoltage = SwitchOnVoltageOnHost<TornwiskeOnHost>;

TEST_F(TornwiskeSwitchOnVoltage, TwoCommandsTakenAndAThirdWhoseContactNeverSwitches)
{
    ExpectTwoTakenAndOneNever("tornwiske_sheet_139_three_commands.png");
}

}  // namespace switch_on_voltage_on_host_test
