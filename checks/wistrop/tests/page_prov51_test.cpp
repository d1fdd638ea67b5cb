// The line filter page on the recording frame: the sweep across f0 ± 10 kHz with a hundredth of
// f0 as its step, a tenth of it past the voltage's minimum, f0 itself measured once, the tuning
// frequency and the voltage at f0 judged, the set-up locked while running, and a low f0 whose
// points outrun the cells.
#include "FilterSweepTestKit.h"
#include "PageProv51.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <functional>

namespace page_prov51_test {

using pagetest::Sent;
using wistrop::CPageProv51;

class LineFilterPage : public FilterSweepTest<CPageProv51> {
protected:
    TickedPage<CPageProv51>& OpenOn(const std::string& header, std::function<double(double)> volts)
    {
        return FilterSweepTest::OpenOn(header, std::move(volts), 4);
    }
    static std::vector<double> KeptFrequencies(const CPageProv51& page)
    {
        return FilterSweepTest::KeptFrequencies(page, 5, CPageProv51::kLevelCell);
    }

    double m_dNotch = 0.0, m_dDepth = 0.0;
};

// A notch at 81.5 kHz behind a filter of 80 kHz: coarse steps of 800 Hz from 70 kHz, 80 kHz
// itself in place of 80.4 kHz, the rise at 82.4 kHz sends it back to 80.8 kHz by 80 Hz up to
// 83.2 kHz, then 800 Hz again to 89.68 kHz.
TEST_F(LineFilterPage, SweepRefinesPastTheMinimumAndLandsOnF0Once)
{
    auto& page = OpenOn("80", [](double f) { return 0.05 + std::fabs(f - 81500.0) / 10000.0; });
    EXPECT_EQ(page.m_strCell[4], "80000") << "the fresh protocol's T5 replaced by f0";
    EXPECT_EQ(Text(CPageProv51::IDC_START), "70000");
    EXPECT_EQ(Text(CPageProv51::IDC_END), "90000");
    Click(CPageProv51::IDC_START_STOP);
    const long t2 = m_frame.m_setup.m_nTizm[2];
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFGEN, CMD_ON, t2},
                                                  {UM_HFGEN, CMD_SET_LEVEL_HF, 5000},
                                                  {UM_HFGEN, CMD_SET_FREQ_HF, 7000000},
                                                  {UM_HFMULT, CMD_ON, t2},
                                                  {UM_HFMULT, CMD_SET_RANGE_U, 4},
                                                  {UM_HFMULT, CMD_ON, PART_VOLTMETER}}));
    for (int id : {CPageProv51::IDC_START, CPageProv51::IDC_END, CPageProv51::IDC_LEVEL})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(page.m_strCell[CPageProv51::kLevelCell], "5.00");
    RunToEnd(page);

    const std::vector<double> kept = KeptFrequencies(page);
    ASSERT_EQ(kept.size(), 56u);
    EXPECT_EQ(kept[1] - kept[0], 800.0) << "a hundredth of f0";
    EXPECT_EQ(kept[13], 80000.0);
    EXPECT_EQ(kept[15], 81600.0);
    EXPECT_EQ(kept[16], 80800.0) << "two steps back from the rise at 82.4 kHz";
    EXPECT_EQ(kept[17] - kept[16], 80.0) << "a thousandth of f0";
    EXPECT_EQ(kept[46], 83200.0) << "the fine steps reach one coarse step past the rise";
    EXPECT_EQ(kept[47], 83280.0);
    EXPECT_EQ(kept.back(), 89680.0);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), 80000.0), 1);
    EXPECT_EQ(page.m_strCell[1], "81520.00");
    EXPECT_EQ(page.m_strCell[3], "в допуске");
    EXPECT_EQ(page.m_strCell[0], "0.20");
    EXPECT_EQ(page.m_strCell[2], "в допуске");
    EXPECT_EQ(page.m_strCell[CPageProv51::kLevelCell], "5.00");
    for (int id : {CPageProv51::IDC_START, CPageProv51::IDC_END, CPageProv51::IDC_LEVEL})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_HFGEN, CMD_OFF, CMD_OFF}));
    QCoreApplication::processEvents();  // the graph redraws on the next turn
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "wistrop_page_51.png"));
}

// The verdicts' edges: the voltage at f0 against a tenth of 5 V, the tuning frequency against
// f0/50 = 1600 Hz.
TEST_F(LineFilterPage, VerdictsAtTheirEdges)
{
    struct Case {
        double notch, depth;
        const char *tuning, *tuningVerdict, *atF0, *atF0Verdict;
    };
    const Case cases[] = {
        {81600.0, 0.5 - 0.16, "81600.00", "в допуске", "0.50", "в допуске"},
        {81680.0, 0.3, "81680.00", "не в допуске", "0.47", "в допуске"},
        {81600.0, 0.51 - 0.16, "81600.00", "в допуске", "0.51", "не в допуске"},
    };
    auto& page = OpenOn("80", [this](double f) { return m_dDepth + std::fabs(f - m_dNotch) / 10000.0; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notch);
        m_dNotch = c.notch;
        m_dDepth = c.depth;
        Click(CPageProv51::IDC_START_STOP);
        RunToEnd(page);
        EXPECT_EQ(page.m_strCell[1], c.tuning);
        EXPECT_EQ(page.m_strCell[3], c.tuningVerdict);
        EXPECT_EQ(page.m_strCell[0], c.atF0);
        EXPECT_EQ(page.m_strCell[2], c.atF0Verdict);
    }
}

// At 30 kHz the sweep makes more points than the cells hold: all are drawn, 72 kept, and the
// generator's level stays in the last cell.
TEST_F(LineFilterPage, LowF0DrawsMorePointsThanItKeeps)
{
    auto& page = OpenOn("30", [](double f) { return 0.05 + std::fabs(f - 31000.0) / 10000.0; });
    Click(CPageProv51::IDC_START_STOP);
    RunToEnd(page);
    EXPECT_EQ(KeptFrequencies(page).size(), 72u);
    EXPECT_GT(page.m_graph.GetCountPoints(), 72);
    EXPECT_EQ(page.m_strCell[CPageProv51::kLevelCell], "5.00");
    EXPECT_EQ(page.m_strCell.size(), 150u);
}

}  // namespace page_prov51_test
