// The checks Sabrintel's tree does not offer, opened by their numbers against the real host on
// the emulator's АКА-32 transmitter. Worked by hand from aka32-tx.txt:
// - 137: the line filter's input impedance, on log f between the profile's points (96 kHz 50 Ω,
//   98 kHz 60 Ω, 100 kHz 68 Ω, 102 kHz 76 Ω, 104 kHz 83 Ω, 106 kHz 94 Ω, 110 kHz 122 Ω): at 97 kHz
//   50 + 10·ln(97/96)/ln(98/96) = 55.026 Ω, at 101 kHz 72.020 Ω, at 103 kHz 79.517 Ω, at 107 kHz
//   94 + 28·ln(107/106)/ln(110/106) = 101.098 Ω.
// - 146-148: the filter sections, as the table of AkaOffTreeOnHost.h gives them.
// - 145: the carrier board's points, 103.0 mV at 108 000 Hz (3-4) and 97.0 mV at 208 000 Hz (6-7).
#include "SabrintelOnHostSetup.h"

#include "AkaOffTreeOnHost.h"

#include <gtest/gtest.h>

namespace off_tree_checks_on_host_test {

using OffTreeOnHost = akatest::AkaOffTreeOnHost<SabrintelProgram>;

TEST_F(OffTreeOnHost, InputResistanceRowsAreTheProfilesImpedance)
{
    StartOn("COM2371");
    ExpectInputResistanceRows(10,
                              {{"97", "2.0", 55.026}, {"101", "2.5", 72.020}, {"103", "2.0", 79.517}, {"107", "1.5", 101.098}},
                              "sabrintel_sheet_137_run.png");
}

TEST_F(OffTreeOnHost, CarrierFrequenciesAreTheBoardsTestPoints)
{
    StartOn("COM2451");
    ExpectCarrierPoints({{"108000", "103.0", "108000"}, {"208000", "97.0", "208000"}}, "sabrintel_sheet_145_run.png");
}

// Фкан, Фвх and ПФВЧ-1 between the HF generator and the selective voltmeter (the table of
// AkaOffTreeOnHost.h).
TEST_F(OffTreeOnHost, FilterResponsesAreTheProfilesSections)
{
    ExpectFilters("COM2461", "sabrintel_sheet_");
}

}  // namespace off_tree_checks_on_host_test
