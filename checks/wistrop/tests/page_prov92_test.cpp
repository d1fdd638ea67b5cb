// The receiver filter page on the recording frame: the sweep in twentieths of f0 ± 4 kHz, its
// refinement past the peak, the band 3 dB below the peak with its norms by year and f0, the
// outputs at f0 ± 3 kHz against 1 % of the output at f0, and the curve drawn again on reopening.
#include "FilterSweepTestKit.h"
#include "PageProv92.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace page_prov92_test {

using pagetest::Sent;
using wistrop::CPageProv92;

class FilterPage : public FilterSweepTest<CPageProv92> {
protected:
    // A set made in `year`.
    TickedPage<CPageProv92>& OpenOn(const std::string& header, const std::string& year,
                                    std::function<double(double)> volts)
    {
        SetProtocolValue(m_table, 2, 8, year);
        return FilterSweepTest::OpenOn(header, std::move(volts), 3);
    }
    static std::vector<double> KeptFrequencies(const CPageProv92& page)
    {
        return FilterSweepTest::KeptFrequencies(page, 14, CPageProv92::kCells);
    }
    static double Number(const CPageProv92& page, int cell) { return std::atof(page.m_strCell[size_t(cell)].c_str()); }
};

TEST(FilterNorms, WidthByYearAndCentreByF0)
{
    const struct {
        int year;
        double f0, width;
        bool passes;
    } widths[] = {
        {1994, 80000, 3000, true}, {1994, 80000, 3001, false}, {1994, 80000, 2500, true}, {1994, 80000, 2499, false},
        {0, 80000, 3000, true},    {1995, 80000, 1600, true},  {1995, 80000, 1601, false}, {2003, 80000, 1299, false},
        {1990, 120000, 4200, true}, {1990, 120000, 2999, false}, {1995, 120000, 1920, true}, {1995, 120000, 1921, false},
    };
    for (const auto& w : widths)
        EXPECT_EQ(CPageProv92::WidthInTolerance(w.year, w.f0, w.width), w.passes) << w.year << " " << w.f0 << " " << w.width;
    const struct {
        double f0, offset;
        bool passes;
    } centres[] = {{100000, 500, true}, {100000, 500.01, false}, {100001, 500.005, true}, {100001, 500.006, false}};
    for (const auto& c : centres)
        EXPECT_EQ(CPageProv92::CentreInTolerance(c.f0, c.offset), c.passes) << c.f0 << " " << c.offset;
}

// A fresh protocol draws nothing; at 80 kHz a flat response never refines: 22 points from
// 76 kHz to 84.4 kHz by 400 Hz.
TEST_F(FilterPage, FlatResponseRecordsTwentyTwoPoints)
{
    auto& page = OpenOn("80", "1990", [](double) { return 0.5; });
    EXPECT_EQ(page.m_graph.GetCountPoints(), 0) << "T15… read as 0 are no points";
    EXPECT_EQ(page.m_strCell[13], "80000");
    EXPECT_EQ(Text(CPageProv92::IDC_START), "76000");
    EXPECT_EQ(Text(CPageProv92::IDC_END), "84000");
    Click(CPageProv92::IDC_START_STOP);
    const long t2 = m_frame.m_setup.m_nTizm[2];
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFGEN, CMD_ON, t2},
                                                  {UM_HFGEN, CMD_SET_FREQ_HF, 7600000},
                                                  {UM_HFGEN, CMD_SET_LEVEL_HF, 1000},
                                                  {UM_HFMULT, CMD_ON, t2},
                                                  {UM_HFMULT, CMD_SET_RANGE_U, 3},
                                                  {UM_HFMULT, CMD_ON, PART_VOLTMETER}}));
    page.Tick();
    EXPECT_EQ(m_frame.Take().front(), (Sent{UM_HFMULT, CMD_READ_U, -9999})) << "no reading older than the last";
    RunToEnd(page);
    const std::vector<double> kept = KeptFrequencies(page);
    ASSERT_EQ(kept.size(), 22u);
    EXPECT_EQ(kept.front(), 76000.0);
    EXPECT_EQ(kept.back(), 84400.0);
    EXPECT_EQ(page.m_strCell[0], "0.500");
    EXPECT_EQ(page.m_strCell[1], "76000.00") << "the first of equal peaks";
}

// A steep band of about 1380 Hz round 80 kHz for a set of 2000: armed by the rise, the fall at
// 80.8 kHz sends the sweep back to 79.4 kHz by 40 Hz up to 81.2 kHz; the band passes, the
// outputs at 77.2 and 82.84 kHz are below 1 % of the output at f0.
TEST_F(FilterPage, SteepBandIsRefinedAndJudged)
{
    const auto response = [](double f) { return 1.0 / (1.0 + std::pow((f - 80000.0) / 800.0, 6)); };
    auto& page = OpenOn("80", "2000", response);
    Click(CPageProv92::IDC_START_STOP);
    RunToEnd(page);
    const std::vector<double> kept = KeptFrequencies(page);
    ASSERT_GE(kept.size(), 13u);
    EXPECT_EQ(kept[11], 80400.0);
    EXPECT_EQ(kept[12], 79400.0) << "3.5 steps back from the fall";
    EXPECT_EQ(kept[13] - kept[12], 40.0);
    EXPECT_EQ(page.m_strCell[1], "80000.00");
    const double halfWidth = 800.0 * std::pow(std::sqrt(2.0) - 1.0, 1.0 / 6.0);
    EXPECT_NEAR(Number(page, 2), 80000.0 - halfWidth, 15.0);
    EXPECT_NEAR(Number(page, 3), 80000.0 + halfWidth, 15.0);
    EXPECT_NEAR(Number(page, 4), 2 * halfWidth, 20.0);
    EXPECT_EQ(page.m_strCell[5], "в допуске");
    EXPECT_LT(Number(page, 7), 15.0);
    EXPECT_EQ(page.m_strCell[8], "в допуске");
    EXPECT_EQ(page.m_strCell[9], "0.0005");
    EXPECT_EQ(page.m_strCell[10], "в допуске");
    EXPECT_EQ(page.m_strCell[11], "0.0005");
    EXPECT_EQ(page.m_strCell[12], "в допуске");
    QCoreApplication::processEvents();  // the graph redraws on the next turn
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "wistrop_page_92.png"));

    // Opened again on the kept cells, the page draws the curve it measured.
    const std::vector<std::string> cells = page.m_strCell;
    plat::CPropertySheet sheet{"Проверка", &m_frame};
    auto reopened = std::make_unique<TickedPage<CPageProv92>>(&m_frame.m_host);
    reopened->Attach({m_frame.m_host, m_view});
    reopened->m_strCell = cells;
    sheet.AddPage(reopened.get());
    ASSERT_TRUE(sheet.CreateModeless("#32770"));
    CPageProv92& shown = *reopened;
    EXPECT_EQ(shown.m_graph.GetCountPoints(), int(kept.size()));
}

// A wide band of an old set: the outputs 3 kHz off are well above 1 % of the output at f0.
TEST_F(FilterPage, WideBandFailsTheDetunedOutputs)
{
    auto& page = OpenOn("80", "1990", [](double f) { return 1.0 / std::sqrt(1.0 + std::pow((f - 80000.0) / 750.0, 2)); });
    Click(CPageProv92::IDC_START_STOP);
    RunToEnd(page);
    EXPECT_EQ(page.m_strCell[9], "0.2587") << "77.2 kHz, the last point from f0 before 77 kHz";
    EXPECT_EQ(page.m_strCell[10], "не в допуске");
    EXPECT_EQ(page.m_strCell[11], "0.2553") << "82.84 kHz";
    EXPECT_EQ(page.m_strCell[12], "не в допуске");
    EXPECT_EQ(page.m_strCell[5], "не в допуске") << "about 1500 Hz is narrow for a set made before 1995";
}

}  // namespace page_prov92_test
