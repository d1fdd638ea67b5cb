// The working band pages of checks 138 and 154 on a recording frame, with a linear part the tests
// describe by its attenuation against frequency and meters whose ranges follow what the page
// sets: the sweep's frequencies, the points kept, the results from the curve, a stop before any
// point, readings without a value, the instrument's HF range, the band never entered, and the
// older page's decibels, second ticks, edges and cleared results.
#include "MeasurePageTestKit.h"
#include "PageProv812.h"
#include "PageProv82.h"

#include <algorithm>
#include <cmath>

namespace working_band_pages_test {

using pagetest::Sent;
using quilbrex::CPageProv812;

constexpr double kCentre = 120000.0;

// 0.5 dB at the centre, 1 dB more a kilohertz below it, each 2 kHz above it.
double Slopes(double f)
{
    return 0.5 + (f < kCentre ? (kCentre - f) / 1000.0 : (f - kCentre) / 2000.0);
}

std::vector<double> Range(double from, double to, double step)
{
    std::vector<double> values;
    for (double f = from; f <= to; f += step)
        values.push_back(f);
    return values;
}

std::vector<double> Concat(std::initializer_list<std::vector<double>> parts)
{
    std::vector<double> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class WorkingBandTest : public MeasurePageTest {
protected:
    void SetUp() override
    {
        MeasurePageTest::SetUp();
        m_frame.m_setup.m_nTizm[2] = 2344;
        m_frame.m_setup.m_nTizm[3] = 2344;
        Header(10, "100");
        Header(11, "140");
    }
    // The linear part of that attenuation (dB) between the HF multimeter and the selective voltmeter.
    void LinearPart(std::function<double(double)> attenuation, double extra = 0.0)
    {
        hfMult = [](double level, double) { return level; };
        selv = [=](double level, double f) { return level * std::pow(10.0, -(attenuation(f) + extra) / 20.0); };
    }
    template <class Page>
    std::vector<double> PlottedFrequencies(Page& page)
    {
        std::vector<double> xs;
        for (int i = 0; i < page.m_graph.GetCountPoints(); ++i) {
            double x = 0, y = 0;
            page.m_graph.GetAtPoint(i, x, y);
            xs.push_back(x);
        }
        return xs;
    }
    template <class Page>
    std::vector<std::string> Results(const Page& page)
    {
        return std::vector<std::string>(page.m_strCell.begin() + 1, page.m_strCell.begin() + 8);
    }
};

// Band 100-140 kHz: 80-160 kHz shown; the first pass at the centre, then 1 kHz steps from 80 kHz
// with 250 Hz steps within 2.5 kHz of the centre; 160.75 kHz, past the upper edge, ends the
// sweep. The first 70 points are kept; the results come from the curve.
TEST_F(WorkingBandTest, Check138SweepsTheBandAndTakesItsResultsFromTheCurve)
{
    second_line::CPageProv82 page(&m_frame.m_host);
    Show(page);
    EXPECT_EQ(page.GetDlgItemText(CWorkingBandPage::IDC_FREQ_LOW), "80.00");
    EXPECT_EQ(page.GetDlgItemText(CWorkingBandPage::IDC_FREQ_HIGH), "160.00");
    LinearPart(Slopes);
    page.SendCommand(second_line::CPageProv82::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    std::vector<Sent> start = m_frame.Take();
    EXPECT_EQ(std::vector<Sent>(start.begin(), start.begin() + 6),
              (std::vector<Sent>{{UM_HFGEN, CMD_ON, 2344}, {UM_HFGEN, CMD_SET_FREQ_HF, 12000000},
                                 {UM_HFGEN, CMD_SET_LEVEL_HF, 20000}, {UM_HFMULT, CMD_ON, 2344},
                                 {UM_HFMULT, CMD_SET_RANGE_U, 3}, {UM_HFMULT, CMD_ON, PART_VOLTMETER}}));
    EXPECT_EQ(start.at(6).message, UM_SELV);
    EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 2);
    EXPECT_EQ(m_frame.m_selv.m_dFreq.Get(), kCentre);
    EXPECT_EQ(m_frame.m_selv.m_nAux1.Get(), 0);
    RunToEnd(page);
    ASSERT_FALSE(page.IsRunning());
    const std::vector<double> swept =
        Concat({Range(80000, 118000, 1000), Range(118250, 122750, 250), Range(123750, 160750, 1000)});
    ASSERT_EQ(swept.size(), 96u);
    start.insert(start.end(), m_frame.Sent_().begin(), m_frame.Sent_().end());
    EXPECT_EQ(TunedFrequencies(start), Concat({{kCentre}, swept}));
    EXPECT_EQ(PlottedFrequencies(page), swept);
    // Both meters were moved to the readings' ranges on the way.
    EXPECT_EQ(m_frame.m_pribor.m_HMult.m_nRangeU.Get(), 5);
    EXPECT_EQ(page.m_strCell[9], "80000.000");
    EXPECT_EQ(page.m_strCell[10], "40.500");
    EXPECT_EQ(page.m_strCell[147], plat::Format("%0.3f", swept[69]));
    EXPECT_EQ(page.m_strCell[148], plat::Format("%0.3f", Slopes(swept[69])));
    EXPECT_EQ(page.m_strCell[149], "");
    // Within 2 kHz of the centre 2.5 dB at 118 kHz, 0.5 at the centre; the crossings 3 dB above
    // the lowest attenuation at 117 and 126 kHz; 20 kHz off: 20.5 and 10.5 dB over the centre's
    // less 3.
    EXPECT_EQ(Results(page), (std::vector<std::string>{"не изм.", "не изм.", "2.000", "9.000", "23.000", "13.000",
                                                        "40.500"}));
    EXPECT_EQ(page.GetDlgItemText(CWorkingBandPage::IDC_LEVEL), "");
    EXPECT_TRUE(Picture("quilbrex_page82_after_run.png"));
}

// Stop before the first point: nothing to judge, 9999 for the unevenness, the rest unmeasured;
// the three instruments off.
TEST_F(WorkingBandTest, Check138StoppedBeforeAnyPoint)
{
    second_line::CPageProv82 page(&m_frame.m_host);
    Show(page);
    LinearPart(Slopes);
    page.SendCommand(second_line::CPageProv82::IDC_START_STOP);
    page.SendCommand(second_line::CPageProv82::IDC_START_STOP);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(Results(page), (std::vector<std::string>{"не изм.", "не изм.", "9999.000", "не изм.", "не изм.",
                                                        "не изм.", "не изм."}));
    const std::vector<Sent> sent = m_frame.Take();
    for (unsigned meter : {UM_HFMULT, UM_HFGEN, UM_SELV})
        EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{meter, CMD_OFF, CMD_OFF}), sent.end()) << meter;
}

// Nine readings without a value in a row end their ticks; the tenth goes on with the value as it
// is, to the voltmeter's range.
TEST_F(WorkingBandTest, Check138SkipsNineReadingsWithoutAValue)
{
    second_line::CPageProv82 page(&m_frame.m_host);
    Show(page);
    LinearPart(Slopes);
    page.SendCommand(second_line::CPageProv82::IDC_START_STOP);
    while (page.m_nStep == 1)
        page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    while (page.m_graph.GetCountPoints() < 3)
        page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    const double frequency = page.m_dFreq;
    const int range = m_frame.m_pribor.m_SelV.m_nRange.Get();
    selv = [](double, double) { return -1.0; };
    m_frame.Take();
    const Sent ranged{UM_SELV, CMD_SET_RANGE_U, range - 1};
    for (int tick = 1; tick <= 9; ++tick) {
        page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
        const std::vector<Sent> sent = m_frame.Take();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), ranged), 0) << tick;
        EXPECT_EQ(page.m_dFreq, frequency) << tick;
    }
    page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), ranged), 1);
    EXPECT_EQ(page.m_graph.GetCountPoints(), 3);
    EXPECT_TRUE(page.IsRunning());
}

// A frequency beyond the instrument's HF range is never sent: the message, and the run stops.
TEST_F(WorkingBandTest, Check138StopsAtTheEndOfTheHfRange)
{
    m_frame.m_setup.m_dHFreqMax = 100500.0;
    second_line::CPageProv82 page(&m_frame.m_host);
    Show(page);
    LinearPart(Slopes);
    m_answerer.Answer(plat::IDOK, "Частота на выходе вышла за границы рабочего диапазона (24000.0...100500.0 Гц), "
                                  "\nпроверьте правильность подключения");
    page.SendCommand(second_line::CPageProv82::IDC_START_STOP);
    RunToEnd(page);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(TunedFrequencies(m_frame.Take()).back(), 100000.0);
    EXPECT_EQ(m_answerer.Shown().size(), 1u);
}

// A header without its band: message 32862 and nothing sent.
TEST_F(WorkingBandTest, BothPagesRefuseABandNeverEntered)
{
    Header(10, "");
    const auto refused = [&](CWorkingBandPage& page) {
        Show(page);
        m_answerer.Answer(plat::IDOK, "Поле \"Полоса частот\" в разделе \"Файл, предприятие, объект, присоединение\" не "
                                      "инициализиновано.\nВведите частоты канала");
        page.SendCommand(CWorkingBandPage::IDC_START_STOP);
        EXPECT_FALSE(page.IsRunning());
        EXPECT_TRUE(m_frame.Take().empty());
        m_pSheet->DestroyWindow();
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка"), &m_frame);
    };
    second_line::CPageProv82 page82(&m_frame.m_host);
    refused(page82);
    CPageProv812 page812(&m_frame.m_host);
    refused(page812);
    EXPECT_EQ(m_answerer.Shown().size(), 2u);
}

// Reopened: the stored points of 20 kHz and above drawn, the axes fitted to them.
TEST_F(WorkingBandTest, Check138ReopenedDrawsTheStoredPoints)
{
    second_line::CPageProv82 page(&m_frame.m_host);
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"90000.000", "20.0"}, {"100000.000", "1.5"}, {"110000.000", "12.0"}, {"15000.000", "7.0"}};
    for (size_t k = 0; k < pairs.size(); ++k) {
        page.m_strCell[9 + 2 * k] = pairs[k].first;
        page.m_strCell[10 + 2 * k] = pairs[k].second;
    }
    Show(page);
    EXPECT_EQ(PlottedFrequencies(page), (std::vector<double>{90000, 100000, 110000}));
    EXPECT_EQ(page.m_graph.GetMinX(), 90000);
    EXPECT_EQ(page.m_graph.GetMaxX(), 110000);
    EXPECT_EQ(page.m_graph.GetMinY(), 1.5 - 3.0);
    EXPECT_EQ(page.m_graph.GetMaxY(), 20.0 + 3.0);
    EXPECT_TRUE(m_frame.Take().empty());
}

TEST(OlderWorkingBand, AttenuationIsInDecibels)
{
    const struct {
        double level, selV, r1, r2, dB;
    } cases[] = {
        {20, 10, 399, 399, 0.0},
        {20, 1, 399, 399, 20.0},
        {20, 10, 75, 399, 10.0 * std::log10(399.0 / 75.0)},
        {20, 0.0, 399, 399, 80.0},  // below 1 mV the reading counts as 1 mV
        {20, 0.0005, 399, 399, 80.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CPageProv812::Attenuation(c.level, c.selV, c.r1, c.r2), c.dB, 1e-9) << c.selV << " " << c.r1;
}

// Band 100-140 kHz: 80 to 161 kHz in 1 kHz steps, a point every second tick; the selective
// voltmeter alone. The edges where the attenuation crosses 3 dB on each side of the centre,
// the values 20 kHz off against the centre's.
TEST_F(WorkingBandTest, Check154SweepsEverySecondTick)
{
    CPageProv812 page(&m_frame.m_host);
    Show(page);
    // The reference of the older page is half the generator's level through R1 over R2.
    LinearPart(Slopes, 20.0 * std::log10(2.0) + 10.0 * std::log10(75.0 / 399.0));
    page.SendCommand(CPageProv812::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    std::vector<Sent> start = m_frame.Take();
    EXPECT_EQ(std::vector<Sent>(start.begin(), start.begin() + 3),
              (std::vector<Sent>{{UM_HFGEN, CMD_ON, 2344}, {UM_HFGEN, CMD_SET_FREQ_HF, 8000000},
                                 {UM_HFGEN, CMD_SET_LEVEL_HF, 20000}}));
    EXPECT_EQ(start.at(3).message, UM_SELV);
    EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 5);
    page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    EXPECT_TRUE(m_frame.Take().empty()) << "the first tick measures nothing";
    std::vector<int> measuredOn;
    for (int tick = 2; page.IsRunning() && tick < 500; ++tick) {
        const int before = page.m_graph.GetCountPoints();
        page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
        if (page.m_graph.GetCountPoints() > before)
            measuredOn.push_back(tick);
    }
    const std::vector<double> swept = Range(80000, 161000, 1000);
    EXPECT_EQ(PlottedFrequencies(page), swept);
    start.insert(start.end(), m_frame.Sent_().begin(), m_frame.Sent_().end());
    EXPECT_EQ(TunedFrequencies(start), swept);
    for (int tick : measuredOn)
        EXPECT_EQ(tick % 2, 0) << tick;
    for (const Sent& s : m_frame.Sent_())
        EXPECT_NE(s.message, UM_HFMULT);
    // 3 dB crossed at 117.5 kHz between the points and at 125 kHz on a point; the centre's
    // 0.5 dB less 20.5 and 10.5.
    EXPECT_EQ(Results(page), (std::vector<std::string>{"не изм.", "не изм.", "2.000", "7.500", "-20.000", "-10.000",
                                                        "40.500"}));
    EXPECT_TRUE(Picture("quilbrex_page812_after_run.png"));
}

// Without a 3 dB crossing on one side the width stays unmeasured.
TEST_F(WorkingBandTest, Check154WithoutAnEdgeLeavesTheWidthUnmeasured)
{
    CPageProv812 page(&m_frame.m_host);
    Show(page);
    LinearPart([](double f) { return f < kCentre ? 2.0 : 0.5 + (f - kCentre) / 2000.0; },
               20.0 * std::log10(2.0) + 10.0 * std::log10(75.0 / 399.0));
    page.SendCommand(CPageProv812::IDC_START_STOP);
    RunToEnd(page);
    EXPECT_EQ(page.m_strCell[4], "не изм.");
    EXPECT_EQ(page.m_strCell[5], "-1.500");
    EXPECT_EQ(page.m_strCell[6], "-10.000");
}

// Cell 0 holds no frequency after check 138 or in a new protocol: opening the page clears what
// the results cells held; the band is kept inside the instrument's HF range.
TEST_F(WorkingBandTest, Check154OpenedAfterCheck138ClearsTheResults)
{
    m_frame.m_setup.m_dHFreqMax = 150000.0;
    CPageProv812 page(&m_frame.m_host);
    for (int cell = 1; cell < 8; ++cell)
        page.m_strCell[size_t(cell)] = "1.000";
    Show(page);
    EXPECT_EQ(Results(page), std::vector<std::string>(7, "не изм."));
    EXPECT_EQ(page.GetDlgItemText(CWorkingBandPage::IDC_FREQ_LOW), "80.00");
    EXPECT_EQ(page.GetDlgItemText(CWorkingBandPage::IDC_FREQ_HIGH), "150.00");
}

}  // namespace working_band_pages_test
