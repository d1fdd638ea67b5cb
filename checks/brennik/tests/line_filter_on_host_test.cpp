// Check 136 end to end: the line filter page against the real host on the emulator's ПВЗУ-М with
// its line filter between the HF generator and the HF multimeter, at a typed 100 kHz (variant 1,
// B 6 kHz, 600 Hz steps); the attenuation at F and the band edges worked by hand from the profile.
#include "BrennikOnHostSetup.h"

#include "PageProv132.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace line_filter_on_host_test {

using brennik::CPageProv132;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

class LineFilterOnHost : public BrennikOnHost {
protected:
    void SetUp() override { RunFaster(20); }
    static double Number(const std::string& text) { return std::atof(text.c_str()); }
};

// The filter passes 0.47 of the 10 V between 98.2 and 101.8 kHz: A0 = 20·lg(10 / 9.4) = 0.537 dB.
// Its 3 dB points lie on the sweep's points 97.6 and 102.4 kHz (F ∓ 4 steps), the points around
// them 3.85 dB and 0 dB above A0, so the meters' rounding moves the edges by well under 10 Hz:
// f 4.800 kHz, F0ср √(97.6·102.4) = 99.971 kHz.
TEST_F(LineFilterOnHost, TheBandIsTheProfilesThreeDecibelPoints)
{
    StartOn("COM3336");
    ASSERT_TRUE(Select("Линейный фильтр"));
    RunFromTree(136, [&](plat::CPropertySheet& sheet) {
        auto* page = ShowPage<CPageProv132>(sheet);
        ASSERT_NE(page, nullptr);
        page->SetDlgItemText(kIds.Cell(0), QStringLiteral("100"));
        page->OnKillFocusFrequency();
        ASSERT_TRUE(PlayToEnd(*page));
        EXPECT_EQ(page->m_graph.GetCountPoints(), 27) << "F, 13 points up and 13 down";
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check136_done.png"));
    });
    const std::vector<std::string> cells = Cells(6);
    ASSERT_GE(cells.size(), 8u);
    EXPECT_EQ(cells[1], "60.5...120.0");
    EXPECT_EQ(cells[5], "4.0...6.0");
    EXPECT_NEAR(Number(cells[7]), 20.0 * std::log10(10.0 / 9.4), 0.02) << cells[7];
    EXPECT_NEAR(Number(cells[2]), 97.600, 0.01) << cells[2];
    EXPECT_NEAR(Number(cells[3]), 102.400, 0.01) << cells[3];
    EXPECT_NEAR(Number(cells[4]), 4.800, 0.02) << cells[4];
    EXPECT_NEAR(Number(cells[6]), std::sqrt(Number(cells[2]) * Number(cells[3])), 0.001) << cells[6];
    EXPECT_TRUE(RunUntil([&] { return ShowsAfter(ShownPage(), "F0ср, кГц", cells[6]); }))
        << "the protocol's page shows the band: " << ShownPage();
    EXPECT_TRUE(RunUntil([&] { return SourceLevel(CWiring::hfGen) == 0.0; })) << "the generator is off";
    EXPECT_FALSE(Pribor().m_HMult.m_bScan[0].Get()) << "the HF multimeter's voltmeter is off";
    for (const std::string& shown : Boxes())
        EXPECT_EQ(shown, "CCheckSheet") << "no message box";
}

}  // namespace line_filter_on_host_test
