// Check 138 end to end: Tornwiske against the real host on the emulator's АКА-16 transmitter,
// fifty times as fast as real time. The band edge 100 kHz of the header gives the test
// frequency 102 kHz and the sweep 96–108 kHz by 600 Hz; the profile's line filter passes
// U1 / U2 = 0.25 at 102 kHz, so with R1 = R2 = 75 Ω the attenuation there is 20·lg 2. Worked by
// hand from the profile's points (on log f): the 3 dB line 9.021 dB crosses between 99.6 and
// 100.2 kHz at 99.800 kHz and between 103.8 and 104.4 kHz at 104.195 kHz: a width of 4.394 kHz
// about 101.974 kHz.
#include "TornwiskeOnHostSetup.h"

#include "AkaPageProv82.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace line_filter_on_host_test {

using aka::CPageProv82;

class LineFilterOnHost : public TornwiskeOnHost {
protected:
    void SetUp() override { RunFaster(50); }
};

TEST_F(LineFilterOnHost, TheBandIsTheProfilesFilter)
{
    StartOn("COM138", [](ProtocolData& table) { SetProtocolValue(table, 2, 1, "100"); });
    RunFromTree(138, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<CPageProv82*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        EXPECT_EQ(page->m_strCell[0], "102");
        page->SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page->IsRunning());
        ASSERT_TRUE(RunUntil([&] { return !page->IsRunning(); }, 120000));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_138_run.png"));
    });
    // The meters show their readings to the last digit of their ranges: 0.003 dB, 2 Hz.
    const struct {
        int cell;
        double value, within;
    } results[] = {{7, 6.021, 0.003}, {2, 99.800, 0.002}, {3, 104.195, 0.002}, {4, 4.394, 0.002}, {6, 101.974, 0.002}};
    for (const auto& r : results)
        EXPECT_NEAR(std::atof(Cell(8, r.cell).c_str()), r.value, r.within) << r.cell;
    EXPECT_EQ(Cell(8, 1), "60.5...120.0");
    EXPECT_EQ(Cell(8, 5), "4.0...6.0");
    EXPECT_EQ(Cell(8, 8), "96000.000") << "the first point";
    EXPECT_EQ(Cell(8, 48), "108000.000") << "the 21st point";
    EXPECT_EQ(Cell(8, 50), "-9999");
}

// Stopped after three points, below the test frequency: no attenuation there, so no band.
TEST_F(LineFilterOnHost, AStopBeforeTheTestFrequencyFindsNoBand)
{
    StartOn("COM139", [](ProtocolData& table) { SetProtocolValue(table, 2, 1, "100"); });
    RunFromTree(138, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<CPageProv82*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        page->SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page->IsRunning());
        EXPECT_EQ(page->m_strCell[12], "-9999") << "the kept points reset at Start";
        ASSERT_TRUE(RunUntil([&] { return page->m_strCell[12] != "-9999"; }));
        page->SendCommand(CPageProv::IDC_START_STOP);
        EXPECT_FALSE(page->IsRunning());
    });
    for (int cell : {2, 3, 4, 6, 7})
        EXPECT_EQ(Cell(8, cell), "не изм.") << cell;
    EXPECT_EQ(Cell(8, 12), "97200.000");
    EXPECT_EQ(Cell(8, 14), "-9999");
}

}  // namespace line_filter_on_host_test
