// The checks Pelmirast's tree does not offer, opened by their numbers against the real host on the
// emulator's АКА-16 receiver. Worked by hand from aka16-rx.txt:
// - 137: the line filter's input impedance at the profile's own points, 96 to 106 kHz a kilohertz
//   apart (38.2 Ω to 97.5 Ω); the receivers check all eleven rows, so all are filled.
// - 146-148: the filter sections, as the table of AkaOffTreeOnHost.h gives them.
#include "PelmirastOnHostSetup.h"

#include "AkaOffTreeOnHost.h"

#include <gtest/gtest.h>

namespace off_tree_checks_on_host_test {

using OffTreeOnHost = akatest::AkaOffTreeOnHost<PelmirastProgram>;

TEST_F(OffTreeOnHost, InputResistanceRowsAreTheProfilesImpedance)
{
    StartOn("COM3371");
    ExpectInputResistanceRows(11,
                              {{"96", "2.0", 38.2},
                               {"97", "2.0", 44.6},
                               {"98", "2.0", 51.0},
                               {"99", "2.5", 56.3},
                               {"100", "2.0", 61.8},
                               {"101", "2.0", 68.4},
                               {"102", "2.0", 74.9},
                               {"103", "1.5", 80.1},
                               {"104", "2.0", 85.7},
                               {"105", "2.0", 89.2},
                               {"106", "2.0", 97.5}},
                              "pelmirast_sheet_137_run.png");
}

// Фкан, Фвх and ПФВЧ-1 between the HF generator and the selective voltmeter.
TEST_F(OffTreeOnHost, FilterResponsesAreTheProfilesSections)
{
    ExpectFilters("COM3461", "pelmirast_sheet_");
}

}  // namespace off_tree_checks_on_host_test
