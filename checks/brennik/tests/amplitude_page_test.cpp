// Brennik's amplitude characteristic page in a sheet over the recording frame on the manual
// clock, the receiving path played by the test: the one HF multimeter, moved where the prompt
// the test answers asks, reads the generator's level on its output, half of it behind the line
// filter ("ЛФ") and twice it, up to 2.5 V, on the ПРС block's jacks; a range command forgets the
// meter's reading, as the host's does. The targets by the setting, the climb by a tenth of the
// target and its end 1 mV short of it, a whole run with its prompts, the missing readings, and
// the results a new frequency clears.
#include "BrennikChecks.h"
#include "BrennikSchemes.h"
#include "CommandValue.h"
#include "PageOnSheetTest.h"
#include "PageProv1112.h"
#include "SchemeTies.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace brennik_amplitude_page_test {

using namespace brennik;
using pagetest::Sent;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
const std::string kNoReadings =
    "Не смогли измерить параметр за 20 циклов, проверьте подключение и параметры проверки - затем повторите";

using AmplitudePage = TickedPage<CPageProv1112>;

std::string Prompt(unsigned id) { return plat::LoadString(id); }

// A target of 0.5 V: the level after its first, 0.45 V, one step of 0.05 V on.
double NextLevelAtHalfAVolt() { return 0.9 * 0.5 - 0.05 + 0.05 + 0.05; }

class BrennikAmplitudePage : public PageOnSheetTest {
protected:
    enum class Probe { generator, filter, prs };

    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[2] = 4688;  // 200 ms
        m_frame.m_setup.m_dHGenUMax = 10.0;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        m_answerer.SetShownObserver([this](const plat::ShownBox& box) {
            if (box.text == Prompt(CPageProv1112::IDS_TO_GENERATOR))
                m_probe = Probe::generator;
            else if (box.text == Prompt(CPageProv1112::IDS_TO_FILTER))
                m_probe = Probe::filter;
            else if (box.text == Prompt(CPageProv1112::IDS_TO_PRS))
                m_probe = Probe::prs;
        });
    }
    AmplitudePage& OpenPage(const std::string& setting)
    {
        auto made = std::make_unique<AmplitudePage>(&m_frame.m_host);
        made->m_strCell[0] = "100.000";
        made->m_strCell[CPageProv1112::kSettingCell] = setting;
        return Open(std::move(made));
    }
    double Reading() const
    {
        if (m_reading)
            return *m_reading;
        switch (m_probe) {
        case Probe::filter:
            return 0.5 * m_dLevel;
        case Probe::prs:
            return std::min(2.0 * m_dLevel, 2.5);
        default:
            return m_dLevel;
        }
    }
    void Answer(const Sent& s)
    {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF) {
            m_dLevel = double(s.value) / 1000.0;
            m_levels.push_back(int(s.value));
        }
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U) {
            p.m_HMult.m_nRangeU = int(s.value);
            p.m_HMult.m_dU = -9999.0;
            m_ranges.push_back(int(s.value));
        }
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            p.m_HMult.m_dU = Reading();
    }
    // Every prompt of a whole run answered in order.
    void AnswerTheRunsPrompts()
    {
        for (int point = 0; point < CPageProv1112::kPoints; ++point)
            for (unsigned id : {CPageProv1112::IDS_TO_GENERATOR, CPageProv1112::IDS_TO_FILTER, CPageProv1112::IDS_TO_PRS})
                m_answerer.Answer(plat::IDOK, Prompt(id));
    }
    // Ticks until the page reaches the step or stops.
    void TickTo(AmplitudePage& page, int step)
    {
        for (int tick = 0; tick < 100 && page.IsRunning() && page.m_nPoint != step; ++tick)
            page.Tick();
    }
    static double Number(const std::string& text) { return std::atof(text.c_str()); }

    plat::TestAnswerer m_answerer;
    Probe m_probe = Probe::generator;
    double m_dLevel = 0.0;
    std::optional<double> m_reading;  // none: what the probe's point gives
    std::vector<int> m_levels;
    std::vector<int> m_ranges;
};

TEST(BrennikAmplitudeRanges, TheHfRangeSuitsTheLevelAboutToBeRead)
{
    const CRangeByLevel ranges = AmplitudeRule1112().hfRanges;
    struct Case {
        double level;
        int range;
    };
    for (const Case& c : {Case{0.05, 2}, Case{0.11, 2}, Case{0.5, 3}, Case{1.1, 2}, Case{2.1, 4}, Case{11.0, 2},
                          Case{20.0, 5}})
        EXPECT_EQ(ranges.Of(c.level), c.range) << c.level;
}

// "0,2": the targets 0.1 ... 2.0 V and the graph 0 ... 2.02 V across from the start; before it
// the empty axes 0 ... 22.
TEST_F(BrennikAmplitudePage, TheSettingGivesTheTargetsAndTheGraphsAxes)
{
    auto& page = OpenPage("0,2");
    EXPECT_EQ(page.m_graph.GetMaxX(), 22.0);
    EXPECT_EQ(page.m_graph.GetMaxY(), 22.0);
    const double targets[] = {0.1, 0.2, 0.6, 1.2, 2.0};
    for (int i = 0; i < CPageProv1112::kPoints; ++i)
        EXPECT_NEAR(page.Target(i), targets[i], 1e-12) << i;
    Click(kIds.nStartStop);
    EXPECT_NEAR(page.m_graph.GetMaxX(), 2.02, 1e-12);
    EXPECT_NEAR(page.m_graph.GetMaxY(), 0.2, 1e-12);
    EXPECT_EQ(m_ranges, std::vector<int>{2});
}

// A target of 0.05 V climbs by the least step, 10 mV, from 0.035 V: 45 mV on the point's first
// tick, 55 mV after the reading of 45 mV.
TEST_F(BrennikAmplitudePage, ASmallTargetClimbsByTenMillivoltsFromItsStart)
{
    m_answerer.Answer(plat::IDOK, Prompt(CPageProv1112::IDS_TO_GENERATOR));
    auto& page = OpenPage("0.1");
    Click(kIds.nStartStop);
    m_levels.clear();
    page.Tick();
    EXPECT_NEAR(page.m_dStep, 0.01, 1e-12);
    EXPECT_NEAR(page.m_dTarget, 0.05, 1e-12);
    page.Tick();
    page.Tick();
    const double first = 0.9 * 0.05 - 0.01 + 0.01;
    EXPECT_EQ(m_levels, (std::vector<int>{int(LevelParam(first)), int(LevelParam(first + 0.01))}));
    EXPECT_EQ(m_levels.front(), 45);
    EXPECT_EQ(page.m_nPoint, 2);
    EXPECT_EQ(page.m_strCell[11], "0.055");
}

struct ReachCase {
    double shortOfTarget;  // V
    bool reached;
};

class BrennikAmplitudeReach : public BrennikAmplitudePage, public testing::WithParamInterface<ReachCase> {};

// The input counts once it reads the target less 1 mV or more.
TEST_P(BrennikAmplitudeReach, TheInputIsReachedWithinAMillivoltOfTheTarget)
{
    const ReachCase& c = GetParam();
    m_answerer.Answer(plat::IDOK, Prompt(CPageProv1112::IDS_TO_GENERATOR));
    auto& page = OpenPage("1");
    Click(kIds.nStartStop);
    page.Tick();  // the prompt, 0.45 V
    m_levels.clear();
    m_reading = 0.5 - c.shortOfTarget;
    page.Tick();
    EXPECT_EQ(page.m_nPoint, c.reached ? 2 : 1);
    EXPECT_EQ(m_levels, c.reached ? std::vector<int>{} : std::vector<int>{int(LevelParam(NextLevelAtHalfAVolt()))});
}

INSTANTIATE_TEST_SUITE_P(Readings, BrennikAmplitudeReach,
                         testing::Values(ReachCase{0.0005, true}, ReachCase{0.002, false}));

// "0,35": each point asks for the generator's output, the filter and the ПРС block in turn; the
// input reaches each target 1 mV short or more, the filter gives half of it, the ПРС block twice
// it up to its 2.5 V; the ПРС reading counts once read again on its range.
TEST_F(BrennikAmplitudePage, AWholeRunAsksForEachProbeAndFillsTheFifteenCells)
{
    AnswerTheRunsPrompts();
    auto& page = OpenPage("0,35");
    Click(kIds.nStartStop);
    for (int tick = 0; tick < 500 && page.IsRunning(); ++tick)
        page.Tick();
    ASSERT_FALSE(page.IsRunning());
    EXPECT_EQ(m_answerer.Texts().size(), 15u);
    const double targets[] = {0.175, 0.35, 1.05, 2.1, 3.5};
    for (int i = 0; i < CPageProv1112::kPoints; ++i) {
        SCOPED_TRACE(i);
        const double input = Number(page.m_strCell[size_t(11 + i)]);
        EXPECT_NEAR(page.Target(i), targets[i], 1e-12);
        EXPECT_GE(input, page.Target(i) - 0.001);
        EXPECT_LT(input, page.Target(i) - 0.001 + std::max(targets[i] / 10.0, 0.01));
        EXPECT_EQ(page.m_strCell[size_t(1 + i)], plat::Format("%0.3f", 0.5 * input));
        EXPECT_EQ(page.m_strCell[size_t(6 + i)], plat::Format("%0.3f", std::min(2.0 * input, 2.5)));
    }
    EXPECT_EQ(page.m_graph.GetCountPoints(), 10);
    const std::vector<Sent>& sent = m_frame.Sent_();
    const std::vector<Sent> off(sent.end() - 2, sent.end());
    EXPECT_EQ(off, (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF}, {UM_HFGEN, CMD_OFF, CMD_OFF}}));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page1112_done.png"));
}

// Ten readings without a value behind the filter stop the run with the message; at the input the
// level climbs on after the tenth.
TEST_F(BrennikAmplitudePage, TenMissingReadingsStopTheRunBehindTheFilterAndClimbOnAtTheInput)
{
    m_answerer.Answer(plat::IDOK, Prompt(CPageProv1112::IDS_TO_GENERATOR));
    auto& page = OpenPage("1");
    Click(kIds.nStartStop);
    page.Tick();
    m_levels.clear();
    m_reading = -9999.0;
    for (int tick = 0; tick < 9; ++tick)
        page.Tick();
    EXPECT_TRUE(m_levels.empty());
    page.Tick();
    EXPECT_EQ(m_levels, std::vector<int>{int(LevelParam(NextLevelAtHalfAVolt()))});
    EXPECT_TRUE(page.IsRunning());

    m_reading.reset();
    m_answerer.Answer(plat::IDOK, Prompt(CPageProv1112::IDS_TO_FILTER));
    TickTo(page, 2);
    page.Tick();  // the prompt
    m_reading = -9999.0;
    m_answerer.Answer(plat::IDOK, kNoReadings);
    for (int tick = 0; tick < 9; ++tick)
        page.Tick();
    EXPECT_TRUE(page.IsRunning());
    page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_answerer.Texts().back(), kNoReadings);
}

// Leaving the frequency edit with a new frequency clears cells 1 to 15 and keeps the setting;
// the same frequency keeps them.
TEST_F(BrennikAmplitudePage, ANewFrequencyClearsTheResultsButNotTheSetting)
{
    auto& page = OpenPage("0.35");
    for (int i = 1; i <= 15; ++i)
        page.m_strCell[size_t(i)] = "1.000";
    page.UpdateDataGuarded(plat::FALSE);
    page.SetDlgItemText(kIds.Cell(0), "100.000");
    page.SendCommand(plat::UINT(kIds.Cell(0)), plat::EN_KILLFOCUS);
    EXPECT_EQ(page.m_strCell[7], "1.000");
    page.SetDlgItemText(kIds.Cell(0), "101");
    page.SendCommand(plat::UINT(kIds.Cell(0)), plat::EN_KILLFOCUS);
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(page.m_strCell[size_t(i)], "не изм.") << i;
    EXPECT_EQ(page.m_strCell[16], "0.35");
}

// The scheme of both instrument models shows what the page works with, no more and no less.
TEST(BrennikAmplitudeScheme, TheSchemeShowsTheInstrumentsOfThePage)
{
    CCheckTable amplitude = BrennikCheckTable();
    std::erase_if(amplitude.sheets, [](const CSheetRow& sheet) { return sheet.nCheckId != 146; });
    schemetie::ExpectSchemesShowTheirPagesInstruments(amplitude, BrennikSchemes(), 2, "brennik_scheme_");
}

}  // namespace brennik_amplitude_page_test
