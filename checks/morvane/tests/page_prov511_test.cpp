// The input impedance characteristic page in a sheet over a recording frame on the manual
// clock, with an input whose impedance grows with frequency, the selective voltmeter reading the
// level where it is tuned: the frequency grid from the header's frequencies, the Zвх texts, the
// start's commands and the retune at each point, the stop after the last, the points without a
// reading, a stop during a tick, and the stored results drawn again.
#include "PageProv511.h"

#include "CommandValue.h"
#include "PointPageTestKit.h"
#include "ResistanceText.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cmath>

namespace {

using morvane::CPageProv511;
using pagetest::Sent;

// Plays the instruments. Each command the page sends goes through Answer, which remembers the
// generator's frequency and level and the voltmeter's tuning, and fills the shared readings when a
// read is requested. The page therefore measures a value the test can work out with Impedance.
class PageProv511Test : public PageOnFrameTest<CPageProv511> {
protected:
    void SetUp() override
    {
        PageOnFrameTest::SetUp();
        // This value comes back as the parameter of the generator's and the HF multimeter's CMD_ON
        // in the run test.
        m_frame.m_setup.m_nTizm[3] = 4688;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        SetHeader("100", "100");
    }

    void SetHeader(const char* txKHz, const char* rxKHz)
    {
        // Cells 8 and 9 of the first protocol array hold the transmitting and the receiving
        // frequency as text in kHz. The page builds its grid when it opens, so a change here shows
        // only after Reopen.
        m_app->m_protocol.m_arrays[0].cells[8] = txKHz;
        m_app->m_protocol.m_arrays[0].cells[9] = rxKHz;
    }

    // A fresh page on a fresh sheet, its cells as the protocol gives them: those given, the
    // others never recorded ("T" and the cell's number).
    void Reopen(const std::vector<std::string>& cells = {})
    {
        m_pPage = Made<Testable<CPageProv511>>();
        for (int i = 0; i < 27; ++i)
            m_pPage->m_strCell[size_t(i)] = plat::Format("T%d", i + 1);
        // The given cells overwrite the placeholders from cell 0 on. The list must not be longer
        // than the page's array, since std::copy checks no bounds. The cells have to be in place
        // before Open, which reads them.
        std::copy(cells.begin(), cells.end(), m_pPage->m_strCell.begin());
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка"), &m_frame);
        Open();
    }

    // Z = 60 Ω + 2 Ω per kHz above 94 kHz, fed from an ideal source.
    static double Impedance(double hertz) { return 60.0 + 2.0 * (hertz - 94000.0) / 1000.0; }

    // The page gets no return value from a message; it looks for the reading in the shared
    // instrument data afterwards, so the value has to be written there while the message is being
    // handled.
    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_freq = FrequencyOfParam(s.value);
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_level = LevelOfParam(s.value);
        // Only an explicit retune moves m_tuned. The frequency sent with the voltmeter's CMD_ON
        // lies in m_frame.m_selv and is not picked up here, so a test that ticks at the first
        // point sets m_tuned itself.
        if (s.message == UM_SELV && s.code == CMD_SET_FREQ_HF)
            m_tuned = FrequencyOfParam(s.value);
        // A voltmeter tuned 1 Hz or more away from the generator reads 0, so a page that forgot to
        // retune would lose the level at the next point.
        if (s.message == UM_SELV && s.code == CMD_READ_U)
            Pribor().m_SelV.m_dU = std::fabs(m_tuned - m_freq) < 1.0 ? m_level : 0.0;
        // While misses remain, each current read uses one up and answers -1, which the page takes
        // as no reading. Otherwise the current is U / Z, for example 4 V / 60 Ω = 0.0667 A at 94
        // kHz.
        if (s.message == UM_HFMULT && s.code == CMD_READ_I)
            Pribor().m_HMult.m_dI = m_misses > 0 ? (--m_misses, -1.0) : m_level / Impedance(m_freq);
        // The host's view of the ranges: the voltmeter's from its request, the ammeter's as set.
        if (s.message == UM_SELV && s.code == CMD_ON)
            Pribor().m_SelV.m_nRange = m_frame.m_selv.m_nRange.Get();
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_I)
            Pribor().m_HMult.m_nRangeI = int(s.value);
    }

    void RunToEnd()
    {
        // The limit of 100 ticks makes a page that never stops fail the caller's IsRunning check
        // instead of hanging the test.
        for (int ticks = 0; P().IsRunning() && ticks < 100; ++ticks)
            P().Tick();
    }

    // The simulated generator's frequency in Hz and level in volts, and the frequency in Hz the
    // voltmeter is tuned to.
    double m_freq = 0.0, m_level = 0.0, m_tuned = 0.0;
    // How many of the coming current reads are to fail.
    int m_misses = 0;
};

TEST_F(PageProv511Test, TheGridHasThirteenPointsAroundTheReceivingFrequencyWithTheTransmittingOne)
{
    struct Case {
        const char* tx;
        const char* rx;
        std::vector<std::string> grid;
    };
    const Case cases[] = {
        {"103.3", "100", {"94.0", "95.0", "96.0", "97.0", "98.0", "99.0", "100.0", "101.0", "102.0", "103.3", "104.0", "105.0", "106.0"}},
        {"103.7", "100", {"94.0", "95.0", "96.0", "97.0", "98.0", "99.0", "100.0", "101.0", "102.0", "103.0", "103.7", "105.0", "106.0"}},
        {"103.5", "100", {"94.0", "95.0", "96.0", "97.0", "98.0", "99.0", "100.0", "101.0", "102.0", "103.5", "104.0", "105.0", "106.0"}},
        {"97.8", "100", {"94.0", "95.0", "96.0", "97.0", "97.8", "99.0", "100.0", "101.0", "102.0", "103.0", "104.0", "105.0", "106.0"}},
        {"100.4", "100", {"94.0", "95.0", "96.0", "97.0", "98.0", "99.0", "100.0", "100.4", "102.0", "103.0", "104.0", "105.0", "106.0"}},
        {"99.7", "100", {"94.0", "95.0", "96.0", "97.0", "98.0", "99.7", "100.0", "101.0", "102.0", "103.0", "104.0", "105.0", "106.0"}},
        // Within 100 Hz of the receiving frequency, or past 6 kHz from it: nothing put in.
        {"100.05", "100", {"94.0", "95.0", "96.0", "97.0", "98.0", "99.0", "100.0", "101.0", "102.0", "103.0", "104.0", "105.0", "106.0"}},
        {"107", "100", {"94.0", "95.0", "96.0", "97.0", "98.0", "99.0", "100.0", "101.0", "102.0", "103.0", "104.0", "105.0", "106.0"}},
        // No receiving frequency: 100 kHz.
        {"", "T10", {"94.0", "95.0", "96.0", "97.0", "98.0", "99.0", "100.0", "101.0", "102.0", "103.0", "104.0", "105.0", "106.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tx);
        SetHeader(c.tx, c.rx);
        Reopen();
        // Cells 0 to 12 are the frequencies, 13 to 25 the impedances of the same points in the
        // same order, and 26 the generator level.
        EXPECT_EQ(Cells(0, 13), c.grid);
        EXPECT_EQ(Cells(13, 13), std::vector<std::string>(13, "---"));
        EXPECT_EQ(Text(998 + 9), c.grid[9]);
    }
    // Frequencies the protocol holds are kept as they are.
    Reopen({"455", "456"});
    // The header still holds the last case, whose grid would start at 94.0, so these two can only
    // be the stored ones.
    EXPECT_EQ(Cells(0, 2), (std::vector<std::string>{"455", "456"}));
}

// The number of decimals follows the size: two below 10, one in the tens, none in the hundreds.
// Two is the most for small values, so 0.4712 gives 0.47.
TEST_F(PageProv511Test, ZвхHasThreeSignificantFiguresBelowAThousandOhmsAndSixDecimalsAbove)
{
    const std::pair<double, const char*> cases[] = {
        {0.4712, "0.47"}, {5.123, "5.12"}, {45.67, "45.7"}, {123.4, "123"}, {999.4, "999"}, {1234.5, "1234.500000"},
    };
    for (const auto& [ohms, text] : cases)
        EXPECT_EQ(ResistanceText(ohms), text) << ohms;
}

TEST_F(PageProv511Test, ARunRetunesAtEachPointWritesZвхAndStopsAfterTheLast)
{
    SetHeader("103.3", "100");
    Reopen();
    // Cell 26 holds "T27" here, a level never recorded, and the page falls back to 4.0 V.
    EXPECT_EQ(P().m_dLevelSet, 4.0);
    EXPECT_EQ(Text(998 + 26), "4.0");
    Click(1059);
    // Frequencies are sent in hundredths of a hertz (94000 Hz as 9400000) and levels in millivolts
    // (4.0 V as 4000).
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFGEN, CMD_ON, 4688},
                                                 {UM_HFGEN, CMD_SET_LEVEL_HF, 4000},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 9400000},
                                                 {UM_HFMULT, CMD_ON, 4688},
                                                 {UM_HFMULT, CMD_SET_RANGE_I, 1},
                                                 {UM_HFMULT, CMD_ON, PART_AMMETER},
                                                 {UM_SELV, CMD_ON, 0}}));
    EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 4);
    EXPECT_EQ(m_frame.m_selv.m_dFreq.Get(), 94000.0);
    // Stands in for the tuning that came with the voltmeter's CMD_ON; without it the first tick
    // would read 0 V.
    m_tuned = 94000.0;
    EXPECT_EQ(Text(1030), "94000");
    EXPECT_FALSE(Enabled(998));
    EXPECT_FALSE(Enabled(998 + 26));
    EXPECT_EQ(Background(998 + 13), Blue());

    P().Tick();
    // At 94 kHz the simulated input has 60 Ω, so 4 V drive 66.7 mA, and the page gets back 4 /
    // 0.0667 = 60.0.
    EXPECT_EQ(P().m_strCell[13], "60.0");
    EXPECT_EQ(Text(1028), "66.7");  // mA
    EXPECT_EQ(Text(1029), "4.000");
    // One tick does the whole point and then prepares the next: after both reads the generator and
    // the voltmeter are moved together to 95 kHz.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_SELV, CMD_READ_U, 0},
                                                 {UM_HFMULT, CMD_READ_I, 0},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 9500000},
                                                 {UM_HFGEN, CMD_SET_LEVEL_HF, 4000},
                                                 {UM_SELV, CMD_SET_FREQ_HF, 9500000}}));
    EXPECT_EQ(Background(998 + 14), Blue());
    RunToEnd();
    EXPECT_FALSE(P().IsRunning());
    const std::vector<std::string> grid = Cells(0, 13);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(P().m_strCell[size_t(13 + i)],
                  ResistanceText(Impedance(std::atof(grid[size_t(i)].c_str()) * 1000.0))) << i;
    // 60 + 2 · (103.3 − 94) = 78.6, so the inserted frequency is the one really generated, not the
    // 103.0 it replaced.
    EXPECT_EQ(P().m_strCell[13 + 9], "78.6");  // at 103.3 kHz
    EXPECT_EQ(P().m_graph.GetCountPoints(), 13);
    EXPECT_EQ(P().m_graph.GetMinX(), 94000.0);
    EXPECT_EQ(P().m_graph.GetMaxX(), 106000.0);
    const std::vector<Sent> sent = m_frame.Take();
    // The iterator arithmetic below needs at least three messages, hence ASSERT and not EXPECT.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(std::vector<Sent>(sent.end() - 3, sent.end()), (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF},
                                                                                {UM_HFGEN, CMD_OFF, CMD_OFF},
                                                                                {UM_SELV, CMD_OFF, CMD_OFF}}));
    for (int id : {1028, 1029, 1030})
        EXPECT_EQ(Text(id), "") << id;
    EXPECT_TRUE(Enabled(998));
    EXPECT_NE(Background(998 + 13), Blue());
    EXPECT_TRUE(Picture("morvane_page511_done.png"));
}

// Each tick makes one attempt. With nine misses the tenth tick still measures the point; with ten
// the tenth tick gives up and moves on, leaving "---" in the cell and no point on the graph.
// m_nPoint counts from 0 on this page, so 1 means the second frequency.
TEST_F(PageProv511Test, APointWithoutACurrentIsRetriedNineTimesAndTheTenthLeavesItUnmeasured)
{
    Reopen();
    Click(1059);
    m_tuned = 94000.0;
    m_misses = 9;
    for (int i = 0; i < 10; ++i)
        P().Tick();
    EXPECT_EQ(P().m_strCell[13], "60.0");
    EXPECT_EQ(P().m_nPoint, 1);
    m_misses = 10;
    for (int i = 0; i < 10; ++i)
        P().Tick();
    EXPECT_EQ(P().m_strCell[14], "---");
    EXPECT_EQ(P().m_nPoint, 2);
    EXPECT_EQ(P().m_graph.GetCountPoints(), 1);
}

TEST_F(PageProv511Test, AStopDuringATickRecordsNothingAndSwitchesTheInstrumentsOff)
{
    Reopen();
    Click(1059);
    // Drops the start's messages, which include a CMD_SET_FREQ_HF that would spoil the count at
    // the end.
    m_frame.Take();
    // The press is queued, not called, so it is delivered when the tick handles events while
    // waiting, that is, in the middle of the measurement.
    QMetaObject::invokeMethod(&P(), [this] { Click(1059); }, Qt::QueuedConnection);
    P().Tick();
    EXPECT_FALSE(P().IsRunning());
    EXPECT_EQ(P().m_strCell[13], "---");
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{UM_SELV, CMD_OFF, CMD_OFF}), sent.end());
    // No frequency command after the stop: the interrupted tick must not go on to tune the next
    // point.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const Sent& s) { return s.code == CMD_SET_FREQ_HF; }), 0);
}

TEST_F(PageProv511Test, ALevelTypedInCell26IsTheGeneratorsLevelAtTheNextStart)
{
    Reopen();
    // The text is set without a focus change, so the level has to be read from the edit at Start.
    P().SetDlgItemText(998 + 26, QStringLiteral("2.5"));
    Click(1059);
    const std::vector<Sent> sent = m_frame.Take();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[1], (Sent{UM_HFGEN, CMD_SET_LEVEL_HF, 2500}));
    EXPECT_EQ(P().m_dLevelSet, 2.5);
    Click(1059);
}

// Only impedances that are numbers become points: cell 13 at 450 kHz and cell 16 at 453 kHz, while
// "---" and "T16" are skipped. The axis still covers the whole stored grid, 450 to 462 kHz.
TEST_F(PageProv511Test, StoredResultsAreDrawnOnTheFirstActivationAndTheLevelComesFromCell26)
{
    std::vector<std::string> cells(27, "---");
    for (int i = 0; i < 13; ++i)
        cells[size_t(i)] = plat::Format("%d", 450 + i);
    cells[13] = "75.2";
    cells[15] = "T16";
    cells[16] = "81.0";
    cells[26] = "2.5";
    Reopen(cells);
    EXPECT_EQ(P().m_graph.GetCountPoints(), 2);
    double x = 0.0, y = 0.0;
    // Graph points are numbered from 0 without gaps, so number 1 is the second drawn point
    // although it belongs to the fourth frequency.
    P().m_graph.GetAtPoint(1, x, y);
    EXPECT_EQ(x, 453000.0);
    EXPECT_EQ(y, 81.0);
    EXPECT_EQ(P().m_graph.GetMinX(), 450000.0);
    EXPECT_EQ(P().m_graph.GetMaxX(), 462000.0);
    EXPECT_EQ(P().m_dLevelSet, 2.5);
    QCoreApplication::processEvents();  // the graph redraws on a queued call
    EXPECT_TRUE(Picture("morvane_page511_stored.png"));
}

}  // namespace
