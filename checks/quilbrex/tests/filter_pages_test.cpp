// The filter response pages over a recording frame with filters the tests describe by their
// attenuation against frequency: the channel filter's six points around carrier "88" with their
// ranges and norms, the input filter's sweep of 11 points, its 3 dB edges, centre and stop-band
// points, ПФВЧ-1's band values by the working frequency with the voltmeter's range stepped down,
// a filter without a pass band, and the norms' bounds.
#include "MeasurePageTestKit.h"
#include "PageProv162.h"
#include "PageProv172.h"
#include "PageProv182.h"

#include <QComboBox>

#include <cmath>

namespace filter_pages_test {

template <class Base>
class Page : public Base {
public:
    using Base::Base;
    using Base::m_nTimerId;
};

// The selective voltmeter behind a filter of attenuation A(f) dB, the page's reference being
// half the generator's level.
MeterResponse Filter(std::function<double(double)> attenuation)
{
    return [attenuation](double level, double f) { return level / 2.0 * std::pow(10.0, -attenuation(f) / 20.0); };
}

class FilterPagesTest : public MeasurePageTest {};

TEST_F(FilterPagesTest, ChannelFilterTestsSixPointsAroundCarrier88)
{
    Page<second_line::CPageProv162> page(&m_frame.m_host);
    Show(page);
    auto* combo = dynamic_cast<QComboBox*>(page.GetDlgItem(second_line::CPageProv162::IDC_CARRIER));
    ASSERT_NE(combo, nullptr);
    combo->setEditText("88");
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + 6),
              (std::vector<std::string>{"83.7", "84.0", "84.7", "87.7", "88.0", "88.9"}));
    EXPECT_EQ(page.m_dCarrier, 88000.0);
    const std::map<double, double> attenuations = {{83700, 60}, {84000, 12}, {84700, 4}, {87700, 6}, {88000, 20}, {88900, 80}};
    selv = Filter([&](double f) { return attenuations.at(f); });
    page.SendCommand(second_line::CPageProv162::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    RunToEnd(page);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(TunedFrequencies(m_frame.Take()), (std::vector<double>{83700, 84000, 84700, 87700, 88000, 88900}));
    EXPECT_EQ(m_selvRanges, (std::vector<int>{1, 3, 3, 3, 3, 1}));
    // 80 dB is kept at 70.
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin() + 6, page.m_strCell.end()),
              (std::vector<std::string>{"60.00", "12.00", "4.00", "6.00", "20.00", "70.00"}));
    const std::vector<bool> pass = {true, false, true, false, true, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(page.NormFlag(6 + i), pass[size_t(i)]) << i;
    EXPECT_EQ(page.m_graph.GetCountPoints(), 6);
    EXPECT_TRUE(Picture("quilbrex_page162_after_run.png"));
}

TEST_F(FilterPagesTest, InputFilterSweepsElevenPointsThenItsEdgesAndStopBand)
{
    Page<second_line::CPageProv172> page(&m_frame.m_host);
    page.m_strCell[14] = "400";
    page.m_strCell[15] = "440";
    Show(page);
    const double centre = 420000.0;
    // 1 dB at the centre, 1 dB more each 1.2 kHz: the edges lie 3.6 kHz from the centre; the stop
    // band from 40 dB 100 kHz away.
    selv = Filter([&](double f) {
        const double d = std::fabs(f - centre);
        return d < 20000 ? 1.0 + d / 1200.0 : 40.0 + (d - 100000.0) / 4000.0;
    });
    page.SendCommand(second_line::CPageProv172::IDC_START_STOP);
    RunToEnd(page);
    EXPECT_FALSE(page.IsRunning());
    std::vector<double> tuned = TunedFrequencies(m_frame.Take());
    EXPECT_EQ(tuned, (std::vector<double>{420000, 417000, 414000, 411000, 408000, 405000, 423000, 426000, 429000,
                                          432000, 435000, 316400, 208400, 523600, 631600}));
    EXPECT_EQ(page.m_graph.GetCountPoints(), 11);
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + 14),
              (std::vector<std::string>{"208.4", "316.4", "416.4", "420.0", "423.6", "523.6", "631.6", "67.9", "40.9",
                                        "4.0", "1.0", "4.0", "40.9", "67.9"}));
    for (int cell = 7; cell <= 13; ++cell)
        EXPECT_TRUE(page.NormFlag(cell)) << cell;
    EXPECT_TRUE(Picture("quilbrex_page172_after_run.png"));
}

TEST_F(FilterPagesTest, InputFilterWithoutAPassBandEndsAfterTheSweep)
{
    Page<second_line::CPageProv172> page(&m_frame.m_host);
    page.m_strCell[14] = "400";
    page.m_strCell[15] = "440";
    for (int cell = 0; cell < 14; ++cell)
        page.m_strCell[size_t(cell)] = "T" + std::to_string(cell + 1);
    Show(page);
    selv = Filter([](double) { return 30.0; });
    page.SendCommand(second_line::CPageProv172::IDC_START_STOP);
    RunToEnd(page);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(TunedFrequencies(m_frame.Take()).size(), 11u);
    for (int cell = 0; cell < 14; ++cell)
        EXPECT_EQ(page.m_strCell[size_t(cell)], "T" + std::to_string(cell + 1));
}

TEST_F(FilterPagesTest, HighPassFilterBandByTheWorkingFrequency)
{
    struct Case {
        const char* kHz;
        double offset1, offset2;
        const char* ripple;
        double step, span;
    };
    const Case cases[] = {
        {"32", 4000, 14000, "4.5", -1000, 6000},  {"160", 4000, 14000, "4.5", -1000, 6000},
        {"161", 5000, 14000, "4.5", -1500, 7500}, {"200", 5000, 14000, "4.5", -1500, 7500},
        {"201", 8000, 20000, "9", -3000, 12000},  {"400", 8000, 20000, "9", -3000, 12000},
        {"401", 12000, 24000, "9", -3000, 18000}, {"31", 12000, 24000, "9", -3000, 18000},
    };
    Page<second_line::CPageProv182> page(&m_frame.m_host);
    Show(page);
    for (const Case& c : cases) {
        page.SetDlgItemText(second_line::CPageProv182::IDC_WORK_LOW, c.kHz);
        const CFilterBand& band = page.WorkBand();
        EXPECT_EQ(band.dCentre, std::atof(c.kHz) * 1000.0) << c.kHz;
        EXPECT_EQ(band.dOffset1, c.offset1) << c.kHz;
        EXPECT_EQ(band.dOffset2, c.offset2) << c.kHz;
        EXPECT_EQ(band.dFreqStep, c.step) << c.kHz;
        EXPECT_EQ(band.dSpan, c.span) << c.kHz;
        EXPECT_EQ(page.m_strCell[14], c.ripple) << c.kHz;
        EXPECT_EQ(page.GetDlgItemText(second_line::CPageProv182::IDC_RIPPLE).toStdString(), c.ripple) << c.kHz;
    }
}

// Readings of 0.1 V and below take the voltmeter one range lower at the same frequency; the
// upward half starts on range 3 again; attenuations are not kept within 70 dB.
TEST_F(FilterPagesTest, HighPassFilterStepsTheRangeDownAndKeepsLargeAttenuations)
{
    Page<second_line::CPageProv182> page(&m_frame.m_host);
    page.m_strCell[15] = "150";
    page.m_strCell[16] = "160";
    Show(page);
    const double centre = 150000.0;
    selv = Filter([&](double f) { return 1.0 + std::fabs(f - centre) / 200.0; });
    page.SendCommand(second_line::CPageProv182::IDC_START_STOP);
    RunToEnd(page);
    EXPECT_FALSE(page.IsRunning());
    // At 2 V the reading is 1 V less the attenuation: from 20 dB (4 kHz from the centre) range 2;
    // the stop-band points on range 1.
    const std::vector<int> ranges = {3, 3, 3, 3, 3, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 1, 1, 1, 1};
    EXPECT_EQ(m_selvRanges, ranges);
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + 15),
              (std::vector<std::string>{"135.4", "145.4", "149.4", "150.0", "150.6", "154.6", "164.6", "74.0", "24.0",
                                        "4.0", "1.0", "4.0", "24.0", "74.0", "4.5"}));
    const std::map<int, bool> pass = {{7, true}, {8, false}, {9, true}, {10, true}, {11, true}, {12, false}, {13, true}};
    for (const auto& [cell, ok] : pass)
        EXPECT_EQ(page.NormFlag(cell), ok) << cell;
    EXPECT_TRUE(Picture("quilbrex_page182_after_run.png"));
}

TEST_F(FilterPagesTest, NormBoundsAreInclusive)
{
    Page<second_line::CPageProv172> input(&m_frame.m_host);
    Page<second_line::CPageProv182> highPass(&m_frame.m_host);
    struct Case {
        CFilterSweepPage* page;
        int cell;
        double value;
        bool pass;
    };
    highPass.m_strCell[14] = "4.5";
    const Case cases[] = {
        {&input, 9, 10.0, true},   {&input, 10, 10.01, false}, {&input, 7, 45.0, true},  {&input, 13, 44.9, false},
        {&input, 8, 35.0, true},   {&input, 12, 34.9, false},  {&highPass, 7, 47.0, true}, {&highPass, 8, 28.0, true},
        {&highPass, 11, 4.5, true}, {&highPass, 11, 4.6, false},
    };
    for (const Case& c : cases) {
        c.page->CheckNorm(c.cell, c.value);
        EXPECT_EQ(c.page->NormFlag(c.cell), c.pass) << c.cell << " " << c.value;
    }
    // Cells without a norm keep their flags.
    input.CheckNorm(3, 99.0);
    EXPECT_TRUE(input.NormFlag(3));
}

}  // namespace filter_pages_test
