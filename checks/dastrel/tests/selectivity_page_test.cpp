// Dastrel's selectivity and pass band page in a sheet over the recording frame on the manual
// clock, the receiver played by the test: D1 (input bit 1, open at rest) trips when the level
// reaches Uч inside the receiver's band 31.2 … 32.8 kHz. Uч from the sensitivity check or from
// D1's trip, the level held at k·Uч, and the edges found to 10 Hz.
#include "CheckTable.h"
#include "DastrelChecks.h"
#include "DastrelProfile.h"
#include "PageContext.h"
#include "PageOnSheetTest.h"
#include "PageProtocolView.h"
#include "PageProv112.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace selectivity_page_test {

using namespace dastrel;
using pagetest::Sent;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
constexpr double kUsens = 0.137;
constexpr double kLowEdge = 31200.0;
constexpr double kHighEdge = 32800.0;

class DastrelSelectivityPage : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 4688;
        m_frame.m_setup.m_nTizm[2] = 4688;
        m_frame.m_setup.m_dHGenUMax = 10.0;
        m_frame.m_setup.m_dHGenUMin = 0.0;
        m_frame.m_setup.m_dHFreqMin = 16000.0;
        m_frame.m_setup.m_dHFreqMax = 1000000.0;
        m_frame.m_pribor.m_DigInOut.m_nInputs = 1;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    TickedPage<CPageProv112>& OpenPage(int mode, const std::string& sensitivity = "")
    {
        SetProtocolValue(m_protocol, CPageProv112::kSensitivityType, 1, sensitivity);
        auto made = std::make_unique<TickedPage<CPageProv112>>(mode, &m_frame.m_host);
        made->Attach(CPageContext{m_frame.m_host, m_view});
        made->m_strCell[0] = "32.000";
        return Open(std::move(made));
    }
    void Answer(const Sent& s)
    {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF) {
            m_dLevel = double(s.value) / 1000.0;
            m_levels.push_back(int(s.value));
        }
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_dFreq = double(s.value) / 100.0;
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            p.m_HMult.m_dU = m_dLevel;
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
            p.m_HMult.m_nRangeU = int(s.value);
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS) {
            const bool inBand = m_dFreq >= kLowEdge && m_dFreq <= kHighEdge;
            p.m_DigInOut.m_nInputs = inBand && m_dLevel >= kUsens - 1e-9 ? 0 : 1;
        }
    }
    void RunToTheEnd(TickedPage<CPageProv112>& page)
    {
        for (int tick = 0; tick < 3000 && page.IsRunning(); ++tick)
            page.Tick();
    }

    ProtocolData m_protocol{DastrelProfile()};
    CPageProtocolView m_view{m_protocol, {CPageProv112::kSensitivityType}};
    double m_dLevel = 0.0;
    double m_dFreq = 0.0;
    std::vector<int> m_levels;
};

TEST(DastrelSelectivityRows, TheSensitivityCheckIsLentReadOnly)
{
    for (unsigned check : {144u, 145u, 146u}) {
        const auto& rows = DastrelCheckTable().dispatch;
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const CDispatchRow& r) { return r.nCheckId == check; });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->readOnlyTypes, std::vector<int>{13}) << check;
        EXPECT_EQ(row->types, std::vector<int>{int(check) - 130}) << "the page writes its own type only";
    }
}

struct HoldCase {
    int mode;
    double target;
    double divisor;
    const char* caption;
};

class DastrelSelectivityHold : public DastrelSelectivityPage, public testing::WithParamInterface<HoldCase> {};

// Uч 0.05 V: the level step is 0.1 V at least, the target 10·Uч or 1.4·Uч, and the level is
// corrected by a fifth or a fifteenth of the step outside 0.95 … 1.05 of the target.
TEST_P(DastrelSelectivityHold, TheSensitivityCheckGivesUsensAndTheHeldTarget)
{
    const HoldCase& c = GetParam();
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDYES);
    auto& page = OpenPage(c.mode, "0.05");
    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_EQ(answerer.Shown()[0].text, "В проверке 'Проверка чувствительности приемника' была измерена Uч осн "
                                        "= 50.0 мВ. Использовать значение в текущей проверке?");
    EXPECT_EQ(page.m_strCell[1], "0.050");
    EXPECT_NEAR(page.Target(), c.target, 1e-12);
    EXPECT_EQ(Text(CPageProv112::IDC_EDGES), c.caption);
    Click(kIds.nStartStop);
    page.Tick();  // point 11: on to f1 from 27 kHz
    EXPECT_EQ(page.m_nPoint, 2);
    EXPECT_EQ(Text(CPageProv112::IDC_FREQ), "27.000");
    EXPECT_NEAR(page.m_dStep, 0.1, 1e-12);
    // Held at 0.96·T the frequency moves (once the meter's range fits); at 0.94·T the level
    // climbs and the frequency stays.
    for (int tick = 0; tick < 5 && Text(CPageProv112::IDC_FREQ) == "27.000"; ++tick) {
        page.m_dLevel = m_dLevel = 0.96 * c.target;
        page.Tick();
    }
    EXPECT_EQ(Text(CPageProv112::IDC_FREQ), "28.000");
    page.m_dLevel = m_dLevel = 0.94 * c.target;
    page.Tick();
    EXPECT_EQ(Text(CPageProv112::IDC_FREQ), "28.000");
    EXPECT_NEAR(page.m_dLevel, 0.94 * c.target + 0.1 / c.divisor, 1e-9);
    EXPECT_TRUE(page.m_bAdjusting);
}

INSTANTIATE_TEST_SUITE_P(Modes, DastrelSelectivityHold,
                         testing::Values(HoldCase{1, 0.5, 5.0, "Избирательность"},
                                         HoldCase{0, 0.07, 15.0, "Полоса пропускания"}));

TEST_F(DastrelSelectivityPage, UsensIsAskedInMillivoltsAndANoKeepsTheCell)
{
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDNO);
    auto& page = OpenPage(1, "0.125");
    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_NE(answerer.Shown()[0].text.find("Uч осн = 125.0 мВ"), std::string::npos);
    EXPECT_LT(page.m_dUsens, 0.0);
    EXPECT_EQ(m_view.Cell(CPageProv112::kSensitivityType, 1), "0.125");
}

// No Uч yet: D1's trip at 0.137 V gives it (0.1 V a tick, a tenth of it after the first trip, five
// held ticks), then the level is held at 1.4·Uч while the edges are found: 31.200 and 32.800 kHz.
TEST_F(DastrelSelectivityPage, AFullPassBandRunFindsUsensAndBothEdges)
{
    auto& page = OpenPage(0);
    Click(kIds.nStartStop);
    for (int tick = 0; tick < 100 && page.m_nPoint == 1; ++tick)
        page.Tick();
    EXPECT_EQ(page.m_strCell[1], "0.140");
    const double target = 0.14 * 1.4;
    EXPECT_NEAR(m_dLevel, 2.0 * target, 1e-3) << "the edges start at twice the target";
    page.Tick();
    for (int tick = 0; tick < 60 && page.m_bAdjusting; ++tick)
        page.Tick();
    EXPECT_NEAR(m_dLevel, target, 0.05 * target) << "held at the target";
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page112_running.png"));
    RunToTheEnd(page);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.m_strCell[2], "31.200");
    EXPECT_EQ(page.m_strCell[4], "32.800");
    EXPECT_EQ(page.m_strCell[3], "1600.0");
    EXPECT_EQ(page.m_strCell[6], "32.000");
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page112_done.png"));
}

TEST_F(DastrelSelectivityPage, LeavingTheFrequencyForgetsUsens)
{
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDYES);
    auto& page = OpenPage(1, "0.05");
    page.OnKillFocusFrequency();
    EXPECT_LT(page.m_dUsens, 0.0);
    EXPECT_EQ(page.m_strCell[1], "не изм.");
}

// No trip below the generator's top of 0.25 V (0.1 V a tick): the level leaves it, the message gives both bounds
// to the millivolt, the run stops and the level still goes out after the stop.
TEST_F(DastrelSelectivityPage, TheLevelOutOfItsBoundsStopsAndIsSentOnceMore)
{
    m_frame.m_setup.m_dHGenUMax = 0.25;
    plat::TestAnswerer answerer;
    const std::string text = "Напряжение на выходе вышло за границы рабочего диапазона (0.000...0.250 В), "
                             "\nпроверьте правильность подключения";
    answerer.Answer(plat::IDOK, text);
    auto& page = OpenPage(1);
    page.SetDlgItemText(kIds.Cell(0), "40.000");  // outside the receiver's band: D1 never trips
    Click(kIds.nStartStop);
    m_frame.Take();
    for (int tick = 0; tick < 20 && page.IsRunning(); ++tick)
        page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{text});
    const std::vector<Sent> sent = m_frame.Take();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent.back(), (Sent{UM_HFGEN, CMD_SET_LEVEL_HF, 250})) << "sent after the stop, held to the top";
}

}  // namespace selectivity_page_test
