// The input resistance page over a recording frame on the manual clock, with an input whose
// resistance the test gives by frequency, the selective voltmeter reading the generator's level
// where it is tuned and the ammeter the current the level drives into the input: the grid from
// the header's band, the resistance texts and the norm on the five in-band points only, the
// retune at each point, the readings without a value and the range steps, a stop inside a
// tick, and the stored results drawn and judged again.
#include "MeasurePageTestKit.h"
#include "PageProv51.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace input_resistance_page_test {

using quilbrex::CPageProv51;

class Page : public CPageProv51 {
public:
    using CPageProv51::CPageProv51;
    using CPageProv51::m_nTimerId;
};

class InputResistancePageTest : public MeasurePageTest {
protected:
    void SetUp() override
    {
        MeasurePageTest::SetUp();
        m_frame.m_setup.m_nTizm[2] = 2344;
        m_frame.m_setup.m_nTizm[3] = 2344;
        m_frame.onMessage = [this](const pagetest::Sent& s) { Device(s); };
        Header(10, "100");
    }

    // A fresh protocol's cells: "T" and the cell's number.
    static void Fresh(Page& page)
    {
        for (int i = 0; i < 26; ++i)
            page.m_strCell[size_t(i)] = plat::Format("T%d", i + 1);
    }

    void Device(const pagetest::Sent& s)
    {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_dLevel = LevelOfParam(s.value);
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_dFreq = FrequencyOfParam(s.value);
        if (s.message == UM_SELV && s.code == CMD_ON) {
            m_dTuned = m_frame.m_selv.m_dFreq.Get();
            m_nSelvRange = m_frame.m_selv.m_nRange.Get();
        }
        if (s.message == UM_SELV && s.code == CMD_SET_FREQ_HF)
            m_dTuned = FrequencyOfParam(s.value);
        if (s.message == UM_SELV && s.code == CMD_SET_RANGE_U)
            m_nSelvRange = int(s.value);
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_I)
            p.m_HMult.m_nRangeI = int(s.value);
        p.m_SelV.m_nRange = m_nSelvRange;
        if (s.message == UM_SELV && s.code == CMD_READ_U)
            p.m_SelV.m_dU = m_nMisses > 0 ? -1.0 : std::fabs(m_dTuned - m_dFreq) < 1.0 ? m_dLevel : 0.0;
        if (s.message == UM_HFMULT && s.code == CMD_READ_I) {
            p.m_HMult.m_dI = m_nMisses > 0 ? -1.0 : m_dLevel / Resistance(m_dFreq);
            m_nMisses = std::max(m_nMisses - 1, 0);
        }
        if (onSent)
            onSent(s);
    }
    double Resistance(double hertz) const
    {
        const auto it = m_ohms.find(int(std::lround(hertz / 1000.0)));
        return it == m_ohms.end() ? 75.0 : it->second;
    }
    std::vector<std::string> Cells(const Page& page, int first, int count) const
    {
        return {page.m_strCell.begin() + first, page.m_strCell.begin() + first + count};
    }
    bool Red(const Page& page, int cell) const
    {
        return page.GetDlgItem(1000 + cell)->palette().color(QPalette::Base) == QColor(255, 0, 0);
    }
    std::vector<int> RedCells(const Page& page) const
    {
        std::vector<int> red;
        for (int i = 0; i < 26; ++i)
            if (Red(page, i))
                red.push_back(i);
        return red;
    }

    std::map<int, double> m_ohms;  // by kHz
    double m_dTuned = 0.0;
    int m_nSelvRange = 4;
    int m_nMisses = 0;  // reads without a value still to come
    std::function<void(const pagetest::Sent&)> onSent;
};

TEST_F(InputResistancePageTest, AFreshProtocolGetsThirteenPointsFromFourKilohertzBelowTheBand)
{
    struct Case {
        const char* band;
        int first;
    };
    // A header never filled in gives the band at 100 kHz.
    for (const Case& c : {Case{"100", 96}, Case{"400", 396}, Case{"", 96}, Case{"T11", 96}, Case{"20", 96}}) {
        SCOPED_TRACE(c.band);
        Header(10, c.band);
        Page page(&m_frame.m_host);
        page.Attach(m_app->PageContext());
        Fresh(page);
        plat::CPropertySheet sheet(QStringLiteral("Проверка"), &m_frame);
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.CreateModeless("#32770"));
        for (int k = 0; k < 13; ++k)
            EXPECT_EQ(page.m_strCell[size_t(k)], std::to_string(c.first + k)) << k;
        EXPECT_EQ(page.GetDlgItemText(1012).toStdString(), std::to_string(c.first + 12));
        sheet.DestroyWindow();
    }
    // Frequencies measured once are kept.
    Page measured(&m_frame.m_host);
    Fresh(measured);
    measured.m_strCell[0] = "95";
    Show(measured);
    EXPECT_EQ(Cells(measured, 0, 2), (std::vector<std::string>{"95", "T2"}));
}

TEST_F(InputResistancePageTest, ARunWritesEachResistanceAndJudgesTheFiveInBandPointsOnly)
{
    // Below the band, then in it (100-104 kHz), then above it.
    m_ohms = {{96, 5.2}, {97, 0.5}, {98, 1234.5}, {99, 85.123}, {100, 123.4}, {101, 30.0},
              {102, 85.123}, {103, 130.0}, {104, 45.0}, {105, 200.0}, {106, 20.0}, {107, 75.0}, {108, 125.0}};
    Page page(&m_frame.m_host);
    Fresh(page);
    Show(page);
    page.SendCommand(CPageProv51::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(page.GetDlgItemText(1013).toStdString(), "---");
    const std::vector<pagetest::Sent> start = m_frame.Take();
    const std::vector<pagetest::Sent> switchedOn = {
        {UM_HFGEN, CMD_ON, 2344}, {UM_HFGEN, CMD_SET_LEVEL_HF, 2000}, {UM_HFGEN, CMD_SET_FREQ_HF, 9600000},
        {UM_HFMULT, CMD_ON, 2344}, {UM_HFMULT, CMD_SET_RANGE_I, 1}, {UM_HFMULT, CMD_ON, PART_AMMETER}};
    ASSERT_GE(start.size(), switchedOn.size() + 1);
    EXPECT_EQ(std::vector<pagetest::Sent>(start.begin(), start.begin() + 6), switchedOn);
    EXPECT_EQ(start[6].message, UM_SELV);
    EXPECT_EQ(m_nSelvRange, 4);
    EXPECT_EQ(m_dTuned, 96000.0);
    EXPECT_FALSE(page.GetDlgItem(1000)->isEnabled());
    EXPECT_FALSE(page.GetDlgItem(CPageProv51::IDC_LEVEL)->isEnabled());

    // The currents of 5.2 and 0.5 Ω move the ammeter up a range, that of 1234.5 Ω back down.
    RunToEnd(page);
    ASSERT_FALSE(page.IsRunning());
    const std::vector<pagetest::Sent> run = m_frame.Take();
    std::vector<double> expected;
    for (int k = 1; k < 13; ++k)
        expected.push_back(96000.0 + 1000.0 * k);
    EXPECT_EQ(TunedFrequencies(run), expected);
    EXPECT_EQ(Cells(page, 13, 13), (std::vector<std::string>{"5.20", "0.50", "1234.500000", "85.1", "123", "30.0",
                                                             "85.1", "130", "45.0", "200", "20.0", "75.0", "125"}));
    // Out of norm in the band: 101 and 103 kHz; below and above it nothing is judged.
    EXPECT_EQ(RedCells(page), (std::vector<int>{13 + 5, 13 + 7}));
    for (plat::UINT meter : {UM_HFMULT, UM_HFGEN, UM_SELV})
        EXPECT_NE(std::find(run.begin(), run.end(), pagetest::Sent{meter, CMD_OFF, CMD_OFF}), run.end()) << meter;
    EXPECT_TRUE(page.GetDlgItemText(CPageProv51::IDC_CURRENT).isEmpty());
    EXPECT_TRUE(page.GetDlgItem(1000)->isEnabled());
    EXPECT_EQ(page.m_graph.GetCountPoints(), 13);
    EXPECT_TRUE(Picture("quilbrex_page51_after_run.png"));
}

TEST_F(InputResistancePageTest, ReadingsWithoutValueAreReadAgainAndARangeStepsOnceATick)
{
    Page page(&m_frame.m_host);
    Fresh(page);
    Show(page);
    page.SendCommand(CPageProv51::IDC_START_STOP);
    // Both meters on their lowest ranges: nine ticks without a value are read again, the tenth
    // goes on and leaves the point unmeasured.
    m_nSelvRange = 1;
    m_nMisses = 10;
    m_frame.Take();
    for (int tick = 0; tick < 9; ++tick) {
        page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
        EXPECT_EQ(page.m_strCell[13], "---") << tick;
    }
    page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    EXPECT_EQ(page.m_strCell[13], "---");
    // 2 V is above the lowest range: one step up a tick, the point measured once it fits.
    std::vector<pagetest::Sent> steps;
    onSent = [&](const pagetest::Sent& s) {
        if (s.code == CMD_SET_RANGE_U || s.code == CMD_SET_RANGE_I)
            steps.push_back(s);
    };
    for (int tick = 0; tick < 3; ++tick)
        page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    EXPECT_EQ(page.m_strCell[14], "---");
    EXPECT_EQ(steps, (std::vector<pagetest::Sent>{{UM_SELV, CMD_SET_RANGE_U, 2}, {UM_SELV, CMD_SET_RANGE_U, 3},
                                                 {UM_SELV, CMD_SET_RANGE_U, 4}}));
    page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    EXPECT_EQ(page.m_strCell[14], "75.0");
    page.SendCommand(CPageProv51::IDC_START_STOP);
}

TEST_F(InputResistancePageTest, AStopInsideATickLeavesTheRestUnmeasuredAndEverythingOff)
{
    Page page(&m_frame.m_host);
    Fresh(page);
    Show(page);
    page.SendCommand(CPageProv51::IDC_START_STOP);
    page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    onSent = [&](const pagetest::Sent& s) {
        if (s.message == UM_HFMULT && s.code == CMD_READ_I)
            page.SendCommand(CPageProv51::IDC_START_STOP);
    };
    m_frame.Take();
    page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.m_strCell[13], "75.0");
    EXPECT_EQ(Cells(page, 14, 12), std::vector<std::string>(12, "---"));
    const std::vector<pagetest::Sent> sent = m_frame.Take();
    for (plat::UINT meter : {UM_HFMULT, UM_HFGEN, UM_SELV})
        EXPECT_NE(std::find(sent.begin(), sent.end(), pagetest::Sent{meter, CMD_OFF, CMD_OFF}), sent.end()) << meter;
    // Nothing is tuned after the stop.
    EXPECT_TRUE(TunedFrequencies(sent).empty());
}

TEST_F(InputResistancePageTest, StoredResistancesAreDrawnAtTheNominalSpacingAndJudgedInTheBand)
{
    Page page(&m_frame.m_host);
    Fresh(page);
    // Typed frequencies do not move the stored points; a cell never filled or unmeasured is not
    // drawn.
    page.m_strCell[0] = "90";
    const char* stored[] = {"20.0", "130", "---", "50.0", "140", "100", "44.0", "125", "300", "10.0", "60.0", "T25", "70.0"};
    for (int k = 0; k < 13; ++k)
        page.m_strCell[size_t(13 + k)] = stored[k];
    Show(page);
    EXPECT_EQ(page.m_graph.GetCountPoints(), 11);
    EXPECT_EQ(RedCells(page), (std::vector<int>{13 + 4, 13 + 6, 13 + 8}));
    EXPECT_EQ(page.m_strCell[0], "90");
}

}  // namespace input_resistance_page_test
