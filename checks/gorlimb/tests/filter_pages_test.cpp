// Gorlimb's filter pages of checks 146-148 in their sheets on a recording frame: Start clearing
// the results, the voltmeter's automatic ranging, a reading without a value read again up to ten
// times, the input filter's stop-band rows outside the instrument's band, its 2 V from the first
// stop-band point, the refused start and the ПФВЧ-1 sweep by Fрабн with its limit.
#include "FilterSheetTest.h"
#include "GorlimbChecks.h"
#include "GorlimbProfile.h"
#include "PageProv162.h"
#include "PageProv172.h"
#include "PageProv182.h"

#include <QComboBox>

#include <cmath>

namespace gorlimb_filter_pages_test {

using gorlimb::CPageProv162;
using gorlimb::CPageProv172;
using gorlimb::CPageProv182;
using pagetest::FilterResponse;
using pagetest::Sent;

template <class Page>
class GorlimbFilter : public pagetest::FilterSheetTest<Page> {
protected:
    GorlimbFilter()
        : pagetest::FilterSheetTest<Page>(gorlimb::GorlimbCheckTable(), gorlimb::GorlimbProfile(),
                                          CCheckPageIds::SecondLine())
    {
    }
};

using ChannelFilter = GorlimbFilter<CPageProv162>;

// "108" puts the six points; Start clears their results; 1.5 V at 3 V is 0.00 dB, inside the
// norms of points 3 and 4 only; the voltmeter's range follows the reading up, the point read
// again after each change. In a second run ten readings without a value at point 2 leave it
// "не изм.", unjudged: its red of the first run goes with the value.
TEST_F(ChannelFilter, SixPointsRangedAutomaticallyAndReadAgain)
{
    CPageProv162& page = Open(146, {"T1", "T2", "T3", "T4", "T5", "T6", "1.00", "1.00", "1.00", "1.00", "1.00", "1.00"});
    dynamic_cast<QComboBox*>(page.GetDlgItem(CPageProv162::IDC_CARRIER))->setCurrentIndex(1);
    EXPECT_EQ(Cells(0, 6), (std::vector<std::string>{"103.7", "104.0", "104.7", "107.7", "108.0", "108.9"}));
    int misses = 10;
    selv = [&](double, double f) { return f == 104000 && misses++ < 10 ? -1.0 : 1.5; };
    const struct {
        std::vector<std::string> cells;
        std::vector<bool> red;
    } runs[] = {
        {std::vector<std::string>(6, "0.00"), {true, true, false, false, true, true}},
        {{"0.00", "не изм.", "0.00", "0.00", "0.00", "0.00"}, {true, false, false, false, true, true}},
    };
    for (const auto& run : runs) {
        Start();
        EXPECT_EQ(Cells(6, 12), std::vector<std::string>(6, "не изм."));
        RunToEnd();
        EXPECT_FALSE(page.IsRunning());
        EXPECT_EQ(Cells(6, 12), run.cells);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(IsRed(6 + i), run.red[size_t(i)]) << i;
        misses = 0;
    }
    // From the 10 mV range of point 1 up to 10 V: 1.5 V is above 1.3 times 10 mV, 100 mV, 1 V.
    const std::vector<plat::LPARAM> ranges = Values(m_frame.Take(), UM_SELV, CMD_SET_RANGE_U);
    ASSERT_GE(ranges.size(), 3u);
    EXPECT_EQ(std::vector<plat::LPARAM>(ranges.begin(), ranges.begin() + 3), (std::vector<plat::LPARAM>{2, 3, 4}));
    EXPECT_EQ(page.m_graph.GetCountPoints(), 5);
}

// The six stored points are drawn again once all are measured, the stored carrier at the top of
// the combo's list.
TEST_F(ChannelFilter, ReopeningDrawsTheStoredPointsAndListsTheCarrier)
{
    CPageProv162& page = Open(146, {"103.7", "104.0", "104.7", "107.7", "108.0", "108.9", "60.00", "20.00", "1.90",
                                    "0.00", "14.00", "60.00"});
    EXPECT_EQ(page.m_graph.GetCountPoints(), 6);
    EXPECT_DOUBLE_EQ(page.m_graph.GetMinX(), 103700.0);
    EXPECT_DOUBLE_EQ(page.m_graph.GetMaxX(), 108900.0);
    const auto* combo = dynamic_cast<QComboBox*>(page.GetDlgItem(CPageProv162::IDC_CARRIER));
    EXPECT_EQ(combo->itemText(0), "108.0");
    EXPECT_EQ(combo->currentText(), "108.0");
    EXPECT_TRUE(Picture("gorlimb_page_162_reopened.png"));
}

using InputFilter = GorlimbFilter<CPageProv172>;

// Фвх 1 dB at the band's centre and 1 dB more each 3 kHz off it: the sweep runs 90-120 kHz in
// 3 kHz steps, and the points 9 kHz off, exactly 3 dB above the least, are the edges. With the
// band at 100-110 kHz the lower stop-band rows lie below the instrument's band: "-----", not
// measured, the upper ones at 5 V; at 300-320 kHz all four are measured at 2 V.
TEST_F(InputFilter, TheSweepTheEdgesAndTheStopBandRows)
{
    const struct {
        const char *low, *high;
        double centre;
        std::vector<std::string> cells;
        std::vector<plat::LPARAM> stopBandLevels;
    } cases[] = {
        {"100", "110", 105000,
         {"-----", "-----", "96.0", "105.0", "114.0", "214.0", "322.0", "-----", "-----", "4.0", "1.0", "4.0", "37.3",
          "73.3"},
         {5000, 5000}},
        {"300", "320", 310000,
         {"93.0", "201.0", "301.0", "310.0", "319.0", "419.0", "527.0", "73.3", "37.3", "4.0", "1.0", "4.0", "37.3",
          "73.3"},
         {2000, 2000, 2000, 2000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.low);
        Band(c.low, c.high);
        CPageProv172& page = Open(147);
        EXPECT_EQ(page.GetDlgItemText(CBandFilterPage::IDC_WORK_LOW).toStdString(), c.low);
        selv = FilterResponse([&](double f) { return 1.0 + std::fabs(f - c.centre) / 3000.0; });
        Start();
        EXPECT_EQ(Cells(0, 14), std::vector<std::string>(14, "не изм."));
        RunToEnd();
        EXPECT_FALSE(page.IsRunning());
        const std::vector<Sent> sent = m_frame.Take();
        const std::vector<double> tuned = Tuned(sent);
        ASSERT_GE(tuned.size(), 11u);
        std::vector<double> sweep;
        for (int k : {0, -1, -2, -3, -4, -5, 1, 2, 3, 4, 5})
            sweep.push_back(c.centre + 3000.0 * k);
        EXPECT_EQ(std::vector<double>(tuned.begin(), tuned.begin() + 11), sweep);
        const std::vector<plat::LPARAM> levels = Values(sent, UM_HFGEN, CMD_SET_LEVEL_HF);
        EXPECT_EQ(std::vector<plat::LPARAM>(levels.begin() + 11, levels.end()), c.stopBandLevels);
        EXPECT_EQ(Cells(0, 14), c.cells);
        EXPECT_EQ(page.m_graph.GetCountPoints(), 11);
    }
    EXPECT_TRUE(Picture("gorlimb_page_172_after_run.png"));
}

// A band outside the instrument's or upside down: the message, nothing switched on.
TEST_F(InputFilter, AWrongBandRefusesTheStart)
{
    CPageProv172& page = Open(147);
    for (const auto& [low, high] : {std::pair{"20", "30"}, std::pair{"110", "100"}}) {
        SCOPED_TRACE(low);
        page.SetDlgItemText(CBandFilterPage::IDC_WORK_LOW, low);
        page.SetDlgItemText(CBandFilterPage::IDC_WORK_HIGH, high);
        m_answerer.Answer(plat::IDOK, "Условия проверки заданы не верно !!!");
        Start();
        EXPECT_FALSE(page.IsRunning());
        EXPECT_TRUE(m_frame.Take().empty());
    }
}

using HfBandFilter = GorlimbFilter<CPageProv182>;

// Fрабн 180 kHz: 1.5 kHz steps over ±7.5 kHz, the pass band's limit "4.5" (4.4 dB passes, 4.6
// fails); the last stop-band point, above the instrument's band at 600 kHz, is told and passed
// over.
TEST_F(HfBandFilter, TheSweepByTheLowerWorkingFrequency)
{
    Band("180", "190");
    CPageProv182& page = Open(148);
    selv = FilterResponse([](double f) { return 1.0 + std::fabs(f - 180000.0) / 1500.0; });
    Start();
    RunToEnd();
    const std::vector<double> tuned = Tuned(m_frame.Take());
    ASSERT_GE(tuned.size(), 11u);
    EXPECT_EQ(std::vector<double>(tuned.begin(), tuned.begin() + 11),
              (std::vector<double>{180000, 178500, 177000, 175500, 174000, 172500, 181500, 183000, 184500, 186000,
                                   187500}));
    EXPECT_EQ(Cells(2, 5), (std::vector<std::string>{"175.5", "180.0", "184.5"}));
    EXPECT_EQ(page.m_strCell[14], "4.5");
    for (const auto& [value, pass] : {std::pair{4.4, true}, std::pair{4.6, false}}) {
        page.CheckNorm(10, value);
        EXPECT_EQ(page.NormFlag(10), pass) << value;
    }
    EXPECT_TRUE(Picture("gorlimb_page_182_after_run.png"));

    Band("600", "610");
    CPageProv182& high = Open(148);
    selv = FilterResponse([](double f) { return 1.0 + std::fabs(f - 600000.0) / 4000.0; });
    m_answerer.Answer(plat::IDOK, "Выдаваемая частота (636 кГц) вышла за границы разрешённого диаппазона 24...630 кГц");
    Start();
    RunToEnd();
    EXPECT_FALSE(high.IsRunning());
    EXPECT_EQ(Cells(4, 7), (std::vector<std::string>{"612.0", "624.0", "636.0"}));
    EXPECT_EQ(high.m_strCell[12], "7.0");
    EXPECT_EQ(high.m_strCell[13], "не изм.");
}

}  // namespace gorlimb_filter_pages_test
