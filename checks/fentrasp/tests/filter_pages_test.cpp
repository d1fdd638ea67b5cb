// Fentrasp's filter pages of checks 146-148 in their sheets on a recording frame: the channel
// filter's six points from the carrier with their ranges, limits and norms and the stored points
// drawn again; the ПФВЧ-1 sweep from Fрабн down and up with the generator set and the voltmeter
// retuned and auto-ranged at each point, its band rows by Fрабн, the refused start and the
// missing edges; the line filter's seven points on the HF multimeter with R1 by Fл.
#include "FentraspChecks.h"
#include "FentraspProfile.h"
#include "FilterSheetTest.h"
#include "PageProv162.h"
#include "PageProv171.h"
#include "PageProv182.h"

#include <QComboBox>

#include <map>

namespace filter_pages_test {

using pagetest::FilterResponse;
using pagetest::Sent;
using fentrasp::CPageProv162;
using fentrasp::CPageProv171;
using fentrasp::CPageProv182;

template <class Page>
class FilterSheetTest : public pagetest::FilterSheetTest<Page> {
protected:
    FilterSheetTest()
        : pagetest::FilterSheetTest<Page>(fentrasp::FentraspCheckTable(), fentrasp::FentraspProfile(),
                                          CCheckPageIds::Dastrel())
    {
    }
};

// A reading at the level for the attenuation (dB), the pages' reference being half the level.
double ReadingFor(double level, double attenuation) { return level / 2.0 * std::pow(10.0, -attenuation / 20.0); }

using ChannelFilter = FilterSheetTest<CPageProv162>;

// "108" puts the six points; each is measured on its range at 3 V, 0.15 V reads 20.00 dB, 3 V
// (below 0 dB) 0.00 and 0 V the 70 dB limit; the generator and the voltmeter are off after.
TEST_F(ChannelFilter, TheCarriersSixPointsEachOnItsRange)
{
    CPageProv162& page = Open(146);
    auto* combo = dynamic_cast<QComboBox*>(page.GetDlgItem(CPageProv162::IDC_CARRIER));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    EXPECT_EQ(Cells(0, 6), (std::vector<std::string>{"103.7", "104.0", "104.7", "107.7", "108.0", "108.9"}));
    const std::map<double, double> volts = {{103700, ReadingFor(3.0, 60.0)}, {104000, 0.15}, {104700, 3.0},
                                            {107700, 0.75}, {108000, 0.0}, {108900, ReadingFor(3.0, 56.0)}};
    selv = [&](double, double f) { return volts.at(f); };
    Start();
    ASSERT_TRUE(page.IsRunning());
    const std::vector<Sent> started = m_frame.Take();
    ASSERT_GE(started.size(), 4u);
    EXPECT_EQ(std::vector<Sent>(started.begin(), started.begin() + 3),
              (std::vector<Sent>{{UM_HFGEN, CMD_ON, 2344}, {UM_HFGEN, CMD_SET_FREQ_HF, 10370000},
                                 {UM_HFGEN, CMD_SET_LEVEL_HF, 3000}}));
    RunToEnd();
    EXPECT_FALSE(page.IsRunning());
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_EQ(Tuned(sent), (std::vector<double>{104000, 104700, 107700, 108000, 108900}));
    EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 1);
    EXPECT_EQ(Cells(6, 12), (std::vector<std::string>{"60.00", "20.00", "0.00", "6.02", "70.00", "56.00"}));
    const std::vector<bool> red = {false, false, false, true, false, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(IsRed(6 + i), red[size_t(i)]) << i;
    EXPECT_EQ(page.m_graph.GetCountPoints(), 6);
    EXPECT_EQ(std::vector<Sent>(sent.end() - 2, sent.end()),
              (std::vector<Sent>{{UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_SELV, CMD_OFF, CMD_OFF}}));
    EXPECT_TRUE(Picture("fentrasp_page_162_after_run.png"));
}

// Point 1 at 56.00 dB passes and at 55.99 dB turns red; a negative reading is not waited for:
// its point shows dashes and is not drawn.
TEST_F(ChannelFilter, NormsAtTheirBoundsAndAReadingWithoutValue)
{
    CPageProv162& page = Open(146);
    dynamic_cast<QComboBox*>(page.GetDlgItem(CPageProv162::IDC_CARRIER))->setCurrentIndex(0);
    const struct {
        double first;
        const char* text;
        bool red;
    } cases[] = {{ReadingFor(3.0, 56.0), "56.00", false}, {ReadingFor(3.0, 55.99), "55.99", true}};
    for (const auto& c : cases) {
        selv = [&](double, double f) { return f == 83700 ? c.first : f == 84700 ? -1.0 : 0.5; };
        Start();
        EXPECT_EQ(RunToEnd(), 6);
        EXPECT_EQ(page.m_strCell[6], c.text);
        EXPECT_EQ(IsRed(6), c.red) << c.text;
        EXPECT_EQ(page.m_strCell[8], "----");
        EXPECT_EQ(page.m_graph.GetCountPoints(), 5);
    }
}

// The stored points are drawn over fнес1 − 6 … + 2 kHz, the combo shows the stored carrier and
// the stored attenuations are judged.
TEST_F(ChannelFilter, ReopeningDrawsTheStoredPoints)
{
    CPageProv162& page = Open(146, {"103.7", "104.0", "104.7", "107.7", "108.0", "108.9", "60.00", "4.00", "1.00",
                                    "1.00", "20.00", "----"});
    EXPECT_EQ(page.m_graph.GetCountPoints(), 5);
    EXPECT_DOUBLE_EQ(page.m_graph.GetMinX(), 102000.0);
    EXPECT_DOUBLE_EQ(page.m_graph.GetMaxX(), 110000.0);
    EXPECT_EQ(page.GetDlgItemText(CPageProv162::IDC_CARRIER), "108.0");
    EXPECT_DOUBLE_EQ(page.m_dCarrier, 108000.0);
    EXPECT_TRUE(IsRed(7));
    EXPECT_FALSE(IsRed(6));
    EXPECT_TRUE(Picture("fentrasp_page_162_reopened.png"));
}

using BandFilter = FilterSheetTest<CPageProv182>;

// Fрабн's range gives the sweep's step and span, the stop-band offsets and the pass band's
// limit; 160 kHz is the first range's last frequency.
TEST_F(BandFilter, TheBandFollowsTheLowerWorkingFrequency)
{
    const struct {
        const char* kHz;
        double offset1, offset2;
        const char* limit;
        double step, span;
    } cases[] = {
        {"31", 12000, 24000, "9", -3000, 18000},  {"32", 4000, 14000, "4.5", -1000, 6000},
        {"160", 4000, 14000, "4.5", -1000, 6000}, {"160.1", 5000, 14000, "4.5", -1500, 7500},
        {"200", 5000, 14000, "4.5", -1500, 7500}, {"200.1", 8000, 20000, "9", -3000, 12000},
        {"400", 8000, 20000, "9", -3000, 12000},  {"400.1", 12000, 24000, "9", -3000, 18000},
    };
    CPageProv182& page = Open(148);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kHz);
        page.SetDlgItemText(CPageProv182::IDC_WORK_LOW, c.kHz);
        const CFilterBand& band = page.WorkBand();
        EXPECT_EQ(band.dCentre, std::atof(c.kHz) * 1000.0);
        EXPECT_EQ(band.dOffset1, c.offset1);
        EXPECT_EQ(band.dOffset2, c.offset2);
        EXPECT_EQ(band.dFreqStep, c.step);
        EXPECT_EQ(band.dSpan, c.span);
        EXPECT_EQ(page.m_strCell[14], c.limit);
        EXPECT_EQ(page.GetDlgItemText(CPageProv182::IDC_RIPPLE).toStdString(), c.limit);
    }
}

// From the device's band 128-132 kHz: Start clears the results, then the sweep runs from 128 kHz
// down to 122 and from 129 up to 134 kHz, the generator getting frequency and 2 V and the
// voltmeter its frequency at each point; small readings take it a range down (the point read
// again); the edges lie at the least attenuation + 3 dB, the stop-band points 4 and 14 kHz
// beyond them.
TEST_F(BandFilter, TheSweepTheEdgesAndTheStopBand)
{
    Band("128", "132");
    CPageProv182& page = Open(148);
    EXPECT_EQ(page.GetDlgItemText(CPageProv182::IDC_WORK_LOW), "128");
    EXPECT_EQ(page.GetDlgItemText(CPageProv182::IDC_WORK_HIGH), "132");
    // 1 dB at 128 kHz, 1 dB more a kHz off it, 5 dB more a kHz beyond 5 kHz: the edges 3 kHz off.
    selv = FilterResponse([](double f) {
        const double kHz = std::fabs(f - 128000.0) / 1000.0;
        return 1.0 + kHz * (kHz > 5.0 ? 5.0 : 1.0);
    });
    Start();
    ASSERT_TRUE(page.IsRunning());
    for (int cell = 0; cell < 14; ++cell)
        EXPECT_EQ(page.m_strCell[size_t(cell)], "не изм.") << cell;
    RunToEnd();
    EXPECT_FALSE(page.IsRunning());
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_EQ(Tuned(sent), (std::vector<double>{128000, 127000, 126000, 125000, 124000, 123000, 122000, 129000,
                                                130000, 131000, 132000, 133000, 134000, 121000, 111000, 135000,
                                                145000}));
    const std::vector<plat::LPARAM> levels = Values(sent, UM_HFGEN, CMD_SET_LEVEL_HF);
    EXPECT_EQ(levels, std::vector<plat::LPARAM>(17, 2000));
    EXPECT_EQ(Values(sent, UM_SELV, CMD_SET_FREQ_HF).size(), 16u);
    EXPECT_FALSE(Values(sent, UM_SELV, CMD_SET_RANGE_U).empty());
    EXPECT_EQ(Cells(0, 15), (std::vector<std::string>{"111.0", "121.0", "125.0", "128.0", "131.0", "135.0", "145.0",
                                                      "86.0", "36.0", "4.0", "1.0", "4.0", "36.0", "86.0", "4.5"}));
    for (int cell = 7; cell < 14; ++cell)
        EXPECT_FALSE(IsRed(cell)) << cell;
    EXPECT_EQ(page.m_graph.GetCountPoints(), 17);
    EXPECT_TRUE(Picture("fentrasp_page_182_after_run.png"));
}

// A band outside the instrument's or upside down: the message, nothing switched on, the page
// stopped.
TEST_F(BandFilter, AWrongBandRefusesTheStart)
{
    const std::pair<const char*, const char*> bands[] = {{"20", "30"}, {"132", "128"}, {"600", "640"}};
    CPageProv182& page = Open(148);
    for (const auto& [low, high] : bands) {
        SCOPED_TRACE(low);
        page.SetDlgItemText(CPageProv182::IDC_WORK_LOW, low);
        page.SetDlgItemText(CPageProv182::IDC_WORK_HIGH, high);
        m_answerer.Answer(plat::IDOK, "Условия проверки заданы не верно !!!");
        Start();
        EXPECT_FALSE(page.IsRunning());
        EXPECT_TRUE(m_frame.Take().empty());
    }
}

// Without edges the check ends with its message and the band's cells keep "не изм."; negative
// readings are read again nine times, the tenth is used as none: no point, no cell value.
TEST_F(BandFilter, NoEdgesEndTheCheckWithItsMessage)
{
    Band("128", "128");
    CPageProv182& page = Open(148);
    int reads = 0;
    selv = [&](double, double f) { return f == 125000 && ++reads <= 10 ? -1.0 : 0.01; };
    m_answerer.Answer(plat::IDOK, "Внимание !!! Проверка не может быть произведена.");
    Start();
    RunToEnd();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(reads, 10);
    EXPECT_EQ(page.m_graph.GetCountPoints(), 12);
    for (int cell = 0; cell < 14; ++cell)
        EXPECT_EQ(page.m_strCell[size_t(cell)], "не изм.") << cell;
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_EQ(std::vector<Sent>(sent.end() - 2, sent.end()),
              (std::vector<Sent>{{UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_SELV, CMD_OFF, CMD_OFF}}));
}

// A stored characteristic is drawn again when every cell holds a value; a stop-band result of
// text counts as 0 (out of its norm), a pass-band one passes.
TEST_F(BandFilter, ReopeningDrawsTheStoredCellsAndJudgesText)
{
    Band("128", "132");
    CPageProv182& page = Open(148, {"111.0", "121.0", "125.0", "128.0", "131.0", "135.0", "145.0", "не изм.", "30.0",
                                    "не изм.", "1.0", "4.0", "30.0", "50.0", "4.5", "128", "132"});
    EXPECT_EQ(page.m_graph.GetCountPoints(), 5);
    EXPECT_DOUBLE_EQ(page.m_graph.GetMinX(), 121000.0);
    EXPECT_DOUBLE_EQ(page.m_graph.GetMaxX(), 145000.0);
    EXPECT_TRUE(IsRed(7));
    EXPECT_FALSE(IsRed(9));
}

using LineFilter = FilterSheetTest<CPageProv171>;

TEST(LineFilterLoad, R1ByTheLowerWorkingFrequency)
{
    const std::pair<double, int> cases[] = {{59, 94}, {60, 66}, {119, 66}, {120, 38}, {300, 38}, {301, 15}};
    for (const auto& [kHz, ohms] : cases)
        EXPECT_EQ(CPageProv171::LoadResistance(kHz), ohms) << kHz;
}

// The band 128-132 kHz: seven points around 130 kHz at 10 V on the HF multimeter, R1 38 Ω; 1 V
// gives 16.932 dB, 0 V and ten negative readings "----", neither drawn; the instruments off after.
TEST_F(LineFilter, TheSevenPointsOnTheHfMultimeter)
{
    Band("128", "132");
    CPageProv171& page = Open(147);
    EXPECT_EQ(Cells(0, 7), (std::vector<std::string>{"117.000", "128.000", "129.000", "130.000", "131.000", "132.000",
                                                     "143.000"}));
    EXPECT_EQ(page.m_strCell[14], "38");
    EXPECT_EQ(page.GetDlgItemText(CPageProv171::IDC_R2), "75");
    int negatives = 0;
    hfMult = [&](double level, double f) {
        if (f == 129000)
            return 0.0;
        if (f == 131000 && negatives < 10)
            return ++negatives, -1.0;
        return f == 130000 ? 1.0 : level * 0.25;
    };
    Start();
    ASSERT_TRUE(page.IsRunning());
    const std::vector<Sent> started = m_frame.Take();
    EXPECT_EQ(started, (std::vector<Sent>{{UM_HFGEN, CMD_ON, 2344},
                                          {UM_HFGEN, CMD_SET_FREQ_HF, 11700000},
                                          {UM_HFGEN, CMD_SET_LEVEL_HF, 10000},
                                          {UM_HFMULT, CMD_ON, 2344},
                                          {UM_HFMULT, CMD_SET_RANGE_U, 4},
                                          {UM_HFMULT, CMD_ON, PART_VOLTMETER}}));
    RunToEnd();
    EXPECT_FALSE(page.IsRunning());
    // 2.5 V of 10: 20·lg(10 / 5) − 10·lg(38 / 75) = 9.0 dB.
    EXPECT_EQ(Cells(7, 14), (std::vector<std::string>{"8.973", "8.973", "----", "16.932", "----", "8.973", "8.973"}));
    EXPECT_EQ(page.m_graph.GetCountPoints(), 5);
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_EQ(std::vector<Sent>(sent.end() - 2, sent.end()),
              (std::vector<Sent>{{UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_HFMULT, CMD_OFF, CMD_OFF}}));
    EXPECT_TRUE(Picture("fentrasp_page_171_after_run.png"));
}

// Fл = Fв is a band of one frequency; Fл above Fв or points outside the instrument's band refuse
// the start.
TEST_F(LineFilter, TheBandsTheStartAccepts)
{
    CPageProv171& page = Open(147);
    hfMult = [](double level, double) { return level * 0.25; };
    const struct {
        const char *low, *high;
        bool starts;
    } cases[] = {{"130", "130", true}, {"132", "128", false}, {"20", "30", false}, {"580", "600", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.low);
        page.SetDlgItemText(CPageProv171::IDC_LOW, c.low);
        page.SetDlgItemText(CPageProv171::IDC_HIGH, c.high);
        if (!c.starts)
            m_answerer.Answer(plat::IDOK, "Условия проверки заданы не верно !!!");
        Start();
        EXPECT_EQ(page.IsRunning(), c.starts);
        if (c.starts) {
            EXPECT_EQ(Cells(0, 7), std::vector<std::string>({"117.000", "128.000", "129.000", "130.000", "131.000",
                                                             "132.000", "143.000"}));
        }
        RunToEnd();
    }
}

}  // namespace filter_pages_test
