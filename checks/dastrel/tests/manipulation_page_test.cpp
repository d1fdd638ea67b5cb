// Dastrel's manipulation characteristic: its curve's steps ahead of 95 V and its tolerances as
// a table over the kit's curve, and its page in a sheet over the recording frame: the 5 s start
// wait, the current asked for twice and read again, the points from cell 14 on.
#include "GraphWnd.h"
#include "PageOnSheetTest.h"
#include "PageProv1121.h"
#include "TestPicture.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace manipulation_page_test {

using namespace dastrel;
using pagetest::Sent;

TEST(DastrelManipulationCurve, TheStepLooksAheadOf95VoltsAndTheTolerancesAreThePanels)
{
    struct Case {
        double previous, voltage, step;
    };
    // The first two rows end at the same 92 V and differ only in the point before: a rise of 4 V
    // would next reach 96 V, past 95, and takes the step 0.25, while a rise of 1 V would reach 93
    // V and takes 0.5.
    for (const Case& c : {Case{88.0, 92.0, 0.25}, Case{91.0, 92.0, 0.5}, Case{50.0, 14.0, 0.05}, Case{99.0, 100.0, 0.025},
                          Case{101.0, 102.0, 0.5}}) {
        // Each row gets a new curve, because the step depends on the point before and one left
        // from another row would change it.
        CManipulationCurve curve(ManipulationRule1121().curve);
        std::vector<std::string> cells(100);
        graph::CGraphWnd graph;
        curve.Start(cells);
        curve.SetQuiescent(cells, 0.02);
        // The step returned here is ignored; this point only gives the next one its predecessor.
        curve.AddPoint(cells, graph, c.previous, 0.009);
        EXPECT_DOUBLE_EQ(curve.AddPoint(cells, graph, c.voltage, 0.009), c.step) << c.previous << " " << c.voltage;
    }
    struct Verdict {
        double y100;
        const char* verdict;
    };
    // The upper bound belongs to the tolerance: 165 passes and 165.01 fails.
    for (const Verdict& v : {Verdict{165.0, "в допуске"}, Verdict{165.01, "не в допуске"}, Verdict{160.0, "в допуске"}}) {
        CManipulationCurve curve(ManipulationRule1121().curve);
        std::vector<std::string> cells(100);
        graph::CGraphWnd graph;
        curve.Start(cells);
        curve.SetQuiescent(cells, 0.02);
        // The current is worked back from y = 360 · I / quiescent: with 0.02 A quiescent, 165
        // needs about 0.00917 A.
        curve.AddPoint(cells, graph, 100.0, v.y100 * 0.02 / 360.0);
        EXPECT_EQ(cells[CManipulationCurve::y100Verdict], v.verdict) << v.y100;
    }
}

class DastrelManipulationPage : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 4688;  // 200 ms
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    // Readings are set when the read command arrives and follow the last level sent, in
    // thousandths on the wire: 5000 gives a level of 5 and a voltage of 100.
    void Answer(const Sent& s)
    {
        if (s.message == UM_LFGEN && s.code == CMD_SET_LEVEL_LF)
            m_dLevel = double(s.value) / 1000.0;
        if (s.message == UM_LFMULT && s.code == CMD_READ_I)
            m_frame.m_pribor.m_LMult.m_dI = m_dLevel > 0.0 ? 0.009 : 0.02;
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_LMult.m_dU = 20.0 * m_dLevel;
    }
    // Zero until a level is sent, so a current read before that is the quiescent 0.02 A, "20.00"
    // in cell 0.
    double m_dLevel = 0.0;
};

TEST_F(DastrelManipulationPage, TheStartWaitsFiveSecondsAndTheCurrentIsAskedForTwice)
{
    auto& page = Open(std::make_unique<TickedPage<CPageProv1121>>(&m_frame.m_host));
    const int64_t before = m_frame.m_clock.Now();
    Click(CCheckPageIds::Dastrel().nStartStop);
    EXPECT_GE(m_frame.m_clock.Now() - before, 5000);
    // Drops the start's own messages, so the exact comparison below sees the first tick's alone.
    m_frame.Take();
    page.Tick();  // the first reading after the start is discarded
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_RESTART_FREQ, 1},
                                                 {UM_RELAYS, CMD_OUTPUT_ON, 1},
                                                 {UM_LFMULT, CMD_READ_I, -9999},
                                                 {UM_LFMULT, CMD_READ_I, 0}}));
    page.Tick();  // the quiescent current
    EXPECT_EQ(page.m_strCell[0], "20.00");
    for (int tick = 0; tick < 4; ++tick)
        page.Tick();
    EXPECT_NE(page.m_strCell[CPageProv1121::kFirstPointCell], "-999999");
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page1121_running.png"));
}

}  // namespace manipulation_page_test
