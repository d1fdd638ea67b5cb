// The manipulation characteristic page in a sheet over a recording frame on the manual clock,
// with a transceiver whose manipulation voltage is the LF generator's level times a gain and
// whose receive current follows a table by that voltage, 20 mA flowing at rest while relay
// output 1 is on: the start's commands, the quiescent current, a point every second tick, the
// stops past 105 V of Uм and past 5 V of level, the results, and a picture after a run.
#include "PageProv1121.h"

#include "CheckCells.h"
#include "CommandValue.h"
#include "PageFrameTestKit.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace page_prov1121_test {

using morvane::CPageProv1121;
using pagetest::Sent;

using TestPage = Testable<CPageProv1121>;

// The receive current by Uм (V, A), linear between the points.
const std::pair<double, double> kCurrent[] = {{0, 0},       {2, 0},        {3, 0.002},   {6, 0.0075},
                                              {10, 0.0085}, {50, 0.0089},  {100, 0.00925}, {130, 0.0094}};

double CurrentAt(double voltage)
{
    for (size_t i = 1; i < std::size(kCurrent); ++i) {
        const auto [u1, i1] = kCurrent[i - 1];
        const auto [u2, i2] = kCurrent[i];
        if (voltage <= u2)
            return i1 + (i2 - i1) * (voltage - u1) / (u2 - u1);
    }
    return kCurrent[std::size(kCurrent) - 1].second;
}

class PageProv1121Test : public PageFrameTest {
protected:
    void SetUp() override
    {
        PageFrameTest::SetUp();
        m_app->m_protocol.m_arrays[0].cells[9] = "455.5";
        m_frame.m_setup.m_nTizm[1] = 4688;  // 200 ms
        m_frame.m_setup.m_nTizm[2] = 4688;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Манипуляция"), &m_frame);
    }

    TestPage& Open()
    {
        m_pPage = Made<TestPage>();
        m_pSheet->AddPage(m_pPage.get());
        EXPECT_TRUE(m_pSheet->CreateModeless("CSheetProv112"));
        m_frame.Take();
        return *m_pPage;
    }

    void Answer(const Sent& s)
    {
        if (s.message == UM_LFGEN && s.code == CMD_SET_LEVEL_LF)
            m_level = LevelOfParam(s.value);
        if (s.message == UM_RELAYS && (s.code == CMD_OUTPUT_ON || s.code == CMD_OUTPUT_OFF) && s.value == 1)
            m_relay1 = s.code == CMD_OUTPUT_ON;
        if (s.message == UM_LFMULT && s.code == CMD_READ_I)
            m_frame.m_pribor.m_LMult.m_dI = m_relay1 ? 0.02 : CurrentAt(m_gain * m_level);
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_LMult.m_dU = m_gain * m_level;
        if (s.message == UM_LFMULT && s.code == CMD_SET_RANGE_U)
            m_frame.m_pribor.m_LMult.m_nRangeU = int(s.value);
    }

    void RunToEnd()
    {
        for (int ticks = 0; m_pPage->IsRunning() && ticks < 1000; ++ticks)
            m_pPage->OnTimer(m_pPage->m_nTimerId);
    }

    static double Number(const std::string& text) { return std::atof(text.c_str()); }

    std::unique_ptr<TestPage> m_pPage;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
    double m_level = 0.0, m_gain = 24.0;
    bool m_relay1 = false;
};

TEST_F(PageProv1121Test, TheQuiescentCurrentComesFirstWithRelay1ClosedThenAPointEverySecondTick)
{
    TestPage& page = Open();
    EXPECT_EQ(page.m_strCell[13], "455500");
    page.SendCommand(1059);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 4688},
                                                 {UM_LFMULT, CMD_SET_RANGE_I, 1},
                                                 {UM_LFMULT, CMD_SET_RANGE_U, 1},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1},
                                                 {UM_LFMULT, CMD_ON, PART_AMMETER},
                                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_LFGEN, CMD_SWITCH_OPTION, CMD_ON},
                                                 {UM_LFGEN, CMD_ON, 4688},
                                                 {UM_LFGEN, CMD_SET_FREQ_LF, 5000},
                                                 {UM_LFGEN, CMD_SET_LEVEL_LF, 0},
                                                 {UM_RELAYS, CMD_ON, 0}}));
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(page.m_strCell[size_t(i)], "не опр.") << i;
    // The first reading is discarded, the second is the quiescent current.
    page.OnTimer(page.m_nTimerId);
    EXPECT_EQ(page.m_strCell[0], "не опр.");
    page.OnTimer(page.m_nTimerId);
    EXPECT_EQ(page.m_strCell[0], "20.00");
    EXPECT_EQ(page.m_strCell[5], "в допуске");
    const std::vector<Sent> quiescent = m_frame.Take();
    EXPECT_EQ(std::count(quiescent.begin(), quiescent.end(), Sent{UM_RELAYS, CMD_OUTPUT_ON, 1}), 2);
    EXPECT_EQ(quiescent.back(), (Sent{UM_RELAYS, CMD_OUTPUT_OFF, 1}));
    EXPECT_FALSE(m_relay1);
    // Then the points: one on the first tick, none on the next, its current request marked.
    page.OnTimer(page.m_nTimerId);
    EXPECT_EQ(page.m_graph.GetCountPoints(), 1);
    m_frame.Take();
    page.OnTimer(page.m_nTimerId);
    EXPECT_EQ(page.m_graph.GetCountPoints(), 1);
    const std::vector<Sent> discarded = m_frame.Take();
    EXPECT_NE(std::find(discarded.begin(), discarded.end(), Sent{UM_LFMULT, CMD_READ_I, -9999}), discarded.end());
    page.OnTimer(page.m_nTimerId);
    EXPECT_EQ(page.m_graph.GetCountPoints(), 2);
    EXPECT_EQ(page.m_strCell[16], "0.24");  // 24 × 0.01 V
    m_frame.Take();
    page.SendCommand(1059);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_OFF, CMD_OFF},
                                                 {UM_LFGEN, CMD_OFF, CMD_OFF},
                                                 {UM_RELAYS, CMD_OFF, CMD_OFF},
                                                 {UM_RELAYS, CMD_OUTPUT_OFF, 1}}));
}

// A Stop or the sheet's close while relay output 1 is closed for the quiescent current opens it.
TEST_F(PageProv1121Test, EveryWayOutWhileRelay1IsClosedOpensIt)
{
    for (bool close : {false, true}) {
        SCOPED_TRACE(close ? "the sheet closed" : "Stop");
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Манипуляция"), &m_frame);
        TestPage& page = Open();
        page.SendCommand(1059);
        bool left = false;
        m_frame.onMessage = [&](const Sent& s) {
            Answer(s);
            if (s == Sent{UM_RELAYS, CMD_OUTPUT_ON, 1} && !std::exchange(left, true)) {
                if (close)
                    m_pSheet->DestroyWindow();
                else
                    page.SendCommand(1059);
            }
        };
        page.OnTimer(page.m_nTimerId);
        ASSERT_TRUE(left);
        EXPECT_FALSE(page.IsRunning());
        EXPECT_FALSE(m_relay1);
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
}

TEST_F(PageProv1121Test, TheSweepEndsPast105VoltsWithThePointsOnTheCurrentTableAndTheResults)
{
    TestPage& page = Open();
    page.SendCommand(1059);
    RunToEnd();
    ASSERT_FALSE(page.IsRunning());
    const int points = page.m_graph.GetCountPoints();
    ASSERT_GT(points, 20);
    ASSERT_LE(points, 36);
    double x = 0, y = 0;
    page.m_graph.GetAtPoint(points - 1, x, y);
    EXPECT_GT(x, CPageProv1121::kVoltageMax);
    page.m_graph.GetAtPoint(points - 2, x, y);
    EXPECT_LE(x, CPageProv1121::kVoltageMax);
    // The kept voltage is rounded to 10 mV: y may differ by its slope over 5 mV.
    for (int k = 0; k < points; ++k) {
        const double u = Number(page.m_strCell[size_t(14 + 2 * k)]);
        EXPECT_NEAR(Number(page.m_strCell[size_t(15 + 2 * k)]), 360.0 * CurrentAt(u) / 0.02, 0.2) << k;
    }
    for (int i = 14 + 2 * points; i < 100; ++i)
        EXPECT_EQ(page.m_strCell[size_t(i)], "-999999") << i;
    // The point nearest 100 V lies on the fine steps of 24 × 0.025 = 0.6 V.
    EXPECT_NEAR(Number(page.m_strCell[1]), 1000.0 * CurrentAt(100.0), 0.01);
    EXPECT_NEAR(Number(page.m_strCell[8]), 360.0 * CurrentAt(100.0) / 0.02, 0.3);
    EXPECT_EQ(page.m_strCell[10], "в допуске");
    // The start lies where the current first reached 1 mA, within one coarse step of 0.24 V.
    EXPECT_NEAR(Number(page.m_strCell[2]), 2.5, 0.25);
    // y(100) − 15 is reached between 6 and 10 V, on the coarse steps of 1.2 V.
    const double target = Number(page.m_strCell[8]) - 15.0;
    const double full = 6.0 + (target * 0.02 / 360.0 - 0.0075) / 0.001 * 4.0;
    EXPECT_NEAR(Number(page.m_strCell[4]), full, 0.05);
    EXPECT_EQ(page.m_strCell[9], "в допуске");
    EXPECT_EQ(page.GetDlgItemText(1059), "Старт");
    EXPECT_FALSE(page.GetDlgItem(1056)->isEnabled());
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page1121_done.png"));

    // Opened again, the page shows the kept points.
    const std::vector<std::string> kept(page.m_strCell.begin(), page.m_strCell.end());
    m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Манипуляция"), &m_frame);
    m_pPage = Made<TestPage>();
    std::copy(kept.begin(), kept.end(), m_pPage->m_strCell.begin());
    m_pSheet->AddPage(m_pPage.get());
    ASSERT_TRUE(m_pSheet->CreateModeless("CSheetProv112"));
    EXPECT_EQ(m_pPage->m_graph.GetCountPoints(), points);
}

TEST_F(PageProv1121Test, TheSweepEndsPast5VoltsOfLevelWhenUmNeverReaches100Volts)
{
    m_gain = 10.0;  // 50 V at 5 V
    TestPage& page = Open();
    page.SendCommand(1059);
    RunToEnd();
    ASSERT_FALSE(page.IsRunning());
    double highest = 0.0;
    for (const Sent& s : m_frame.Take())
        if (s.message == UM_LFGEN && s.code == CMD_SET_LEVEL_LF)
            highest = std::max(highest, LevelOfParam(s.value));
    EXPECT_LE(highest, CPageProv1121::kLevelMax);
    EXPECT_GE(highest, CPageProv1121::kLevelMax - 0.5);
    // More points than slots: all drawn, the first 36 kept.
    EXPECT_GT(page.m_graph.GetCountPoints(), 36);
    EXPECT_EQ(page.m_strCell[0], "20.00");
    EXPECT_NE(page.m_strCell[14 + 2 * 35], "-999999");
    EXPECT_EQ(page.m_strCell[86], "-999999");
    for (int cell : {1, 4, 8, 9, 10})
        EXPECT_EQ(page.m_strCell[size_t(cell)], "не опр.") << cell;
}

}  // namespace page_prov1121_test
