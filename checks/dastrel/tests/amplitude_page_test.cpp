// Dastrel's amplitude characteristic page in a sheet over the recording frame on the manual
// clock, the receiving path played by the test: the HF multimeter on the line socket reads the
// generator's level, the selective voltmeter behind the line filter 0.45 of it, D1 (input bit 1,
// open at rest) closes from 0.137 V; a range command forgets the meter's reading, as the host's
// does. The targets by the setting, the climb to 97.5 % of a target, a whole run's cells and
// record, the offered Uч осн, and the missing readings.
#include "CommandValue.h"
#include "DastrelChecks.h"
#include "DastrelProfile.h"
#include "DastrelSchemes.h"
#include "PageContext.h"
#include "PageOnSheetTest.h"
#include "PageProtocolView.h"
#include "PageProv1112.h"
#include "ProtocolData.h"
#include "SchemeTies.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace dastrel_amplitude_page_test {

using namespace dastrel;
using pagetest::Sent;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
constexpr double kFilterGain = 0.45;
constexpr double kComparatorTrip = 0.137;
constexpr int kSensitivityType = 13;
const std::string kNoReadings =
    "Не смогли измерить параметр за 20 циклов, проверьте подключение и параметры проверки - затем повторите";

using AmplitudePage = TickedPage<CPageProv1112>;

class DastrelAmplitudePage : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        for (int meter = 1; meter <= 3; ++meter)
            m_frame.m_setup.m_nTizm[meter] = 4688;  // 200 ms
        m_frame.m_setup.m_dHGenUMax = 10.0;
        m_frame.m_pribor.m_DigInOut.m_nInputs = 1;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    AmplitudePage& OpenPage(const std::string& setting, const std::string& sensitivity = "")
    {
        SetProtocolValue(m_protocol, kSensitivityType, 1, sensitivity);
        auto made = std::make_unique<AmplitudePage>(&m_frame.m_host);
        made->Attach(CPageContext{m_frame.m_host, m_view});
        made->m_strCell[0] = "100.000";
        made->m_strCell[CPageProv1112::kSettingCell] = setting;
        return Open(std::move(made));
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
        }
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            p.m_HMult.m_dU = m_hfReading ? *m_hfReading : m_dLevel;
        if (s.message == UM_SELV && s.code == CMD_SET_RANGE_U) {
            p.m_SelV.m_nRange = int(s.value);
            p.m_SelV.m_dU = -9999.0;
        }
        if (s.message == UM_SELV && s.code == CMD_READ_U)
            p.m_SelV.m_dU = m_selvReading ? *m_selvReading : kFilterGain * m_dLevel;
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
            p.m_DigInOut.m_nInputs = m_dLevel >= kComparatorTrip - 1e-9 ? 0 : 1;
    }
    void RunToTheEnd(AmplitudePage& page)
    {
        for (int tick = 0; tick < 3000 && page.IsRunning(); ++tick)
            page.Tick();
    }
    static double Number(const std::string& text) { return std::atof(text.c_str()); }

    ProtocolData m_protocol{DastrelProfile()};
    CPageProtocolView m_view{m_protocol, {kSensitivityType}};
    double m_dLevel = 0.0;
    std::optional<double> m_hfReading;    // none: the level
    std::optional<double> m_selvReading;  // none: the filter's output
    std::vector<int> m_levels;
};

struct SettingCase {
    const char* setting;
    double targets[5];
    double xTop;
};

class DastrelAmplitudeSetting : public DastrelAmplitudePage, public testing::WithParamInterface<SettingCase> {};

// The targets are 0.5, 1, 3, 6 and 10 times the setting, a comma read as the point; the graph
// spans the setting up and 10.1 times it across.
TEST_P(DastrelAmplitudeSetting, TheSettingGivesTheTargetsAndTheGraphsAxes)
{
    const SettingCase& c = GetParam();
    auto& page = OpenPage(c.setting);
    for (int i = 0; i < CPageProv1112::kPoints; ++i)
        EXPECT_NEAR(page.Target(i), c.targets[i], 1e-12) << i;
    Click(kIds.nStartStop);
    EXPECT_TRUE(page.IsRunning());
    EXPECT_NEAR(page.m_graph.GetMaxY(), c.targets[1], 1e-12);
    EXPECT_NEAR(page.m_graph.GetMaxX(), c.xTop, 1e-12);
    EXPECT_EQ(page.m_graph.GetMinX(), 0.0);
    EXPECT_EQ(Text(kIds.Cell(CPageProv1112::kSettingCell)), plat::Format("%g", c.targets[1]));
}

INSTANTIATE_TEST_SUITE_P(Settings, DastrelAmplitudeSetting,
                         testing::Values(SettingCase{"0,2", {0.1, 0.2, 0.6, 1.2, 2.0}, 2.02},
                                         SettingCase{"0.5", {0.25, 0.5, 1.5, 3.0, 5.0}, 5.05}));

struct ClimbCase {
    double reading;  // what the input reads from 0.975 V on
    bool reached;
};

class DastrelAmplitudeClimb : public DastrelAmplitudePage, public testing::WithParamInterface<ClimbCase> {};

// A target of 1 V: the level 0.90 V on the point's first tick, then 0.92, 0.94 ... a tick, until
// the input reads 97.5 % of the target.
TEST_P(DastrelAmplitudeClimb, TheLevelClimbsFromNinetyPercentByAFiftiethUntilTheInputReadsItsShare)
{
    const ClimbCase& c = GetParam();
    auto& page = OpenPage("2");
    Click(kIds.nStartStop);
    m_levels.clear();
    // The multimeter's range moves up on the way: those ticks read and step nothing.
    for (int tick = 0; tick < 20 && page.m_nPoint == 1 && m_levels.size() < 6; ++tick) {
        if (m_dLevel >= 0.975)
            m_hfReading = c.reading;
        page.Tick();
    }
    std::vector<int> expected;
    double level = 0.9 - 0.02;
    for (size_t k = 0; k < (c.reached ? 5u : 6u); ++k) {
        level += 0.02;
        expected.push_back(int(LevelParam(level)));
    }
    if (c.reached) {
        EXPECT_EQ(page.m_nPoint, 2);
        EXPECT_EQ(page.m_strCell[11], plat::Format("%0.3f", c.reading));
    } else {
        EXPECT_EQ(page.m_nPoint, 1);
        EXPECT_EQ(page.m_strCell[11], "не изм.");
    }
    EXPECT_EQ(m_levels, expected);
}

INSTANTIATE_TEST_SUITE_P(Readings, DastrelAmplitudeClimb,
                         testing::Values(ClimbCase{0.975, true}, ClimbCase{0.974, false}));

// "0,2": the input reaches 0.1, 0.2, 0.6, 1.2 and 2.0 V in turn; behind the filter 0.45 of it,
// D1 closed from the second point on; the record holds both rows' pairs; the run stops itself
// with every instrument off.
TEST_F(DastrelAmplitudePage, AWholeRunFillsTheRowsTheRecordAndTheGraph)
{
    auto& page = OpenPage("0,2");
    Click(kIds.nStartStop);
    RunToTheEnd(page);
    ASSERT_FALSE(page.IsRunning());
    const double targets[] = {0.1, 0.2, 0.6, 1.2, 2.0};
    for (int i = 0; i < CPageProv1112::kPoints; ++i) {
        SCOPED_TRACE(i);
        const double input = Number(page.m_strCell[size_t(11 + i)]);
        EXPECT_GE(input, 0.975 * targets[i]);
        EXPECT_LT(input, 0.975 * targets[i] + std::max(targets[i] / 50.0, 0.001) + 0.001);
        EXPECT_EQ(page.m_strCell[size_t(1 + i)], plat::Format("%0.3f", kFilterGain * input));
        EXPECT_EQ(page.m_strCell[size_t(6 + i)], i == 0 ? "не замкнут" : "замкнут");
        EXPECT_EQ(page.m_strCell[size_t(18 + 4 * i)], plat::Format("%0.3f", targets[i]));
        EXPECT_EQ(page.m_strCell[size_t(19 + 4 * i)], page.m_strCell[size_t(1 + i)]);
        EXPECT_EQ(page.m_strCell[size_t(20 + 4 * i)], plat::Format("%0.3f", targets[i]));
        EXPECT_EQ(page.m_strCell[size_t(21 + 4 * i)], page.m_strCell[size_t(6 + i)]);
    }
    EXPECT_EQ(page.m_strCell[38], "");
    EXPECT_EQ(page.m_graph.GetCountPoints(), 5);
    const std::vector<Sent>& sent = m_frame.Sent_();
    const std::vector<Sent> off(sent.end() - 5, sent.end());
    EXPECT_EQ(off, (std::vector<Sent>{{UM_RELAYS, CMD_OFF, 0}, {UM_LFMULT, CMD_OFF, CMD_OFF}, {UM_HFMULT, CMD_OFF, CMD_OFF},
                                      {UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_SELV, CMD_OFF, CMD_OFF}}));
    EXPECT_EQ(Text(CPageProv1112::IDC_STEP), "");
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page1112_done.png"));
}

struct OutputCase {
    double selv;
    bool taken;
};

class DastrelAmplitudeOutput : public DastrelAmplitudePage, public testing::WithParamInterface<OutputCase> {};

// Behind the filter a reading of 1 mV or less is read again on the next tick.
TEST_P(DastrelAmplitudeOutput, AReadingBehindTheFilterCountsAboveAMillivolt)
{
    const OutputCase& c = GetParam();
    auto& page = OpenPage("0.2");
    m_selvReading = c.selv;
    Click(kIds.nStartStop);
    for (int tick = 0; tick < 100 && page.m_nPoint == 1; ++tick)
        page.Tick();
    ASSERT_EQ(page.m_nPoint, 2);
    page.Tick();
    page.Tick();  // D1's state, when the reading was taken
    EXPECT_EQ(page.m_nPoint, c.taken ? 1 : 2);
    EXPECT_EQ(page.m_strCell[1], c.taken ? plat::Format("%0.3f", c.selv) : "не изм.");
    EXPECT_TRUE(page.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Readings, DastrelAmplitudeOutput,
                         testing::Values(OutputCase{0.001, false}, OutputCase{0.0011, true}));

struct OfferCase {
    int answer;
    const char* setting;
    const char* firstCell;
};

class DastrelAmplitudeOffer : public DastrelAmplitudePage, public testing::WithParamInterface<OfferCase> {};

// The sensitivity check's Uч осн is offered in millivolts: Yes makes it the setting and clears
// the results, No keeps both.
TEST_P(DastrelAmplitudeOffer, TheSensitivityChecksUchOsnIsOfferedAsTheSetting)
{
    const OfferCase& c = GetParam();
    plat::TestAnswerer answerer;
    answerer.Answer(c.answer);
    auto made = std::make_unique<AmplitudePage>(&m_frame.m_host);
    made->m_strCell[1] = "0.300";
    made->m_strCell[16] = "0.3";
    SetProtocolValue(m_protocol, kSensitivityType, 1, "0.125");
    made->Attach(CPageContext{m_frame.m_host, m_view});
    auto& page = Open(std::move(made));
    ASSERT_EQ(answerer.Texts(), std::vector<std::string>{"В проверке 'Проверка чувствительности приемника' была "
                                                         "измерена Uч осн = 125.0 мВ. Использовать значение в текущей "
                                                         "проверке?"});
    EXPECT_EQ(page.m_strCell[16], c.setting);
    EXPECT_EQ(Text(kIds.Cell(16)), c.setting);
    EXPECT_EQ(page.m_strCell[1], c.firstCell);
    EXPECT_EQ(m_view.Cell(kSensitivityType, 1), "0.125");
}

INSTANTIATE_TEST_SUITE_P(Answers, DastrelAmplitudeOffer,
                         testing::Values(OfferCase{plat::IDYES, "0.125", "не изм."}, OfferCase{plat::IDNO, "0.3", "0.300"}));

struct MissCase {
    bool input;  // the HF multimeter at the input misses, else the selective voltmeter
};

class DastrelAmplitudeMisses : public DastrelAmplitudePage, public testing::WithParamInterface<MissCase> {};

// Ten readings without a value in a row, at the input or behind the filter, stop the run with
// the message; nine do not.
TEST_P(DastrelAmplitudeMisses, TenMissingReadingsStopTheRunWithTheMessage)
{
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK, kNoReadings);
    auto& page = OpenPage("0.2");
    Click(kIds.nStartStop);
    page.Tick();  // the point's first tick
    if (!GetParam().input) {
        for (int tick = 0; tick < 100 && page.m_nPoint == 1; ++tick)
            page.Tick();
        ASSERT_EQ(page.m_nPoint, 2);
        m_selvReading = -9999.0;
    } else {
        m_hfReading = -9999.0;
    }
    for (int tick = 0; tick < 9; ++tick)
        page.Tick();
    EXPECT_TRUE(page.IsRunning());
    EXPECT_TRUE(answerer.Texts().empty());
    page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{kNoReadings});
}

INSTANTIATE_TEST_SUITE_P(Meters, DastrelAmplitudeMisses, testing::Values(MissCase{true}, MissCase{false}));

// The scheme of both instrument models shows what the page works with, no more and no less.
TEST(DastrelAmplitudeScheme, TheSchemeShowsTheInstrumentsOfThePage)
{
    CCheckTable amplitude = DastrelCheckTable();
    std::erase_if(amplitude.sheets, [](const CSheetRow& sheet) { return sheet.nCheckId != 146; });
    schemetie::ExpectSchemesShowTheirPagesInstruments(amplitude, DastrelSchemes(), 2, "dastrel_scheme_");
}

}  // namespace dastrel_amplitude_page_test
