// The first line's receiver bodies made from a rule on the dialogs of another family (the
// Dastrel program's ids): the controls under the rule's ids, a run on the recording frame that
// reaches them there, its results in the rule's cells, and the page's picture.
#include "ImpedanceRowsPage.h"
#include "ManipulationPage.h"
#include "ReceiverSensitivityPage.h"

#include "DastrelImpedanceRows.h"

#include "CommandValue.h"
#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/propertysheet.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace receiver_body_from_rule_test {

using pagetest::Sent;
// The rules' templates and the tests' clicks and lookups share this one set of ids, so a control
// is placed and sought under the same number.
constexpr CCheckPageIds kDastrel = CCheckPageIds::Dastrel();

using BodyFromRuleTest = PageOnSheetTest;

// ---- CImpedanceRowsPage --------------------------------------------------------------------

using dastrel_rows::DastrelImpedanceRows;
using dastrel_rows::kCurrent;
using dastrel_rows::kFill;
using dastrel_rows::kFreqKHz;

// Three rows: frequencies in cells 0..2, resistances in 3..5, voltages in 6..8.
TEST_F(BodyFromRuleTest, ImpedanceRowsOnDastrelsIdsMeasureEachRowInTheRulesCells)
{
    auto& page = Open(std::make_unique<TickedPage<CImpedanceRowsPage>>(DastrelImpedanceRows(3), &m_frame.m_host));
    // One cell from the top of each column, the last voltage cell 1008, and the run controls stand
    // for the whole template.
    for (int id : {1000, 1003, 1006, 1008, 1169, 1170, 1176, kFill})
        EXPECT_NE(page.GetDlgItem(id), nullptr) << id;
    for (int id : {998, 1059, 1060, 1112})
        EXPECT_EQ(page.GetDlgItem(id), nullptr) << id;
    // The input: 60, 75 and 90 Ω at the rows' frequencies; the generator an ideal source.
    const double ohms[] = {60.0, 75.0, 90.0};
    // The level and the row are kept between messages, because the generator is set in one message
    // and the multimeter read in a later one.
    double level = 0.0;
    int row = 0;
    m_frame.onMessage = [&](const Sent& s) {
        // The cast comes before the division, so whole tens of kHz above 440 pick the row: 450 kHz
        // gives 10 / 10 = 1, the 75 Ω input. A frequency outside the three rows would index past
        // the array.
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            row = int(FrequencyOfParam(s.value) / 1000.0 - 440.0) / 10;
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            level = LevelOfParam(s.value);
        if (s.message == UM_HFMULT && s.code == CMD_READ_I)
            m_frame.m_pribor.m_HMult.m_dI = level / ohms[row];
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_HMult.m_dU = level;
    };
    // The operator's part is typed before the start: frequencies of 440, 450 and 460 kHz and 1.5 V
    // for each row. The resistance cells between them are left for the page.
    for (int r = 0; r < 3; ++r) {
        page.SetDlgItemText(kDastrel.Cell(r), QString::number(440 + 10 * r));
        page.SetDlgItemText(kDastrel.Cell(6 + r), "1.5");
    }
    EXPECT_EQ(page.TimerMs(), 250u);
    Click(kDastrel.nStartStop);
    const std::vector<Sent> start = m_frame.Take();
    // An assertion that ends the test, since element 5 is read below and must exist.
    ASSERT_GE(start.size(), 6u);
    EXPECT_EQ(start[0], (Sent{UM_HFMULT, CMD_ON, 11719}));
    EXPECT_EQ(start[5], (Sent{UM_HFGEN, CMD_ON, 11719}));
    EXPECT_EQ(Text(kDastrel.nStartStop), "Стоп");
    EXPECT_EQ(Text(kFreqKHz), "440.000");
    // A resistance cell shows this placeholder from the start until its row has been measured.
    EXPECT_EQ(Text(kDastrel.Cell(3)), "не изм.");

    // One tick completes the first row: 1.5 V across 60 Ω gives 0.025 A, shown as 25.000 mA, and
    // the quotient returns 60.000.
    page.Tick();
    EXPECT_EQ(page.m_strCell[3], "60.000");
    EXPECT_EQ(Text(kDastrel.Cell(3)), "60.000");
    EXPECT_EQ(Text(kDastrel.nMeasured), "1.500");
    EXPECT_EQ(Text(kCurrent), "25.000");  // mA
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "impedance_rows_dastrel_ids.png"));
    // The bound on ticks turns a page that does not stop into a failed check below instead of an
    // endless loop.
    for (int ticks = 0; page.IsRunning() && ticks < 20; ++ticks)
        page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin() + 3, page.m_strCell.begin() + 6),
              (std::vector<std::string>{"60.000", "75.000", "90.000"}));
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_HFGEN, CMD_OFF, CMD_OFF}));
}

// ---- CReceiverSensitivityPage --------------------------------------------------------------

// Two jumpers and one variant on Dastrel's dialogs, the trip search of D1 and D2.
constexpr int kD1 = 1210;
constexpr int kD2 = 1211;
constexpr int kSearchLevel = 1212;
constexpr int kJumper = 1213;
// 1214 is left free for the second jumper, which is addressed as kJumper + 1.
constexpr int kVariant = 1215;

CReceiverSensitivityRule TwoJumpersRule()
{
    CReceiverSensitivityRule rule;
    rule.page.ids = kDastrel;
    rule.page.headerFrequency = CHeaderField::receive;
    rule.page.refusal.column = "частота приема";
    rule.page.instruments = {UM_HFMULT, UM_HFGEN, UM_RELAYS};
    // These controls are locked for the length of a run, as the test checks on the first jumper; a
    // choice changed halfway would no longer match the range in use.
    rule.page.setupControls = {kJumper, kJumper + 1, kVariant};
    rule.nDialog = 401;
    rule.title = "Чувствительность приемника";
    rule.nJumper = kJumper;
    // Each entry holds the ends of a jumper's range in volts and the multimeter range for it, in
    // the order of the radio buttons. The second button thus selects 1.0 to 1.5 V and sends range
    // 5.
    rule.jumpers = {{0.1, 0.15, 3}, {1.0, 1.5, 5}};
    rule.nVariant = kVariant;
    rule.variantStates = {{0, 0}};
    rule.nD1 = kD1;
    rule.nD2 = kD2;
    rule.nLevel = kSearchLevel;
    rule.nHint = 1065;
    rule.wrongInitialState = "D1 и D2 не в начальном состоянии";
    rule.outOfRange = "Вне диапазона (%0.3f...%0.3f В)";
    using plat::DialogControl;
    // WS_GROUP starts a new set of radio buttons. The second jumper has none and so belongs with
    // the first, while the variant opens its own set and can be chosen without clearing the
    // jumper.
    rule.dialog = {300, 150, {
        FrameBox(kDastrel, {4, 4, 292, 142}),
        CellEditItem(kDastrel, 0, {14, 14, 50, 12}),
        {DialogControl::radio, kJumper, {14, 30, 120, 10}, "100-150 мВ", nullptr, plat::WS_GROUP},
        {DialogControl::radio, kJumper + 1, {14, 42, 120, 10}, "1000-1500 мВ"},
        {DialogControl::radio, kVariant, {140, 30, 120, 10}, "Вариант", nullptr, plat::WS_GROUP},
        {DialogControl::label, kD1, {140, 44, 24, 14}, "contact"},
        {DialogControl::label, kD2, {170, 44, 24, 14}, "contact"},
        {DialogControl::label, kSearchLevel, {14, 58, 40, 8}},
        HintBox(kDastrel, {14, 68, 120, 30}),
        MeasuredLabel(kDastrel, {60, 84, 50, 8}, "0"),
        CellEditItem(kDastrel, 1, {240, 60, 50, 12}),
        CellEditItem(kDastrel, 2, {240, 74, 50, 12}),
        CellEditItem(kDastrel, 3, {240, 88, 50, 12}),
        CellEditItem(kDastrel, 4, {240, 102, 50, 12}),
        RunButtonItem(kDastrel, RunButton::startStop, 14, 124),
        RunButtonItem(kDastrel, RunButton::back, 70, 124),
        RunButtonItem(kDastrel, RunButton::next, 126, 124, plat::WS_DISABLED),
        RunButtonItem(kDastrel, RunButton::record, 182, 124, plat::WS_DISABLED),
        BusyIndicator(kDastrel, 240, 127),
    }};
    return rule;
}

TEST_F(BodyFromRuleTest, ReceiverSensitivityOnDastrelsIdsFindsBothTripsOnTheJumpersRange)
{
    auto& page = Open(std::make_unique<TickedPage<CReceiverSensitivityPage>>(TwoJumpersRule(), &m_frame.m_host));
    m_frame.m_setup.m_nTizm[2] = 4688;
    // D1 closes at 1.234 V, D2 at 1.5 V; the multimeter reads the generator's level.
    double level = 0.0;
    m_frame.onMessage = [&](const Sent& s) {
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            level = LevelOfParam(s.value);
        // D1 is bit 0 and D2 bit 1, so the inputs read 0 below 1.234 V, 1 from there and 3 from
        // 1.5 V. The small margin keeps a level of 1.5 from missing its threshold through
        // rounding.
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
            m_frame.m_pribor.m_DigInOut.m_nInputs = (level >= 1.234 - 1e-9 ? 1 : 0) | (level >= 1.5 - 1e-9 ? 2 : 0);
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_HMult.m_dU = level;
        // The simulated multimeter also reports the range it was last told to use, so the record
        // agrees with the page's command.
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
            m_frame.m_pribor.m_HMult.m_nRangeU = int(s.value);
    };
    page.SetDlgItemText(kDastrel.Cell(0), "455");
    // Both buttons are set by hand so that only the second jumper is on when the run starts.
    page.CheckDlgButton(kJumper, 0);
    page.CheckDlgButton(kJumper + 1, 1);
    Click(kDastrel.nStartStop);
    const std::vector<Sent> start = m_frame.Take();
    ASSERT_GE(start.size(), 3u);
    EXPECT_EQ(start[2], (Sent{UM_HFMULT, CMD_SET_RANGE_U, 5}));
    EXPECT_EQ(start.back(), (Sent{UM_HFGEN, CMD_SET_LEVEL_HF, 800}));
    EXPECT_FALSE(page.GetDlgItem(kJumper)->isEnabled());
    for (int ticks = 0; page.IsRunning() && ticks < 2000; ++ticks)
        page.Tick();
    EXPECT_FALSE(page.IsRunning());
    // D1's trip at 1.234 V is found at 1.240, the next hundredth of a volt, and D2's at 1.500. The
    // other two cells follow from these: 1.5 / 1.24 = 1.210, and 20 * lg of that ratio = 1.653 dB.
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin() + 1, page.m_strCell.begin() + 5),
              (std::vector<std::string>{"1.240", "1.500", "1.210", "1.653"}));
    EXPECT_EQ(Text(kDastrel.Cell(2)), "1.500");
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "receiver_sensitivity_dastrel_ids.png"));
}

// ---- CManipulationPage ---------------------------------------------------------------------

// Relay output 2 for the quiescent current, the generator at 60 Hz, a sweep up to 12 V of Uм;
// cells 0..10 shown on Dastrel's dialogs, the frequency in hidden cell 13.
constexpr int kManipLevel = 1220;
constexpr int kManipVoltage = 1221;
constexpr int kManipCurrent = 1222;
constexpr int kManipGraph = 1223;

CManipulationPageRule ShortSweepRule()
{
    CManipulationPageRule rule;
    rule.page.ids = kDastrel;
    rule.page.dStartWaitTimes = 0.0;
    rule.page.nShownCells = 11;
    rule.page.extraInstruments = {UM_LFMULT, UM_LFGEN, UM_RELAYS};
    rule.nDialog = 402;
    rule.title = "Характеристика манипуляции";
    rule.nLevel = kManipLevel;
    rule.nVoltage = kManipVoltage;
    rule.nCurrent = kManipCurrent;
    rule.nGraph = kManipGraph;
    rule.nQuiescentRelay = 2;
    // The command carries hundredths of a hertz, so the test looks for 60 Hz as 6000.
    rule.dGeneratorHz = 60.0;
    rule.dVoltageMax = 12.0;
    using plat::DialogControl;
    rule.dialog = {300, 200, {
        FrameBox(kDastrel, {4, 4, 292, 192}),
        {DialogControl::group, kManipGraph, {14, 14, 272, 80}, "", nullptr, plat::WS_HIDDEN},
        {DialogControl::label, kManipLevel, {14, 100, 40, 8}},
        {DialogControl::label, kManipVoltage, {60, 100, 40, 8}},
        {DialogControl::label, kManipCurrent, {106, 100, 40, 8}},
        CellEditItem(kDastrel, 13, {0, 0, 10, 12}, plat::WS_HIDDEN),
        RunButtonItem(kDastrel, RunButton::startStop, 14, 174),
        RunButtonItem(kDastrel, RunButton::next, 70, 174, plat::WS_DISABLED),
        BusyIndicator(kDastrel, 126, 177),
    }};
    // Five cells to a line: cell 7 lands in column 2 of the second line, at x = 14 + 56 * 2 = 126
    // and y = 114 + 16 = 130. The third line ends at 158, clear of the buttons at 174.
    for (int cell = 0; cell < 11; ++cell)
        rule.dialog.items.push_back(CellEditItem(kDastrel, cell, {14 + 56 * (cell % 5), 114 + 16 * (cell / 5), 52, 12}));
    return rule;
}

TEST_F(BodyFromRuleTest, ManipulationOnDastrelsIdsTakesTheQuiescentCurrentOnItsRelayAndSweepsToItsTop)
{
    m_frame.m_setup.m_nTizm[1] = 4688;
    auto& page = Open(std::make_unique<TickedPage<CManipulationPage>>(ShortSweepRule(), &m_frame.m_host));
    // Uм is 24 times the generator's level; 20 mA flow at rest while relay output 2 is on.
    double level = 0.0;
    bool relay2 = false;
    m_frame.onMessage = [&](const Sent& s) {
        if (s.message == UM_LFGEN && s.code == CMD_SET_LEVEL_LF)
            level = LevelOfParam(s.value);
        // Only output 2 changes the flag; switching another relay leaves the simulated current as
        // it was.
        if (s.message == UM_RELAYS && (s.code == CMD_OUTPUT_ON || s.code == CMD_OUTPUT_OFF) && s.value == 2)
            relay2 = s.code == CMD_OUTPUT_ON;
        // With the relay on, the current is a fixed 20 mA whatever the level. With it off, it
        // follows the voltage at 0.5 mA per volt, so 12 V gives 6 mA.
        if (s.message == UM_LFMULT && s.code == CMD_READ_I)
            m_frame.m_pribor.m_LMult.m_dI = relay2 ? 0.02 : 0.0005 * 24.0 * level;
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_LMult.m_dU = 24.0 * level;
        if (s.message == UM_LFMULT && s.code == CMD_SET_RANGE_U)
            m_frame.m_pribor.m_LMult.m_nRangeU = int(s.value);
    };
    Click(kDastrel.nStartStop);
    const std::vector<Sent> start = m_frame.Take();
    // The frequency is searched for anywhere among the start messages, so the test does not depend
    // on its place in them.
    EXPECT_NE(std::find(start.begin(), start.end(), Sent{UM_LFGEN, CMD_SET_FREQ_LF, 6000}), start.end());
    page.Tick();
    page.Tick();
    // The 0.02 A read through the relay is stored in milliamperes with two decimals.
    EXPECT_EQ(Text(kDastrel.Cell(0)), "20.00");
    const std::vector<Sent> quiescent = m_frame.Take();
    EXPECT_EQ(std::count(quiescent.begin(), quiescent.end(), Sent{UM_RELAYS, CMD_OUTPUT_ON, 2}), 2);
    // The relay must be off again once the quiescent current is stored, or the sweep would read
    // the fixed 20 mA at every voltage.
    EXPECT_EQ(quiescent.back(), (Sent{UM_RELAYS, CMD_OUTPUT_OFF, 2}));
    for (int ticks = 0; page.IsRunning() && ticks < 1000; ++ticks)
        page.Tick();
    EXPECT_FALSE(page.IsRunning());
    const int points = page.m_graph.GetCountPoints();
    // The last two points are read by index below, so the test ends here if the graph is too
    // short.
    ASSERT_GT(points, 2);
    double x = 0, y = 0;
    page.m_graph.GetAtPoint(points - 1, x, y);
    // The sweep ends with the first point above the rule's 12 V: the last point lies past the
    // limit and the one before it does not. With 24 V per volt of generator level, that limit is
    // reached at a level of 0.5.
    EXPECT_GT(x, 12.0);
    page.m_graph.GetAtPoint(points - 2, x, y);
    EXPECT_LE(x, 12.0);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "manipulation_dastrel_ids.png"));
}

}  // namespace receiver_body_from_rule_test
