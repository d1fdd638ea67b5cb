// Both ПВЗУ panels' start block pages: dialogs and rules.
#include "PvzuStartRules.h"

#include "PageControls.h"
#include "ZemilMessages.h"

namespace pvzu {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
// The dialogs and rules below both index the set-up's measurement times with this one value, so
// the timer, the readings and the source stay on the same element.
constexpr int kMeter = 1;  // the LF multimeter's (and the DC source's) measurement time

// The busy indicator after the buttons shown.
int IndicatorX(const StartBlockDialog& look, int afterAll) { return look.nIdleButtons & plat::WS_HIDDEN ? 72 : afterAll; }

// Only the start/stop button keeps its own style; back, next and record take look.nIdleButtons.
// When that style includes WS_HIDDEN, IndicatorX puts the busy indicator at 72, where the hidden
// back button (70) would stand. Otherwise it stands at 240, to the right of the record button at
// 182.
plat::DialogTemplate PickupDropoutDialog(const StartBlockDialog& look)
{
    using P = PickupDropoutIds;
    return {342, 306, {
        FrameBox(kDastrelIds, {4, 4, 334, 298}),
        {DialogControl::label, IDC_STATIC, {14, 16, 110, 8}, "Напряжение пуска"},
        CellEditItem(kDastrelIds, 0, {126, 14, 50, 12}),
        {DialogControl::label, IDC_STATIC, {180, 16, 10, 8}, "В"},
        {DialogControl::label, IDC_STATIC, {14, 32, 110, 8}, "Напряжение останова"},
        CellEditItem(kDastrelIds, 1, {126, 30, 50, 12}),
        {DialogControl::label, IDC_STATIC, {180, 32, 10, 8}, "В"},
        HintBox(kDastrelIds, {14, 48, 316, 58}),
        {DialogControl::label, IDC_STATIC, {20, 62, 120, 8}, "Измерено НЧ Мультиметром"},
        MeasuredLabel(kDastrelIds, {142, 62, 40, 8}, "0"),
        {DialogControl::label, IDC_STATIC, {184, 62, 10, 8}, "В"},
        {DialogControl::label, IDC_STATIC, {20, 76, 120, 8}, "Выдаем ист.пост.напряжения"},
        {DialogControl::label, P::IDC_LEVEL, {142, 76, 40, 8}, "0"},
        {DialogControl::label, IDC_STATIC, {184, 76, 10, 8}, "В"},
        {DialogControl::label, IDC_STATIC, {20, 92, 80, 8}, "состояние входа D1"},
        {DialogControl::label, P::IDC_D1, {102, 88, 24, 14}, "contact"},
        {DialogControl::custom, look.nPicture, {14, 112, 316, 160}, "", nullptr, 0, CCheckPageKit::NewPictureStatic},
        RunButtonItem(kDastrelIds, RunButton::startStop, 14, 280),
        RunButtonItem(kDastrelIds, RunButton::back, 70, 280, look.nIdleButtons),
        RunButtonItem(kDastrelIds, RunButton::next, 126, 280, look.nIdleButtons),
        RunButtonItem(kDastrelIds, RunButton::record, 182, 280, look.nIdleButtons),
        BusyIndicator(kDastrelIds, IndicatorX(look, 240), 283),
    }};
}

// The layout shares its size, frame, picture and button row with the pickup page, but has one cell
// and no back or next button. The busy indicator therefore stands at 128 after a visible record
// button at 70, or at 72 when the style hides that button.
plat::DialogTemplate ReturnDelayDialog(const StartBlockDialog& look)
{
    using P = ReturnDelayIds;
    return {342, 306, {
        FrameBox(kDastrelIds, {4, 4, 334, 298}),
        {DialogControl::label, IDC_STATIC, {14, 16, 80, 8}, "задержка БИ пуска"},
        PlainCellItem(kDastrelIds, 0, {96, 14, 70, 12}),
        {DialogControl::label, IDC_STATIC, {170, 16, 14, 8}, "мс"},
        {DialogControl::group, P::IDC_POINT_BOX, {14, 34, 316, 70}},
        {DialogControl::label, IDC_STATIC, {20, 48, 120, 8}, "Измерено миллисекундомером"},
        MeasuredLabel(kDastrelIds, {142, 48, 50, 8}, "0"),
        {DialogControl::label, IDC_STATIC, {194, 48, 10, 8}, "с"},
        {DialogControl::label, IDC_STATIC, {20, 66, 80, 8}, "Время воздействия"},
        {DialogControl::custom, P::IDC_ACTION_TIME, {102, 64, 50, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, IDC_STATIC, {156, 66, 10, 8}, "с"},
        {DialogControl::label, IDC_STATIC, {20, 86, 12, 8}, "D1"},
        {DialogControl::label, P::IDC_D1, {36, 82, 24, 14}, "contact"},
        {DialogControl::custom, look.nPicture, {14, 112, 316, 160}, "", nullptr, 0, CCheckPageKit::NewPictureStatic},
        RunButtonItem(kDastrelIds, RunButton::startStop, 14, 280),
        RunButtonItem(kDastrelIds, RunButton::record, 70, 280, look.nIdleButtons),
        BusyIndicator(kDastrelIds, IndicatorX(look, 128), 283),
    }};
}

}  // namespace

// Every control id comes from the same enum the dialog template uses, so the rule and the template
// have to change together. The panel supplies only what `look` holds; a caller changes other
// fields on the returned copy.
CPickupDropoutRule PickupDropoutRule(const StartBlockDialog& look)
{
    using P = PickupDropoutIds;
    CPickupDropoutRule rule;
    rule.nDialog = look.nDialog;
    rule.title = "Проверка БИ ПУСКА";
    rule.page.ids = kDastrelIds;
    // The timer's period is a multiple of the measurement time, not a fixed number, so a longer
    // time chosen in the set-up slows the ticks with it.
    rule.page.timer = CPageTimerRule::MeasureTime(kMeter, 2.0);
    rule.page.dStartWaitTimes = 0.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.page.instruments = {UM_LFMULT, UM_DCSOURCE, UM_RELAYS};
    rule.dialog = PickupDropoutDialog(look);
    rule.nMeter = kMeter;
    rule.nRange = 3;
    // The fixed part of the step's wait is zero: the whole wait comes from the multiple on the
    // next line and scales with the measurement time.
    rule.dStepWait = 0.0;
    rule.dStepWaitTimes = 2.0;
    rule.dReadWaitTimes = 0.0;
    rule.dInputsWait = 0.0;
    rule.nLevel = P::IDC_LEVEL;
    rule.nPicture = look.nPicture;
    rule.nFirstBitmap = P::IDB_CIRCUIT;
    rule.nNewerBitmap = look.nNewerBitmap;
    // The initialiser is positional, so the order of the values matters: the indicator's control
    // id comes first here and in the return delay's rule.
    rule.d1 = {P::IDC_D1, 2, 1, 0};
    rule.nHintText = P::IDS_HINT;
    return rule;
}

// The caller gets a fresh rule by value. Both start block rules share the cell ids and the spin
// wrap, but this page runs on a fixed timer because a stop-watch, not the multimeter, gives its
// result.
CStartBlockReturnDelayRule ReturnDelayRule(const StartBlockDialog& look)
{
    using P = ReturnDelayIds;
    CStartBlockReturnDelayRule rule;
    rule.nDialog = look.nDialog;
    rule.title = "Проверка задержки БИ ПУСКА на возврат";
    rule.page.ids = kDastrelIds;
    rule.page.timer = CPageTimerRule::Fixed(1);
    rule.page.dStartWaitTimes = 0.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    // The action time's edit is named here and again in nActionTime below; both must match the id
    // the template gives that edit.
    rule.page.setupControls = {P::IDC_ACTION_TIME};
    rule.page.extraInstruments = {UM_RELAYS, UM_DCSOURCE, UM_STOPWATCH};
    rule.dialog = ReturnDelayDialog(look);
    rule.dStartLevel = 15.0;
    rule.nSourceMeter = kMeter;
    rule.dSettle = 1.0;
    rule.dInputsWait = 0.2;
    rule.d1 = {P::IDC_D1, 3, 0, P::kD1Number};
    // The state must agree with how D1 is wired: an input reading 0 means the block is running, so
    // a 1 here would turn the test round.
    rule.nRunningState = 0;
    rule.notStarted = "Передатчик не запустился";
    rule.nActionTime = P::IDC_ACTION_TIME;
    // The edit's label in the dialog gives the unit: this is 60 seconds.
    rule.dActionTime = 60.0;
    // The initialisers are designated, so a field of the arming rule not named here keeps its
    // default.
    rule.arming = {.bPollTimer = false, .onArgument = CStopwatchArmingRule::OnArgument::zero};
    rule.request.nStartMode = 1;
    rule.nNoStart = P::IDS_NO_START;
    rule.nNoStop = P::IDS_NO_STOP;
    rule.nPicture = look.nPicture;
    rule.nFirstBitmap = P::IDB_CIRCUIT;
    rule.nNewerBitmap = look.nNewerBitmap;
    return rule;
}

}  // namespace pvzu
