// The transit input's response page on the recording frame: the ten frequencies of the sweep,
// a point a tick from the HF multimeter's reading, the evaluation of the points measured at the
// stop, a point left out after ten readings without a value, and the stored points drawn again.
#include "PageOnSheetTest.h"

#include "PageProtocolView.h"
#include "PageProv51.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "YarvendelProfile.h"
#include "ZemilMessages.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace page_prov51_test {

using pagetest::Sent;
using yarvendel::CPageProv51;

// 1 mW into 600 ohms, the square root of 0.6 V, so Level() of it is 0 dB and the expected levels
// below can be read as plain decibels.
constexpr double kZeroDb = 0.7745966692414834;  // V

// Each test supplies the meter as a function of frequency. The recording frame remembers the last
// frequency sent to the generator and answers each voltage request from it, so a reading belongs
// to the point the page has just set.
class ResponsePage : public PageOnSheetTest {
protected:
    // The page with the HF multimeter reading `volts` of the generator's frequency in Hz.
    TickedPage<CPageProv51>& OpenWith(std::function<double(double)> volts)
    {
        auto page = std::make_unique<TickedPage<CPageProv51>>(&m_frame.m_host);
        page->Attach({m_frame.m_host, m_view});
        // The stored cells go in before Open, so a test that wants its own stored points must
        // change m_stored before it calls OpenWith.
        for (int cell = 0; cell < 37; ++cell)
            page->m_strCell[size_t(cell)] = m_stored[size_t(cell)];
        m_frame.onMessage = [this, volts = std::move(volts)](const Sent& s) {
            // The frequency travels in hundredths of a hertz: 380000 is 3800 Hz. Dividing such
            // whole values gives exact doubles, which is why the tests may compare hertz with ==.
            if (s.message == UM_LFGEN && s.code == CMD_SET_FREQ_LF)
                m_dHertz = double(s.value) / 100.0;
            if (s.message == UM_HFMULT && s.code == CMD_READ_U)
                m_frame.m_pribor.m_HMult.m_dU = volts(m_dHertz);
        };
        return Open(std::move(page));
    }
    // Returns the ticks used, which the tests compare with the number of readings. The limit of
    // 200 keeps a page that does not stop from hanging the test.
    static int RunToEnd(TickedPage<CPageProv51>& page)
    {
        int ticks = 0;
        for (; page.IsRunning() && ticks < 200; ++ticks)
            page.Tick();
        return ticks;
    }

    double m_dHertz = 0.0;
    std::vector<std::string> m_stored = std::vector<std::string>(37, "T1");
    // Declared before m_view, which is built on it.
    ProtocolData m_table{yarvendel::YarvendelProfile()};
    CPageProtocolView m_view{m_table, {}};
};

TEST_F(ResponsePage, TheDefaultsSweepFrom200To3800HzInTenEqualSteps)
{
    const auto frequencies = CPageProv51::SweepFrequencies(200.0, 3800.0);
    EXPECT_EQ(std::vector<double>(frequencies.begin(), frequencies.end()),
              (std::vector<double>{200, 600, 1000, 1400, 1800, 2200, 2600, 3000, 3400, 3800}));
    // The step here is 3100 / 9 = 344.44… Hz, so adding it up could miss 3400 by a rounding error;
    // the exact comparison demands the end value itself.
    const auto uneven = CPageProv51::SweepFrequencies(300.0, 3400.0);
    EXPECT_EQ(uneven.back(), 3400.0) << "the last is the end itself";
    EXPECT_NEAR(CPageProv51::Level(kZeroDb), 0.0, 1e-12);
    // The expected value is 20·log10(1e-6 / 0.7746), so 0 V gives the level of 1 µV instead of
    // minus infinity.
    EXPECT_NEAR(CPageProv51::Level(0.0), -117.78, 0.01) << "0 V keeps the floor level";
}

TEST_F(ResponsePage, ARunStoresTenPointsAndJudgesTheUnevenness)
{
    // 1.50 dB still passes and 1.51 dB fails, so the limit itself belongs to the tolerance.
    const struct {
        double dropDb;  // the level at 3800 Hz below the others'
        const char* unevenness;
        const char* verdict;
    } cases[] = {{1.5, "1.50", "в допуске"}, {1.51, "1.51", "не в допуске"}, {0.0, "0.00", "в допуске"}};
    double drop = 0.0;
    // 3800 Hz is the one point above 3700, the one before it being 3400. The drop is captured by
    // reference, so each case changes the readings of the page already open.
    auto& page = OpenWith([&](double hertz) { return hertz > 3700 ? kZeroDb * std::pow(10.0, -drop / 20.0) : kZeroDb; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dropDb);
        drop = c.dropDb;
        Click(CPageProv51::IDC_START_STOP);
        const auto start = m_frame.Take();
        EXPECT_EQ(start.front(), (Sent{UM_LFGEN, CMD_ON, m_frame.m_setup.m_nTizm[2]}));
        // The level is sent in thousandths: 3000 here is the "3.00" shown in cell 35.
        EXPECT_NE(std::find(start.begin(), start.end(), Sent{UM_LFGEN, CMD_SET_LEVEL_LF, 3000}), start.end());
        EXPECT_NE(std::find(start.begin(), start.end(), Sent{UM_HFMULT, CMD_SET_RANGE_U, 4}), start.end());
        EXPECT_EQ(std::count_if(start.begin(), start.end(), [](const Sent& s) { return s.message == UM_SELV; }), 0)
            << "the voltmeter's request is written, never sent";
        EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 4);
        EXPECT_EQ(page.m_strCell[35], "3.00");
        // One point a tick: each reading is valid at once, so ten points take ten ticks.
        EXPECT_EQ(RunToEnd(page), 10);
        EXPECT_FALSE(page.IsRunning());
        // Each point has three cells from 3 * j, the frequency first and the level third. The
        // tenth point therefore starts at cell 27, and the evaluation follows from cell 30.
        EXPECT_EQ(page.m_strCell[0], "200.00");
        EXPECT_EQ(page.m_strCell[2], "0.00");
        EXPECT_EQ(page.m_strCell[27], "3800.00");
        EXPECT_EQ(page.m_strCell[30], c.unevenness);
        EXPECT_EQ(page.m_strCell[32], c.dropDb > 0 ? "3800.00" : "200.00") << "the first of equal minima";
        // The maximum also takes the first of equals: the undropped points all read 0 dB, and 200
        // Hz comes first.
        EXPECT_EQ(page.m_strCell[34], "200.00");
        EXPECT_EQ(page.m_strCell[36], c.verdict);
        EXPECT_EQ(page.m_graph.GetCountPoints(), 10);
        if (c.dropDb == 1.5) {
            QCoreApplication::processEvents();  // the graph's queued replot
            EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "yarvendel_page_51.png"));
        }
        // Empties the record, so that the next case's start.front() is again the first command of
        // its own start.
        m_frame.Take();
    }
}

TEST_F(ResponsePage, TenMissingReadingsLeaveThePointOutOfTheEvaluation)
{
    // A negative voltage stands for a reading without a value. The 0.5 V at 3800 Hz, about -3.80
    // dB, is the true minimum that the evaluation must find.
    auto& page = OpenWith([](double hertz) { return hertz == 1000.0 ? -1.0 : hertz == 3800.0 ? 0.5 : kZeroDb; });
    Click(CPageProv51::IDC_START_STOP);
    // Nine points at one tick each and ten ticks for 1000 Hz make 19.
    EXPECT_EQ(RunToEnd(page), 19) << "nine more ticks for the point without a value";
    for (int cell : {6, 7, 8})
        EXPECT_EQ(page.m_strCell[size_t(cell)], "не опр.") << cell;
    // Had the -1 V reading been evaluated as a level, the minimum would not be that of 0.5 V.
    EXPECT_EQ(page.m_strCell[31], plat::Format("%0.2f", CPageProv51::Level(0.5)));
    EXPECT_EQ(page.m_graph.GetCountPoints(), 9);
}

TEST_F(ResponsePage, AStopAfterThreePointsEvaluatesThoseThree)
{
    auto& page = OpenWith([](double hertz) { return hertz == 600.0 ? 0.7 : kZeroDb; });
    Click(CPageProv51::IDC_START_STOP);
    for (int tick = 0; tick < 3; ++tick)
        page.Tick();
    // The same button stops a running page, here after 200, 600 and 1000 Hz.
    Click(CPageProv51::IDC_START_STOP);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.m_strCell[6], "1000.00");
    for (int cell = 9; cell < 30; ++cell)
        EXPECT_EQ(page.m_strCell[size_t(cell)], "не опр.") << cell;
    EXPECT_EQ(page.m_strCell[32], "600.00");
    // The other two points lie at 0 dB, so the unevenness is simply the drop at 600 Hz: 0.7 V is
    // -0.88 dB, shown as 0.88.
    EXPECT_EQ(page.m_strCell[30], plat::Format("%0.2f", -CPageProv51::Level(0.7)));
    const auto stop = m_frame.Take();
    for (plat::UINT meter : {UM_HFMULT, UM_LFMULT, UM_LFGEN})
        EXPECT_NE(std::find(stop.begin(), stop.end(), Sent{meter, CMD_OFF, CMD_OFF}), stop.end()) << meter;
    EXPECT_TRUE(Enabled(CPageProv51::IDC_LEVEL));
}

TEST_F(ResponsePage, StoredPointsAreDrawnAgainAndUnmeasuredRowsSkipped)
{
    m_stored.assign(37, "не опр.");
    // Rows 0, 1 and 4 give 200, 600 and 1800 Hz. The gap at rows 2 and 3 checks that drawing goes
    // on past unmeasured rows instead of ending at the first.
    for (int j : {0, 1, 4}) {
        m_stored[size_t(3 * j)] = std::to_string(200 + 400 * j);
        m_stored[size_t(3 * j + 2)] = "-1.25";
    }
    // A frequency alone makes no point: with this row counted, the graph would hold four.
    m_stored[3 * 5] = "2200.00";  // its level was never measured
    auto& page = OpenWith([](double) { return kZeroDb; });
    EXPECT_EQ(page.m_graph.GetCountPoints(), 3);
}

}  // namespace page_prov51_test
