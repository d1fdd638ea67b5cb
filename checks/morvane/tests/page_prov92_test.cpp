// The start input block's voltages page in a sheet over a recording frame on the manual clock,
// with a block whose D1 is picked up at and above a set DC level and an LF multimeter that
// reads the level: the start commands, both passes' coarse and fine steps and their results, the
// levels in truncated millivolts, the bound of the working range, and pictures of the page
// during and after a run.
#include "PageProv92.h"

#include "CommandValue.h"
#include "PageFrameTestKit.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace page_prov92_test {

using morvane::CPageProv92;
using pagetest::Sent;

using TestPage = Testable<CPageProv92>;

class PageProv92Test : public PageFrameTest {
protected:
    void SetUp() override
    {
        PageFrameTest::SetUp();
        m_frame.m_setup.m_nTizm[1] = 4688;  // 200 ms
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        m_pPage = Made<TestPage>();
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка блока УПР"), &m_frame);
        m_pSheet->AddPage(m_pPage.get());
        EXPECT_TRUE(m_pSheet->CreateModeless("CSheetProv9"));
        m_frame.Take();
    }

    TestPage& Page() const { return *m_pPage; }

    // The block: D1 is picked up at and above its level; the LF multimeter reads the DC level.
    void Answer(const Sent& s)
    {
        if (s.message == UM_DCSOURCE && s.code == CMD_SET_LEVEL_DC) {
            m_level = LevelOfParam(s.value);
            m_d1 = m_level >= m_pickup;
        }
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
            m_frame.m_pribor.m_DigInOut.m_nInputs = (m_d1 != m_restPickedUp) ? 1 : 0;
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_LMult.m_dU = m_level;
        if (onSent)
            onSent(s);
    }
    int RunToEnd(int limit = 3000)
    {
        int ticks = 0;
        while (Page().IsRunning() && ticks++ < limit)
            Page().OnTimer(Page().m_nTimerId);
        return ticks;
    }
    std::vector<std::string> Cells() const { return {Page().m_strCell.begin(), Page().m_strCell.begin() + 2}; }
    static std::vector<intptr_t> Levels(const std::vector<Sent>& sent)
    {
        std::vector<intptr_t> levels;
        for (const Sent& s : sent)
            if (s.message == UM_DCSOURCE && s.code == CMD_SET_LEVEL_DC)
                levels.push_back(s.value);
        return levels;
    }

    std::unique_ptr<TestPage> m_pPage;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
    double m_level = 0.0;
    double m_pickup = 12.23;
    bool m_d1 = false;
    bool m_restPickedUp = false;  // D1 reads the other way round
    std::function<void(const Sent&)> onSent;
};

TEST_F(PageProv92Test, BothPassesFindThePickupAndTheDropOutFromTheMultimetersReadings)
{
    EXPECT_EQ(Page().m_rule.timer.Period(Page().Records()), 400u);
    Page().SendCommand(1059);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 4688},
                                                 {UM_LFMULT, CMD_SET_RANGE_U, 3},
                                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_LFMULT, CMD_ON, PART_FREQ_U},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1},
                                                 {UM_DCSOURCE, CMD_ON, 4688},
                                                 {UM_DCSOURCE, CMD_SET_LEVEL_DC, 0},
                                                 {UM_RELAYS, CMD_ON, 0}}));
    EXPECT_EQ(Cells(), (std::vector<std::string>{"не изм.", "не изм."}));
    EXPECT_EQ(Page().GetDlgItemText(1065), "Ищем напряжение срабатывания, В");
    bool pictured = false;
    onSent = [&](const Sent& s) {
        if (!pictured && Page().m_nPoint == 2 && s.code == CMD_READ_INPUTS)
            pictured = zemiltest::SavePicture(*m_pSheet, "morvane_page92_running.png");
    };
    // Every tick reads; the level moves on every fourth.
    Page().OnTimer(Page().m_nTimerId);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_READ_U, 0}, {UM_RELAYS, CMD_READ_INPUTS, 0}, {UM_DCSOURCE, CMD_SET_LEVEL_DC, 1000}}));
    for (int i = 0; i < 3; ++i)
        Page().OnTimer(Page().m_nTimerId);
    EXPECT_EQ(Levels(m_frame.Sent_()), std::vector<intptr_t>{});
    RunToEnd();
    EXPECT_TRUE(pictured);
    const std::vector<intptr_t> levels = Levels(m_frame.Take());
    // Up by 1 V to 13 V, back to 12 V and on by 0.1 V in the same tick, the sums truncated to
    // millivolts; then from 1.5 × 12.3 − 1 V down by 1 V to 11.45 V, back to 12.45 V and down
    // by 0.1 V until D1 drops out again at 12.15 V.
    std::vector<intptr_t> expected;
    for (int v = 2; v <= 13; ++v)
        expected.push_back(v * 1000);
    for (intptr_t mv : {12100, 12200, 12299})
        expected.push_back(mv);
    const std::vector<double> pass2 = {17450, 16450, 15450, 14450, 13450, 12450, 11450, 12350, 12250, 12150};
    ASSERT_EQ(levels.size(), expected.size() + pass2.size()) << testing::PrintToString(levels);
    EXPECT_EQ(std::vector<intptr_t>(levels.begin(), levels.begin() + long(expected.size())), expected);
    for (size_t i = 0; i < pass2.size(); ++i)
        EXPECT_NEAR(double(levels[expected.size() + i]), pass2[i], 1.0) << i;
    ASSERT_EQ(Cells()[0], "12.299");
    EXPECT_NEAR(std::atof(Cells()[1].c_str()), 12.15, 0.0011) << Cells()[1];
    EXPECT_FALSE(Page().IsRunning());
    EXPECT_EQ(Page().GetDlgItemText(1065), "");
    EXPECT_EQ(Page().m_contactD1.GetOnOffContact(), 2);
    EXPECT_FALSE(Page().m_contactD1.isEnabled());
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page92_done.png"));
}

TEST_F(PageProv92Test, ABlockPickedUpAtStartIsItsInitialStateAndTheRangeBoundStopsTheRun)
{
    m_frame.m_setup.m_dOperTokUMax = 5.0;
    m_restPickedUp = true;
    m_pickup = 100.0;
    const std::string message =
        "Напряжение на выходе вышло за границы рабочего диапазона (0.0...5.0 В), \nпроверьте правильность подключения";
    m_answerer.Answer(plat::IDOK, message);
    Page().SendCommand(1059);
    m_frame.Take();
    RunToEnd();
    EXPECT_FALSE(Page().IsRunning());
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{message});
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_EQ(Levels(sent), (std::vector<intptr_t>{1000, 2000, 3000, 4000, 5000}));
    EXPECT_EQ(std::vector<Sent>(sent.end() - 3, sent.end()),
              (std::vector<Sent>{{UM_LFMULT, CMD_OFF, CMD_OFF}, {UM_DCSOURCE, CMD_OFF, CMD_OFF}, {UM_RELAYS, CMD_OFF, 0}}));
    EXPECT_EQ(Cells(), (std::vector<std::string>{"не изм.", "не изм."}));
}

}  // namespace page_prov92_test
