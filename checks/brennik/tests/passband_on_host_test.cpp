// Check 145 end to end: the pass band page against the real host on the emulator's ПВЗУ-М with
// its band filter's output on the HF multimeter; the edges are the profile's crossings of 0.7 of
// the output at the header's 100 kHz, worked by hand on the sweep's 150 Hz points.
#include "BrennikOnHostSetup.h"

#include "PageProv142.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace passband_on_host_test {

using brennik::CPageProv142;

class PassbandOnHost : public BrennikOnHost {
protected:
    void SetUp() override { RunFaster(20); }
};

// Above: 0.833 at 101.1 kHz and 0.583 at 101.25 kHz cross 0.7 at 101.18 kHz; below: 0.5 at
// 98.7 kHz and 0.75 at 98.85 kHz at 98.82 kHz.
TEST_F(PassbandOnHost, TheEdgesAreTheProfilesCrossings)
{
    StartOn("COM3145");
    ASSERT_TRUE(Select("Полоса пропускания"));
    RunCheck<CPageProv142>(145, [&](CPageProv142& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.m_strCell[0], "100.000") << "the header's receiving frequency";
        ASSERT_TRUE(PlayToEnd(page));
        EXPECT_EQ(page.m_graph.GetCountPoints(), 43);
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_passband_on_host.png"));
    });
    const std::vector<std::string> cells = Cells(15);
    EXPECT_NEAR(std::atof(cells[2].c_str()), 98.820, 0.005) << cells[2];
    EXPECT_NEAR(std::atof(cells[3].c_str()), 101.180, 0.005) << cells[3];
    EXPECT_NEAR(std::atof(cells[4].c_str()), 2.360, 0.01) << cells[4];
    EXPECT_NEAR(std::atof(cells[6].c_str()), 99.993, 0.005) << cells[6];
    EXPECT_EQ(cells[5], "1,3...2,2");
    EXPECT_FALSE(Pribor().m_HMult.m_bScan[0].Get()) << "the HF multimeter's voltmeter is off";
    for (const std::string& shown : Boxes())
        EXPECT_EQ(shown, "CCheckSheet") << "no message box";
}

}  // namespace passband_on_host_test
