// Dastrel's start unit pages as rules.
#include "DastrelStartRules.h"

#include "PageControls.h"
#include "PageProv92.h"
#include "PageProv93.h"
#include "ZemilMessages.h"

namespace dastrel {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
constexpr int kMeter = 1;  // the LF multimeter's (and the DC source's) measurement time

plat::DialogTemplate PickupDropoutDialog(const CCheckPageIds& ids)
{
    using P = CPageProv92;
    return {342, 306, {
        FrameBox(ids, {4, 4, 334, 298}),
        {DialogControl::label, IDC_STATIC, {14, 16, 110, 8}, "Напряжение пуска"},
        CellEditItem(ids, 0, {126, 14, 50, 12}),
        {DialogControl::label, IDC_STATIC, {180, 16, 10, 8}, "В"},
        {DialogControl::label, IDC_STATIC, {14, 32, 110, 8}, "Напряжение останова"},
        CellEditItem(ids, 1, {126, 30, 50, 12}),
        {DialogControl::label, IDC_STATIC, {180, 32, 10, 8}, "В"},
        HintBox(ids, {14, 48, 316, 58}),
        {DialogControl::label, IDC_STATIC, {20, 62, 120, 8}, "Измерено НЧ Мультиметром"},
        MeasuredLabel(ids, {142, 62, 40, 8}, "0"),
        {DialogControl::label, IDC_STATIC, {184, 62, 10, 8}, "В"},
        {DialogControl::label, IDC_STATIC, {20, 76, 120, 8}, "Выдаем ист.пост.напряжения"},
        {DialogControl::label, P::IDC_LEVEL, {142, 76, 40, 8}, "0"},
        {DialogControl::label, IDC_STATIC, {184, 76, 10, 8}, "В"},
        {DialogControl::label, IDC_STATIC, {20, 92, 80, 8}, "состояние входа D1"},
        {DialogControl::label, P::IDC_D1, {102, 88, 24, 14}, "contact"},
        {DialogControl::custom, P::IDC_PICTURE, {14, 112, 316, 160}, "", nullptr, 0, CCheckPageKit::NewPictureStatic},
        RunButtonItem(ids, RunButton::startStop, 14, 280),
        RunButtonItem(ids, RunButton::back, 70, 280, plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::next, 126, 280, plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::record, 182, 280, plat::WS_DISABLED),
        BusyIndicator(ids, 240, 283),
    }};
}

plat::DialogTemplate ReturnDelayDialog(const CCheckPageIds& ids)
{
    using P = CPageProv93;
    return {342, 306, {
        FrameBox(ids, {4, 4, 334, 298}),
        {DialogControl::label, IDC_STATIC, {14, 16, 80, 8}, "задержка БИ пуска"},
        PlainCellItem(ids, 0, {96, 14, 70, 12}),
        {DialogControl::label, IDC_STATIC, {170, 16, 14, 8}, "мс"},
        {DialogControl::group, P::IDC_POINT_BOX, {14, 34, 316, 70}},
        {DialogControl::label, IDC_STATIC, {20, 48, 120, 8}, "Измерено миллисекундомером"},
        MeasuredLabel(ids, {142, 48, 50, 8}, "0"),
        {DialogControl::label, IDC_STATIC, {194, 48, 10, 8}, "с"},
        {DialogControl::label, IDC_STATIC, {20, 66, 80, 8}, "Время воздействия"},
        {DialogControl::custom, P::IDC_ACTION_TIME, {102, 64, 50, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, IDC_STATIC, {156, 66, 10, 8}, "с"},
        {DialogControl::label, IDC_STATIC, {20, 86, 12, 8}, "D1"},
        {DialogControl::label, P::IDC_D1, {36, 82, 24, 14}, "contact"},
        {DialogControl::custom, P::IDC_PICTURE, {14, 112, 316, 160}, "", nullptr, 0, CCheckPageKit::NewPictureStatic},
        RunButtonItem(ids, RunButton::startStop, 14, 280),
        RunButtonItem(ids, RunButton::record, 70, 280, plat::WS_DISABLED),
        BusyIndicator(ids, 128, 283),
    }};
}

}  // namespace

// Up from 0 V by 1 V a tick; a change of D1 that holds six ticks sends the level 1 V back and,
// while D1 stays changed, 0.5 V further back six ticks at a time; then up by 0.1 V to the
// start voltage; down from 1.1 times it by 0.1 V to the stop voltage.
CPickupDropoutRule DastrelPickupDropout()
{
    using P = CPageProv92;
    constexpr int kConfirmTicks = 5;
    CPickupDropoutRule rule;
    rule.nDialog = P::IDD;
    rule.title = "Проверка БИ ПУСКА";
    rule.page.ids = CCheckPageIds::Dastrel();
    rule.page.timer = CPageTimerRule::MeasureTime(kMeter, 2.0);
    rule.page.dStartWaitTimes = 0.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.page.instruments = {UM_LFMULT, UM_DCSOURCE, UM_RELAYS};
    rule.dialog = PickupDropoutDialog(rule.page.ids);
    rule.ramp = {1.0, 0.1, 1, kConfirmTicks, 0.5};
    rule.dReturnStart = 1.1;
    rule.returnRamp = CLevelRamp::Steps{0.1, 0.0, 1, kConfirmTicks};
    rule.nMeter = kMeter;
    rule.nRange = 3;
    rule.dStepWait = 0.0;
    rule.dStepWaitTimes = 2.0;
    rule.dReadWaitTimes = 0.0;
    rule.dInputsWait = 0.0;
    rule.nLevel = P::IDC_LEVEL;
    rule.nPicture = P::IDC_PICTURE;
    rule.nFirstBitmap = P::IDB_CIRCUIT;
    rule.nNewerBitmap = P::IDB_CIRCUIT_NEWER;
    rule.d1 = {P::IDC_D1, 2, 1, 0};
    rule.nHintText = P::IDS_HINT;
    return rule;
}

// 15 V on the unit for 1 s; D1 must read 0; the stop-watch started by relay 0 and stopped by
// D1, its generator's level 15 V.
CStartBlockReturnDelayRule DastrelStartBlockReturnDelay()
{
    using P = CPageProv93;
    CStartBlockReturnDelayRule rule;
    rule.nDialog = P::IDD;
    rule.title = "Проверка задержки БИ ПУСКА на возврат";
    rule.page.ids = CCheckPageIds::Dastrel();
    rule.page.timer = CPageTimerRule::Fixed(1);
    rule.page.dStartWaitTimes = 0.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.page.setupControls = {P::IDC_ACTION_TIME};
    rule.page.extraInstruments = {UM_RELAYS, UM_DCSOURCE, UM_STOPWATCH};
    rule.dialog = ReturnDelayDialog(rule.page.ids);
    rule.dStartLevel = 15.0;
    rule.nSourceMeter = kMeter;
    rule.dSettle = 1.0;
    rule.dInputsWait = 0.2;
    rule.d1 = {P::IDC_D1, 3, 0, P::kD1Number};
    rule.nRunningState = 0;
    rule.notStarted = "Передатчик не запустился";
    rule.nActionTime = P::IDC_ACTION_TIME;
    rule.dActionTime = 60.0;
    rule.arming = {.bPollTimer = false, .onArgument = CStopwatchArmingRule::OnArgument::zero};
    rule.request.nStartMode = 1;
    rule.nNoStart = P::IDS_NO_START;
    rule.nNoStop = P::IDS_NO_STOP;
    rule.nPicture = P::IDC_PICTURE;
    rule.nFirstBitmap = P::IDB_CIRCUIT;
    rule.nNewerBitmap = P::IDB_CIRCUIT_NEWER;
    return rule;
}

}  // namespace dastrel
