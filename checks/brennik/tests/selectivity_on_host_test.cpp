// Check 144 end to end: the selectivity page against the real host on the emulator's ПВЗУ-М,
// whose receiver gives 2 V at the header's 100 kHz, 0.02 V 3 kHz above and 0.2 V 3 kHz below at
// 1 V in; afterwards the generator and the LF multimeter are off.
#include "BrennikOnHostSetup.h"

#include "PageProv112.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace selectivity_on_host_test {

using brennik::CPageProv112;

class SelectivityOnHost : public BrennikOnHost {
protected:
    void SetUp() override { RunFaster(20); }
};

TEST_F(SelectivityOnHost, TheThreeOutputsAndTheirAttenuations)
{
    StartOn("COM3144");
    RunCheck<CPageProv112>(144, [&](CPageProv112& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.m_strCell[0], "100.000") << "the header's receiving frequency";
        page.SetDlgItemText(1006, "1");
        ASSERT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_selectivity_on_host.png"));
    });
    const std::vector<std::string> cells = Cells(14);
    const double expected[] = {2.0, 0.02, 40.0, 0.2, 20.0};
    const double tolerance[] = {0.01, 0.001, 0.5, 0.002, 0.1};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(std::atof(cells[i + 1].c_str()), expected[i], tolerance[i]) << "cell " << i + 1 << ": " << cells[i + 1];
    EXPECT_EQ(cells[6], "1");
    EXPECT_FALSE(Pribor().m_LMult.m_bScan[0].Get()) << "the LF multimeter's voltmeter is off";
    for (const std::string& shown : Boxes())
        EXPECT_EQ(shown, "CCheckSheet") << "no message box";
}

}  // namespace selectivity_on_host_test
