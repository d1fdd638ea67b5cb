// Dastrel's receiver sensitivity page in a sheet over the recording frame on the manual clock,
// the receiver played by the test: D1 (input bit 1, open at rest) trips at 0.137 V. The range by
// the setting, the refused start with D1 closed, the basic search's steps, and the coarse
// sensitivity by the user's answers.
#include "PageOnSheetTest.h"
#include "PageProv102.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sensitivity_page_test {

using namespace dastrel;
using pagetest::Sent;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
constexpr double kTrip = 0.137;

class DastrelSensitivityPage : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[2] = 4688;  // HF multimeter, 200 ms
        m_frame.m_setup.m_dHGenUMax = 10.0;
        m_frame.m_pribor.m_DigInOut.m_nInputs = 1;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    TickedPage<CPageProv102>& OpenPage(const std::string& setting)
    {
        auto made = std::make_unique<TickedPage<CPageProv102>>(&m_frame.m_host);
        made->m_strCell[0] = "100.000";
        made->m_strCell[CPageProv102::kSettingCell] = setting;
        return Open(std::move(made));
    }
    void Answer(const Sent& s)
    {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF) {
            m_dLevel = double(s.value) / 1000.0;
            m_levels.push_back(int(s.value));
        }
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            p.m_HMult.m_dU = m_dLevel;
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U) {
            p.m_HMult.m_nRangeU = int(s.value);
            m_ranges.push_back(int(s.value));
        }
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS && m_bReceiver)
            p.m_DigInOut.m_nInputs = m_dLevel >= kTrip ? 0 : 1;
    }

    double m_dLevel = 0.0;
    bool m_bReceiver = true;
    std::vector<int> m_levels;
    std::vector<int> m_ranges;
};

TEST_F(DastrelSensitivityPage, TheSettingChoosesTheMultimetersRange)
{
    struct Case {
        const char* setting;
        int range;
    };
    auto& page = OpenPage("0.5");
    for (const Case& c : {Case{"0.5", 3}, Case{"5", 4}, Case{"25", 5}, Case{"2", 2}, Case{"20", 2}, Case{"0.1", 2}})
        EXPECT_EQ(page.RangeOfSetting(std::atof(c.setting)), c.range) << c.setting;
    Click(kIds.nStartStop);
    EXPECT_EQ(m_ranges, std::vector<int>{3});
}

TEST_F(DastrelSensitivityPage, AClosedD1AtTheFirstTickRefusesTheRun)
{
    m_bReceiver = false;
    m_frame.m_pribor.m_DigInOut.m_nInputs = 0;
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK);
    auto& page = OpenPage("0.5");
    Click(kIds.nStartStop);
    page.Tick();
    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_EQ(answerer.Shown()[0].text, "Внимание!!!  \nНевозможно начать проверку, так как контакт D1 находится в "
                                        "замкнутом состоянии ! \nПроверьте схему соединения.");
    EXPECT_FALSE(page.IsRunning());
}

// 0.02 V a tick to 0.14 V, one step back to 0.12 V and 0.001 V on to 0.137 V, five held ticks:
// Uч осн. Then two No raise the level a decibel each, and Yes takes the reading after it.
TEST_F(DastrelSensitivityPage, TheBasicTripThenTheCoarseSensitivityByTheAnswers)
{
    plat::TestAnswerer answerer;
    auto& page = OpenPage("0.5");
    Click(kIds.nStartStop);
    m_levels.clear();
    for (int tick = 0; tick < 60 && page.m_nPoint == 1; ++tick)
        page.Tick();
    std::vector<int> expected;
    for (int k = 1; k <= 7; ++k)
        expected.push_back(int(0.02 * k * 1000.0));
    double level = 0.14 - 0.02;
    expected.push_back(int(level * 1000.0));
    while (level < kTrip - 1e-9) {
        level += 0.001;
        expected.push_back(int(level * 1000.0));
    }
    EXPECT_EQ(m_levels, expected);
    EXPECT_EQ(page.m_strCell[1], plat::Format("%0.3f", double(expected.back()) / 1000.0));
    EXPECT_EQ(Text(kIds.nHint), "Ищем напряжение U ч груб");
    EXPECT_EQ(m_ranges.back(), 3);

    m_levels.clear();
    answerer.Answer(plat::IDNO, "Светодиод Uгруб зажегся?");
    answerer.Answer(plat::IDNO, "Светодиод Uгруб зажегся?");
    answerer.Answer(plat::IDYES, "Светодиод Uгруб зажегся?");
    page.Tick();
    page.Tick();
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page102_running.png"));
    page.Tick();
    const double u1 = double(expected.back()) / 1000.0;
    ASSERT_EQ(m_levels.size(), 2u);
    EXPECT_EQ(m_levels[0], int(u1 * 1.1220184543019633 * 1000.0));
    const double u2 = double(m_levels[1]) / 1000.0;
    EXPECT_EQ(page.m_strCell[2], plat::Format("%0.3f", u2));
    EXPECT_EQ(page.m_strCell[3], plat::Format("%0.3f", u2 / u1));
    EXPECT_EQ(page.m_strCell[4], plat::Format("%0.3f", 20.0 * std::log10(u2 / u1)));
    EXPECT_FALSE(page.IsRunning());
    EXPECT_FALSE(page.GetDlgItem(CPageProv102::IDC_LED_GROUP)->isVisible());
}

// No trip below the generator's top of 0.05 V: the level leaves it at 0.06 V, the message gives
// both bounds to the millivolt, the run stops and the level still goes out after the stop.
TEST_F(DastrelSensitivityPage, TheLevelOutOfItsBoundsStopsAndIsSentOnceMore)
{
    m_frame.m_setup.m_dHGenUMax = 0.05;
    plat::TestAnswerer answerer;
    const std::string text = "Напряжение на выходе вышло за границы рабочего диапазона (0.000...0.050 В), "
                             "\nпроверьте правильность подключения";
    answerer.Answer(plat::IDOK, text);
    auto& page = OpenPage("0.5");
    Click(kIds.nStartStop);
    m_frame.Take();
    for (int tick = 0; tick < 10 && page.IsRunning(); ++tick)
        page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{text});
    const std::vector<Sent> sent = m_frame.Take();
    const auto off = std::find(sent.begin(), sent.end(), Sent{UM_HFGEN, CMD_OFF, CMD_OFF});
    ASSERT_NE(off, sent.end());
    EXPECT_EQ(std::vector<Sent>(off + 1, sent.end()),
              (std::vector<Sent>{{UM_RELAYS, CMD_OFF, 0}, {UM_HFGEN, CMD_SET_FREQ_HF, 10000000}, {UM_HFGEN, CMD_SET_LEVEL_HF, 60}}));
}

}  // namespace sensitivity_page_test
