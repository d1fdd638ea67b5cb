// Brennik's receiver sensitivity page on the recording frame, the receiver played by the test:
// D1 (input bit 1, open at rest) closes from 0.345 V. The range by the setting, the silent stop
// with D1 closed at the first tick, the search by 0.1 V and then 0.01 V to Uч осн, and Uч груб
// by the user's answers a decibel a tick, with no question on the tick after a range change.
#include "PageProv102.h"

#include "CommandValue.h"
#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace sensitivity_page_test {

using brennik::CPageProv102;
using pagetest::Sent;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
constexpr double kTrip = 0.345;
constexpr double kDecibel = 1.1220184543019633;
constexpr const char* kQuestion = "Светодиод Uгруб зажегся?";

class SensitivityPage : public PageOnSheetTest {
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
            m_dLevel = LevelOfParam(s.value);
            m_levels.push_back(m_dLevel);
        }
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            p.m_HMult.m_dU = m_reading.value_or(m_dLevel);
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U) {
            p.m_HMult.m_nRangeU = int(s.value);
            m_ranges.push_back(int(s.value));
        }
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS && m_bReceiver)
            p.m_DigInOut.m_nInputs = m_dLevel >= kTrip ? 0 : 1;
    }

    // Runs the basic search to its end: the page then searches the coarse sensitivity.
    void RunToCoarse(TickedPage<CPageProv102>& page)
    {
        Click(kIds.nStartStop);
        for (int tick = 0; tick < 60 && page.m_nPoint == 1; ++tick)
            page.Tick();
        ASSERT_EQ(page.m_nPoint, 2);
    }

    double m_dLevel = 0.0;
    std::optional<double> m_reading;  // the multimeter's reading when not the generator's level
    bool m_bReceiver = true;
    std::vector<double> m_levels;
    std::vector<int> m_ranges;
};

// 3 strictly between 0.1 and 1 V, 4 between 1 and 10 V, 5 above 10 V, else 2.
TEST_F(SensitivityPage, TheSettingChoosesTheMultimetersRange)
{
    struct Case {
        const char* setting;
        int range;
    };
    auto& page = OpenPage("0.5");
    for (const Case& c : {Case{"1", 2}, Case{"10", 2}, Case{"0.5", 3}, Case{"20", 5}, Case{"5", 4}, Case{"0.1", 2}}) {
        SCOPED_TRACE(c.setting);
        m_ranges.clear();
        page.SetDlgItemText(kIds.Cell(CPageProv102::kSettingCell), c.setting);
        Click(kIds.nStartStop);
        EXPECT_EQ(m_ranges, std::vector<int>{c.range});
        Click(kIds.nStartStop);
    }
}

TEST_F(SensitivityPage, AClosedD1AtTheFirstTickStopsWithoutAWord)
{
    m_bReceiver = false;
    m_frame.m_pribor.m_DigInOut.m_nInputs = 0;
    plat::TestAnswerer answerer;
    auto& page = OpenPage("0.5");
    Click(kIds.nStartStop);
    page.Tick();
    EXPECT_TRUE(answerer.Shown().empty());
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.m_strCell[1], "не изм.");
}

// 0, 0.1 … 0.4 V, back to 0.3 V and on by 0.01 V to 0.35 V, held five ticks: Uч осн "0.350",
// and the level a decibel up in that tick. The first answer's reading misfits the range: the
// range moves and the next tick asks nothing; Yes on the tick after it writes Uч груб.
TEST_F(SensitivityPage, TheBasicTripThenTheCoarseSensitivityByTheAnswers)
{
    plat::TestAnswerer answerer;
    auto& page = OpenPage("0.5");
    Click(kIds.nStartStop);
    int ticksHeld = 0;
    for (int tick = 0; tick < 60 && page.m_nPoint == 1; ++tick) {
        ticksHeld += std::fabs(m_dLevel - 0.35) < 1e-6 ? 1 : 0;
        page.Tick();
    }
    const std::vector<double> expected = {0.0, 0.1, 0.2, 0.3, 0.4, 0.3, 0.31, 0.32, 0.33, 0.34, 0.35, 0.35 * kDecibel};
    ASSERT_EQ(m_levels.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(m_levels[i], expected[i], 0.0011) << i;
    EXPECT_EQ(ticksHeld, 5);
    EXPECT_EQ(page.m_strCell[1], "0.350");
    EXPECT_EQ(m_ranges.back(), 3);

    m_frame.m_pribor.m_HMult.m_nRangeU = 2;  // the meter reports a range the reading misfits
    answerer.Answer(plat::IDNO, kQuestion);
    answerer.Answer(plat::IDYES, kQuestion);
    page.Tick();
    EXPECT_EQ(m_ranges.back(), 3) << "the range fitted";
    page.Tick();
    EXPECT_EQ(answerer.Shown().size(), 1u) << "no question after the range change";
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page102_running.png"));
    page.Tick();
    EXPECT_EQ(answerer.Shown().size(), 2u);
    const double u2 = m_levels.back();
    EXPECT_NEAR(u2, 0.35 * kDecibel * kDecibel, 0.002);
    EXPECT_EQ(page.m_strCell[2], plat::Format("%0.3f", u2));
    EXPECT_EQ(page.m_strCell[3], plat::Format("%0.3f", u2 / 0.35));
    EXPECT_EQ(page.m_strCell[4], plat::Format("%0.3f", 20.0 * std::log10(u2 / 0.35)));
    EXPECT_FALSE(page.IsRunning());
}

// The coarse reading's range by the setting's table, not by the meter's own steps: a range holds
// the readings below its top (range 2 below 0.1 V, 3 below 1 V, 4 below 10 V), however low; a
// reading it does not hold moves to the table's range for it.
TEST_F(SensitivityPage, TheCoarseReadingsRangeFollowsTheSettingsTable)
{
    struct Case {
        double reading;
        int range;
        std::vector<int> sent;
    };
    plat::TestAnswerer answerer;
    auto& page = OpenPage("0.5");
    for (const Case& c : {Case{1.05, 3, {4}}, Case{0.05, 3, {}}, Case{0.95, 3, {}}, Case{0.5, 2, {3}}, Case{0.05, 4, {}},
                          Case{9.5, 4, {}}, Case{12.0, 4, {5}}}) {
        SCOPED_TRACE(c.reading);
        RunToCoarse(page);
        m_frame.m_pribor.m_HMult.m_nRangeU = c.range;
        m_reading = c.reading;
        m_ranges.clear();
        answerer.Answer(plat::IDNO, kQuestion);
        page.Tick();
        EXPECT_EQ(m_ranges, c.sent);
        m_reading.reset();
        Click(kIds.nStartStop);
    }
}

}  // namespace sensitivity_page_test
