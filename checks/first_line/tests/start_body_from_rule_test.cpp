// The first line's page bodies built from a rule on the Dastrel program's dialogs (cells from
// edit 1000, Start 1169, Record 1168, the indicator 1170, the reading 1176, the hint 1190, D1's
// indicator over 1120): the template's controls under those ids, a run on the recording frame
// that reaches them there, the rule's own values and texts, and the pages' pictures.
#include "PickupDropoutPage.h"
#include "StartBlockReturnDelayPage.h"

#include "PageControls.h"
#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace start_body_from_rule_test {

using pagetest::Sent;
using plat::DialogControl;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
enum : int { kD1 = 1120, kLevel = 1121, kActionTime = 1124, kPicture = 124 };

class BodyFromRule : public PageOnSheetTest {
protected:
    void SetUp() override { m_frame.m_setup.m_nTizm[1] = 4688; }
    // Dastrel's controls are there, the first line's are not, and D1's indicator lies over its
    // placeholder.
    void ExpectDastrelControls(const QWidget& d1) const
    {
        for (int id : {kIds.nFrame, kIds.Cell(0), kIds.nStartStop, kIds.nSpin, kIds.nMeasured, int(kD1)})
            EXPECT_NE(m_pPage->GetDlgItem(id), nullptr) << id;
        for (int id : {998, 1059, 1060, 1112, 1034})
            EXPECT_EQ(m_pPage->GetDlgItem(id), nullptr) << id;
        EXPECT_EQ(d1.geometry(), m_pPage->GetDlgItem(kD1)->geometry());
    }

    plat::TestAnswerer m_answerer;
};

// Dastrel's start input block voltages: the return pass from 1.1 times the pickup.
CPickupDropoutRule DastrelPickupDropout()
{
    CPickupDropoutRule rule;
    rule.nDialog = 400;
    rule.title = "БИ пуска";
    rule.page.ids = kIds;
    rule.page.timer = CPageTimerRule::Fixed(1);
    rule.page.dStartWaitTimes = 0.0;
    rule.page.instruments = {UM_LFMULT, UM_DCSOURCE, UM_RELAYS};
    rule.dialog = {342, 216, {
        FrameBox(kIds, {4, 4, 334, 208}),
        {DialogControl::label, plat::IDC_STATIC, {14, 20, 80, 8}, "Вход D1"},
        {DialogControl::label, kD1, {96, 16, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {14, 42, 110, 8}, "Источник, В"},
        {DialogControl::label, kLevel, {126, 42, 40, 8}},
        HintBox(kIds, {14, 58, 316, 36}),
        MeasuredLabel(kIds, {142, 76, 40, 8}),
        {DialogControl::label, plat::IDC_STATIC, {14, 112, 110, 8}, "Uсраб, В"},
        CellEditItem(kIds, 0, {126, 110, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {14, 130, 110, 8}, "Uвозв, В"},
        CellEditItem(kIds, 1, {126, 128, 50, 12}),
        RunButtonItem(kIds, RunButton::startStop, 14, 188),
        RunButtonItem(kIds, RunButton::record, 70, 188, plat::WS_HIDDEN | plat::WS_DISABLED),
        BusyIndicator(kIds, 72, 191),
    }};
    rule.ramp = {1.0, 0.1, 1};
    rule.dReturnStart = 1.1;
    rule.nRange = 4;
    rule.nLevel = kLevel;
    rule.nPicture = kPicture;
    rule.d1 = {kD1, 2, 1, 0};
    return rule;
}

// A block picked up at 12.23 V and above, released below 12.17 V; the LF multimeter reads the
// source's level.
TEST_F(BodyFromRule, APickupDropoutPageOnDastrelsIdsFindsBothVoltagesInItsOwnCells)
{
    auto& page = Open(std::make_unique<TickedPage<CPickupDropoutPage>>(DastrelPickupDropout(), &m_frame.m_host));
    ExpectDastrelControls(page.m_contactD1);
    EXPECT_EQ(page.m_contactD1.GetOnOffContact(), 2);
    double level = 0.0;
    bool pickedUp = false;
    m_frame.onMessage = [&](const Sent& s) {
        if (s.message == UM_DCSOURCE && s.code == CMD_SET_LEVEL_DC) {
            level = double(s.value) / 1000.0;
            pickedUp = level >= (pickedUp ? 12.17 : 12.23);
        }
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
            m_frame.m_pribor.m_DigInOut.m_nInputs = pickedUp ? 1 : 0;
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_LMult.m_dU = level;
    };
    Click(kIds.nStartStop);
    const std::vector<Sent> started = m_frame.Take();
    ASSERT_GE(started.size(), 2u);
    EXPECT_EQ(started[1], (Sent{UM_LFMULT, CMD_SET_RANGE_U, 4}));
    // The first level of the return pass, sent in the tick that records the pickup: one coarse
    // step below 1.1 times the pickup.
    double returnFirst = -1.0;
    int ticks = 0;
    while (page.IsRunning() && ticks++ < 2000) {
        const bool pickupKnown = page.m_strCell[0] != "не изм.";
        page.Tick();
        for (const Sent& s : m_frame.Take())
            if (!pickupKnown && s.message == UM_DCSOURCE && s.code == CMD_SET_LEVEL_DC)
                returnFirst = double(s.value) / 1000.0;
        if (!pickupKnown && page.m_nPoint == 2) {
            EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "pickup_dropout_dastrel_ids.png"));
        }
    }
    ASSERT_FALSE(page.IsRunning());
    // Each pass's change found within a fine step of the block's level.
    const double pickup = std::atof(page.m_strCell[0].c_str());
    EXPECT_NEAR(pickup, 12.23, 0.1 + 1e-9) << page.m_strCell[0];
    EXPECT_NEAR(std::atof(page.m_strCell[1].c_str()), 12.17, 0.1 + 1e-9) << page.m_strCell[1];
    EXPECT_EQ(Text(kIds.Cell(0)), page.m_strCell[0]);
    EXPECT_EQ(Text(kIds.Cell(1)), page.m_strCell[1]);
    EXPECT_NEAR(returnFirst, 1.1 * pickup - 1.0, 0.011);
    EXPECT_EQ(page.m_contactD1.GetOnOffContact(), 2);
}

// Dastrel's return delay: D1 over 1120 unlit (3), type 0, number 17, its own "no start" text.
CStartBlockReturnDelayRule DastrelReturnDelay()
{
    CStartBlockReturnDelayRule rule;
    rule.nDialog = 401;
    rule.title = "Задержка БИ пуска";
    rule.page.ids = kIds;
    rule.page.timer = CPageTimerRule::Fixed(1);
    rule.page.dStartWaitTimes = 0.0;
    rule.page.setupControls = {kActionTime};
    rule.page.extraInstruments = {UM_RELAYS, UM_DCSOURCE, UM_STOPWATCH};
    rule.dialog = {342, 216, {
        FrameBox(kIds, {4, 4, 334, 208}),
        {DialogControl::label, plat::IDC_STATIC, {22, 22, 12, 8}, "D1"},
        {DialogControl::label, kD1, {36, 18, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {22, 44, 84, 8}, "Время воздействия, с"},
        {DialogControl::custom, kActionTime, {112, 42, 50, 12}, "", nullptr, 0, NewCellEdit},
        MeasuredLabel(kIds, {156, 108, 50, 8}),
        {DialogControl::label, plat::IDC_STATIC, {14, 128, 140, 8}, "Задержка, мс"},
        CellEditItem(kIds, 0, {156, 126, 60, 12}),
        RunButtonItem(kIds, RunButton::startStop, 14, 188),
        RunButtonItem(kIds, RunButton::record, 70, 188, plat::WS_HIDDEN | plat::WS_DISABLED),
        BusyIndicator(kIds, 72, 191),
    }};
    rule.dStartLevel = 24.0;
    rule.d1 = {kD1, 3, 0, 17};
    rule.nRunningState = 0;
    rule.notStarted = "Передатчик не запустился";
    rule.nActionTime = kActionTime;
    rule.dActionTime = 30.0;
    rule.arming = {.bPollTimer = false, .onArgument = CStopwatchArmingRule::OnArgument::zero};
    rule.request.nStartMode = 1;
    rule.nPicture = kPicture;
    return rule;
}

TEST_F(BodyFromRule, AReturnDelayPageOnDastrelsIdsArmsWithItsRulesLevelAndStoresTheDelay)
{
    auto& page = Open(std::make_unique<TickedPage<CStartBlockReturnDelayPage>>(DastrelReturnDelay(), &m_frame.m_host));
    ExpectDastrelControls(page.m_contactD1);
    EXPECT_EQ(page.m_contactD1.GetOnOffContact(), 3);
    EXPECT_EQ(Text(kActionTime), "30");

    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_ON, 0},
                                                 {UM_RELAYS, CMD_OUTPUT_ON, 0},
                                                 {UM_DCSOURCE, CMD_ON, 4688},
                                                 {UM_DCSOURCE, CMD_SET_LEVEL_DC, 24000}}));
    page.Tick();
    EXPECT_EQ(page.m_phase, CStartBlockReturnDelayPage::Phase::arm);
    page.Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_READ_INPUTS, 0}, {UM_STOPWATCH, CMD_ON, 0}}));
    EXPECT_EQ(m_frame.m_msec.m_nAux2.Get(), 1);  // started by the relay output
    EXPECT_EQ(m_frame.m_msec.m_dAux2.Get(), 30.0);
    EXPECT_EQ(m_frame.m_msec.m_dAux5.Get(), 24.0);
    m_frame.m_pribor.m_MSec.m_nAux12 = 1;
    m_frame.m_pribor.m_MSec.m_nAux18 = 3000;
    page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(Text(kIds.Cell(0)), "128.00000");
    EXPECT_EQ(page.m_contactD1.GetOnOffContact(), 3);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "return_delay_dastrel_ids.png"));

    // D1 not in the running state: the rule's text, and the run ends.
    m_frame.onMessage = [this](const Sent& s) {
        if (s.code == CMD_READ_INPUTS)
            m_frame.m_pribor.m_DigInOut.m_nInputs = 1;
    };
    m_answerer.Answer(plat::IDOK, "Передатчик не запустился");
    Click(kIds.nStartStop);
    page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{"Передатчик не запустился"});
    EXPECT_EQ(page.m_strCell[0], "");
}

}  // namespace start_body_from_rule_test
