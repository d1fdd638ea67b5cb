// Check 140 of Morvane from its tree to its end against the real host on the emulator with the
// ПВЗ-90 profile (D1 picking up at 0.137 V, D2 at 0.188 V): the sensitivities are the HF
// multimeter's readings where the contacts picked up, their ratio and decibels in the protocol
// and on its page, and pictures of the sheet.
#include "Check140Run.h"

#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kSearchStep = 0.001;  // V, the page's step of the HF generator

TEST(MorvaneCheck140OnHost, RunsFromTheTreeToItsEndAndFindsBothSensitivities)
{
    setenv("ZEMIL_TIME_SCALE", "0.2", 0);
    Check140Run run;
    run.m_strRunningPicture = "morvane_check140_running.png";
    run.m_strDonePicture = "morvane_check140_done.png";
    const Check140Result result = run.Run("COM64");
    unsetenv("ZEMIL_TIME_SCALE");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.cells.size(), 5u);
    EXPECT_EQ(result.boxes, std::vector<std::string>{"CCheckSheet"});  // no message box
    const double u1 = std::atof(result.cells[1].c_str());
    const double u2 = std::atof(result.cells[2].c_str());
    // The HF generator puts out the level asked for (its small-level look-up within 0.5 % above
    // it: 0.1377 V for 0.137), so a contact picks up at most the search's step above its trip
    // level and the reading, rounded to a millivolt, lies within that step.
    EXPECT_GE(u1, 0.137 - 1e-9);
    EXPECT_LE(u1, 0.137 + kSearchStep + 1e-9);
    EXPECT_GE(u2, 0.188 - 1e-9);
    EXPECT_LE(u2, 0.188 + kSearchStep + 1e-9);
    EXPECT_EQ(result.cells[3], plat::Format("%0.3f", u2 / u1));
    // The check's protocol page shows them.
    for (int i = 1; i < 5; ++i)
        EXPECT_NE(result.shownPage.find(result.cells[size_t(i)]), std::string::npos) << result.shownPage;
    EXPECT_EQ(result.cells[4], plat::Format("%0.3f", 20.0 * std::log10(u2 / u1)));
}

}  // namespace
