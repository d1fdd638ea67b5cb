// The checks Tornwiske's tree does not offer, opened by their numbers against the real host on the
// emulator's АКА-16 transmitter. Worked by hand from aka16-tx.txt:
// - 137: the line filter's input impedance, on log f between the profile's points (96 kHz 47 Ω,
//   98 kHz 58 Ω, 100 kHz 66 Ω, 102 kHz 75 Ω, 104 kHz 84 Ω, 106 kHz 96 Ω, 110 kHz 128 Ω): at 97 kHz
//   47 + 11·ln(97/96)/ln(98/96) = 52.528 Ω, at 101 kHz 70.522 Ω, at 103 kHz 79.522 Ω, at 107 kHz
//   96 + 32·ln(107/106)/ln(110/106) = 104.112 Ω; an empty row is passed over.
// - 146-148: the filter sections, as the table of AkaOffTreeOnHost.h gives them.
// - 145: the carrier board's points, 101.0 mV at 108 000 Hz (3-4) and 99.0 mV at 208 000 Hz (6-7).
#include "TornwiskeOnHostSetup.h"

#include "AkaOffTreeOnHost.h"

#include <gtest/gtest.h>

namespace off_tree_checks_on_host_test {

using OffTreeOnHost = akatest::AkaOffTreeOnHost<TornwiskeProgram>;

TEST_F(OffTreeOnHost, InputResistanceRowsAreTheProfilesImpedance)
{
    StartOn("COM1371");
    ExpectInputResistanceRows(10,
                              {{"97", "2.0", 52.528},
                               {"100", "2.0", 66.0},
                               {"101", "2.5", 70.522},
                               {"", "", -1.0},
                               {"103", "2.0", 79.522},
                               {"107", "1.5", 104.112}},
                              "tornwiske_sheet_137_run.png");
}

TEST_F(OffTreeOnHost, CarrierFrequenciesAreTheBoardsTestPoints)
{
    StartOn("COM1451");
    ExpectCarrierPoints({{"108000", "101.0", "108000"}, {"208000", "99.0", "208000"}}, "tornwiske_sheet_145_run.png");
}

// Фкан, Фвх and ПФВЧ-1 between the HF generator and the selective voltmeter (the table of
// AkaOffTreeOnHost.h).
TEST_F(OffTreeOnHost, FilterResponsesAreTheProfilesSections)
{
    ExpectFilters("COM1461", "tornwiske_sheet_");
}

}  // namespace off_tree_checks_on_host_test
