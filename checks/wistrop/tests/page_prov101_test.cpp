// The receiver sensitivity page on the recording frame: the start's commands, a sweep over a
// receiver whose current falls past a knee (the fine section round the fall, Zвх past 0.6 V,
// the end past the bound), and the knee, blocking point, K and Zвх judged at their edges.
#include "PageOnSheetTest.h"

#include "PageProtocolView.h"
#include "PageProv101.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "WistropProfile.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace page_prov101_test {

using pagetest::Sent;
using wistrop::CPageProv101;

// A receiver behind a divider: the input is 0.23 of the generator's level; the output current
// is 10 mA up to the knee, falls linearly to 0 at the blocking input; the selective voltmeter
// reads the input over Zвх/75.
struct Receiver {
    double knee = 0.30, blocking = 0.32, resistance = 187.5;
    double Input(double level) const { return 0.23 * level; }
    double Current(double input) const
    {
        if (input <= knee)
            return 0.010;
        return 0.010 * std::max(0.0, (blocking - input) / (blocking - knee));
    }
};

class SensitivityPage : public PageOnSheetTest {
protected:
    TickedPage<CPageProv101>& OpenOn(const std::string& header)
    {
        SetProtocolValue(m_table, 2, 9, header);
        auto page = std::make_unique<TickedPage<CPageProv101>>(&m_frame.m_host);
        page->Attach({m_frame.m_host, m_view});
        m_frame.m_pribor.m_HMult.m_nRangeU = 3;
        m_frame.m_pribor.m_SelV.m_nRange = 3;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        return Open(std::move(page));
    }
    void Answer(const Sent& s)
    {
        auto& p = m_frame.m_pribor;
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_dLevel = double(s.value) / 1000.0;
        const double input = m_receiver.Input(m_dLevel);
        if (s.message == UM_LFMULT && s.code == CMD_READ_I)
            p.m_LMult.m_dI = m_receiver.Current(input);
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            p.m_HMult.m_dU = input;
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
            p.m_HMult.m_nRangeU = int(s.value);
        if (s.message == UM_SELV && s.code == CMD_READ_U)
            p.m_SelV.m_dU = input * 75.0 / m_receiver.resistance;
        if (s.message == UM_SELV && s.code == CMD_SET_RANGE_U)
            p.m_SelV.m_nRange = int(s.value);
    }
    static void RunToEnd(TickedPage<CPageProv101>& page)
    {
        for (int ticks = 0; page.IsRunning() && ticks < 800; ++ticks)
            page.Tick();
        EXPECT_FALSE(page.IsRunning());
    }
    static double Number(const CPageProv101& page, int cell) { return std::atof(page.m_strCell[size_t(cell)].c_str()); }

    Receiver m_receiver;
    double m_dLevel = 0.0;
    ProtocolData m_table{wistrop::WistropProfile()};
    CPageProtocolView m_view{m_table, {}};
};

TEST_F(SensitivityPage, StartSwitchesTheInstrumentsOn)
{
    auto& page = OpenOn("100");
    EXPECT_EQ(page.m_strCell[13], "100000");
    Click(CPageProv101::IDC_START_STOP);
    const auto& setup = m_frame.m_setup;
    const long t1 = setup.m_nTizm[1], t2 = setup.m_nTizm[2], t3 = setup.m_nTizm[3];
    std::vector<Sent> sent = m_frame.Take();
    ASSERT_EQ(sent.size(), 11u);
    EXPECT_EQ(sent.back().message, UM_SELV);
    EXPECT_EQ(sent.back().code, plat::WPARAM(CMD_ON));
    sent.pop_back();
    EXPECT_EQ(sent, (std::vector<Sent>{{UM_HFGEN, CMD_ON, t2},
                                        {UM_HFGEN, CMD_SET_FREQ_HF, 10000000},
                                        {UM_HFGEN, CMD_SET_LEVEL_HF, 1300},
                                        {UM_HFMULT, CMD_ON, t2},
                                        {UM_HFMULT, CMD_SET_RANGE_U, 3},
                                        {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                        {UM_LFMULT, CMD_ON, t1},
                                        {UM_LFMULT, CMD_SET_RANGE_I, 1},
                                        {UM_LFMULT, CMD_RESTART_FREQ, 1},
                                        {UM_LFMULT, CMD_ON, PART_AMMETER}}));
    EXPECT_EQ(int(m_frame.m_selv.m_nRange), 3);
    EXPECT_EQ(int(m_frame.m_selv.m_nAux1), 0);
    EXPECT_EQ(double(m_frame.m_selv.m_dFreq), 100000.0);
    EXPECT_EQ(int(m_frame.m_selv.m_nAux4), int(t3));
    for (int cell : {0, 2, 5, 8, 12})
        EXPECT_EQ(page.m_strCell[size_t(cell)], "не опр.") << cell;
    EXPECT_EQ(page.m_strCell[14], "-999999");
    EXPECT_EQ(page.m_strCell[149], "-999999");
}

// The sweep finds the fall at 0.3105 V (1.35 V), goes back to 1.275 V by 5 mV to 1.375 V, then
// 0.05 V steps to the bound 1.625 V and 0.5 V steps until Zвх is measured past 0.6 V.
TEST_F(SensitivityPage, SweepOverAReceiverWithAKnee)
{
    auto& page = OpenOn("100");
    Click(CPageProv101::IDC_START_STOP);
    RunToEnd(page);
    EXPECT_NEAR(page.Bound(), 1.35 + 0.025 + 0.25, 1e-9);
    EXPECT_GT(page.Level(), page.Bound());
    EXPECT_EQ(page.m_strCell[11], "187.50");
    EXPECT_EQ(page.m_strCell[5], "в допуске");
    EXPECT_GT(Number(page, 12), 0.6);
    // The knee lies on the fine section's last point before the fall, within 5 mV of 0.30 V.
    EXPECT_NEAR(Number(page, 2), 0.30, 0.005 * 0.23 + 0.001);
    EXPECT_EQ(page.m_strCell[9], "в допуске");
    EXPECT_NEAR(Number(page, 4), 0.32, 0.0125) << "within a coarse step of the current's end";
    EXPECT_EQ(page.m_strCell[0], page.m_strCell[14]);
    EXPECT_EQ(page.m_strCell[2], page.m_strCell[16]);
    EXPECT_EQ(page.m_strCell[6], page.m_strCell[18]);
    EXPECT_EQ(page.m_strCell[4], page.m_strCell[20]);
    EXPECT_EQ(page.m_strCell[22], "-999999");
    EXPECT_EQ(page.m_graph.GetCountPoints(), 4) << "the characteristic points alone";
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_HFGEN, CMD_OFF, CMD_OFF}));
    QCoreApplication::processEvents();  // the graph redraws on the next turn
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "wistrop_page_101.png"));
}

// The evaluation over curves laid on the graph: the knee, K and Zвх at their norms' edges.
TEST_F(SensitivityPage, KneeBlockingAndResistanceAtTheirEdges)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        const char *knee, *kneeVerdict, *blocking, *ratio, *ratioVerdict;
    };
    const Case cases[] = {
        {"knee 0.30, K 1.20", {{0.2, 0.01}, {0.3, 0.01}, {0.33, 0.005}, {0.36, 0.0004}, {0.4, 0.0}},
         "0.300", "в допуске", "0.360", "1.20", "в допуске"},
        {"knee 0.36 fails", {{0.2, 0.01}, {0.36, 0.01}, {0.38, 0.005}, {0.4, 0.0004}, {0.5, 0.0}},
         "0.360", "не в допуске", "0.400", "1.11", "в допуске"},
        {"K 1.21 fails", {{0.2, 0.01}, {0.3, 0.01}, {0.33, 0.005}, {0.363, 0.0004}, {0.4, 0.0}},
         "0.300", "в допуске", "0.363", "1.21", "не в допуске"},
        {"a dip the curve rises from is no knee", {{0.2, 0.01}, {0.25, 0.009}, {0.3, 0.0095}, {0.33, 0.005}, {0.36, 0.0}},
         "0.300", "в допуске", "0.360", "1.20", "в допуске"},
        {"no knee: K not told", {{0.2, 0.01}, {0.3, 0.0099}, {0.4, 0.0098}, {0.5, 0.0097}},
         "не опр.", "не опр.", "0.500", "не опр.", "не опр."},
    };
    auto& page = OpenOn("100");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(CPageProv101::IDC_START_STOP);
        for (auto [u, i] : c.points)
            page.m_graph.AddPointToColl(u, i, 1, 1, 0, 0);
        Click(CPageProv101::IDC_START_STOP);
        EXPECT_EQ(page.m_strCell[2], c.knee);
        EXPECT_EQ(page.m_strCell[9], c.kneeVerdict);
        EXPECT_EQ(page.m_strCell[4], c.blocking);
        EXPECT_EQ(page.m_strCell[8], c.ratio);
        EXPECT_EQ(page.m_strCell[10], c.ratioVerdict);
    }
    // Zвх = U·75/Uо.
    const struct {
        double resistance;
        const char *text, *verdict;
    } resistances[] = {{187.5, "187.50", "в допуске"}, {150.0, "150.00", "в допуске"}, {125.0, "125.00", "не в допуске"}};
    for (const auto& r : resistances) {
        SCOPED_TRACE(r.text);
        m_receiver.resistance = r.resistance;
        Click(CPageProv101::IDC_START_STOP);
        RunToEnd(page);
        EXPECT_EQ(page.m_strCell[11], r.text);
        EXPECT_EQ(page.m_strCell[5], r.verdict);
    }
}

}  // namespace page_prov101_test
