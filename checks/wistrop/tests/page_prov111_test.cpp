// The manipulation page on the kit's body with Wistrop's rule, on the recording frame: the
// quiescent current's norm, a coarse step past 101 V taken back by halves without a point, the
// points past the 61st drawn but not kept, and a stop in the quiescent wait opening relay 1.
#include "PageOnSheetTest.h"

#include "PageProtocolView.h"
#include "PageProv111.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "WistropProfile.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <functional>

namespace page_prov111_test {

using pagetest::Sent;
using wistrop::CPageProv111;

class ManipulationPage : public PageOnSheetTest {
protected:
    // The LF multimeter reads Uм = manipulation(level) of the LF generator's level and the
    // receive current: m_dQuiescent while relay output 1 is closed, else current(level).
    TickedPage<CPageProv111>& OpenOn(std::function<double(double)> manipulation, std::function<double(double)> current)
    {
        SetProtocolValue(m_table, 2, 9, "100");
        auto page = std::make_unique<TickedPage<CPageProv111>>(&m_frame.m_host);
        page->Attach({m_frame.m_host, m_view});
        m_frame.m_pribor.m_LMult.m_nRangeU = 4;
        m_frame.onMessage = [this, manipulation, current](const Sent& s) {
            auto& meter = m_frame.m_pribor.m_LMult;
            if (s.message == UM_LFGEN && s.code == CMD_SET_LEVEL_LF) {
                m_dLevel = double(s.value) / 1000.0;
                m_levels.push_back(int(s.value));
            }
            if (s.message == UM_RELAYS && (s.code == CMD_OUTPUT_ON || s.code == CMD_OUTPUT_OFF) && s.value == 1)
                m_bRelay = s.code == CMD_OUTPUT_ON;
            if (s.message == UM_LFMULT && s.code == CMD_READ_I)
                meter.m_dI = m_bRelay ? m_dQuiescent : current(m_dLevel);
            if (s.message == UM_LFMULT && s.code == CMD_READ_U)
                meter.m_dU = manipulation(m_dLevel);
            if (s.message == UM_LFMULT && s.code == CMD_SET_RANGE_U)
                meter.m_nRangeU = int(s.value);
            if (onSent)
                onSent(s);
        };
        return Open(std::move(page));
    }
    static void RunToEnd(TickedPage<CPageProv111>& page)
    {
        for (int ticks = 0; page.IsRunning() && ticks < 1000; ++ticks)
            page.Tick();
        EXPECT_FALSE(page.IsRunning());
    }

    double m_dLevel = 0.0;
    double m_dQuiescent = 0.010;
    bool m_bRelay = false;
    std::vector<int> m_levels;
    std::function<void(const Sent&)> onSent;
    ProtocolData m_table{wistrop::WistropProfile()};
    CPageProtocolView m_view{m_table, {}};
};

TEST_F(ManipulationPage, QuiescentCurrentWithinNineToElevenMilliamperes)
{
    const std::pair<double, const char*> cases[] = {
        {0.009, "в допуске"}, {0.011, "в допуске"}, {0.01101, "не в допуске"}, {0.00899, "не в допуске"}};
    auto& page = OpenOn([](double level) { return 24.0 * level; }, [](double) { return 0.0; });
    EXPECT_EQ(page.m_strCell[13], "100000");
    for (const auto& [quiescent, verdict] : cases) {
        SCOPED_TRACE(quiescent);
        m_dQuiescent = quiescent;
        Click(CPageProv111::IDC_START_STOP);
        m_frame.Take();
        page.Tick();
        EXPECT_EQ(page.m_strCell[0], "не опр.") << "the first current after the start is dropped";
        page.Tick();
        EXPECT_EQ(page.m_strCell[5], verdict);
        EXPECT_FALSE(m_bRelay) << "relay output 1 opened after Iпок";
        Click(CPageProv111::IDC_START_STOP);
    }
}

// Uм jumps by 20 V above a level of 3.8 V: the 0.5 V step from 87 V lands at 119 V, is taken
// back by 0.25 V (113 V), then by 0.125 V (90 V, a point); the halved step stays below 93 V;
// at last the step falls under 1 mV and the search ends. 50 points below 1 mA at 0.01 V make
// more than 61 points: all drawn, 61 kept.
TEST_F(ManipulationPage, OvershootIsTakenBackByHalvesWithoutAPoint)
{
    const auto manipulation = [](double level) { return 24.0 * level + (level > 3.8 ? 20.0 : 0.0); };
    auto& page = OpenOn(manipulation, [](double level) { return level < 0.495 ? 0.0005 : 0.005; });
    std::vector<int> points;  // the points drawn at each level step
    onSent = [&](const Sent& s) {
        if (s.message == UM_LFGEN && s.code == CMD_SET_LEVEL_LF)
            points.push_back(page.m_graph.GetCountPoints());
    };
    Click(CPageProv111::IDC_START_STOP);
    RunToEnd(page);
    ASSERT_EQ(points.size(), m_levels.size());
    const size_t at = size_t(std::find(m_levels.begin(), m_levels.end(), 4125) - m_levels.begin());
    ASSERT_LE(at + 4, m_levels.size());
    EXPECT_EQ(std::vector<int>(m_levels.begin() + long(at), m_levels.begin() + long(at) + 4),
              (std::vector<int>{4125, 3875, 3750, 3875}))
        << "back by 0.25 V, by 0.125 V, then the halved step from the point at 90 V";
    EXPECT_EQ(points[at + 1], points[at]) << "no point at 119 V";
    EXPECT_EQ(points[at + 2], points[at]) << "no point at 113 V";
    EXPECT_EQ(points[at + 3], points[at] + 1) << "the point at 90 V";
    EXPECT_EQ(page.m_strCell[2], "12.00") << "the first point of 1 mA";
    EXPECT_GT(page.m_graph.GetCountPoints(), 61);
    EXPECT_NE(page.m_strCell[14 + 2 * 60], "-999999");
    EXPECT_EQ(page.m_strCell[14 + 2 * 61], "-999999");
    QCoreApplication::processEvents();  // the graph redraws on the next turn
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "wistrop_page_111.png"));
}

// A stop while the page waits on the closed relay opens relay output 1 and sends nothing more.
TEST_F(ManipulationPage, StopInTheQuiescentWaitOpensTheRelay)
{
    auto& page = OpenOn([](double level) { return 24.0 * level; }, [](double) { return 0.0; });
    Click(CPageProv111::IDC_START_STOP);
    onSent = [&](const Sent& s) {
        if (s.message == UM_RELAYS && s.code == CMD_OUTPUT_ON)
            Click(CPageProv111::IDC_START_STOP);
    };
    m_frame.Take();
    page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_FALSE(m_bRelay);
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_EQ(sent.back(), (Sent{UM_RELAYS, CMD_OUTPUT_OFF, 1}));
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const Sent& s) { return s.code == CMD_READ_I; }), 0);
}

}  // namespace page_prov111_test
