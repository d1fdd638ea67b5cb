// Morvane's rules of the start input block's pages: dialogs 175 and 216 with the first line's
// ids, the LF multimeter's and the DC source's measurement time, the ramp's steps, the waits,
// the indicators' looks and the pictures.
#include "MorvaneStartRules.h"

#include "PageControls.h"
#include "PageProv92.h"
#include "PageProv93.h"
#include "ZemilMessages.h"

namespace morvane {

namespace {

using plat::DialogControl;
// Both bits go together: the button is not drawn and takes no input until the page shows and
// enables it.
constexpr plat::UINT kHidden = plat::WS_HIDDEN | plat::WS_DISABLED;
// The same index feeds MeasureTime and nMeter on the first page and nSourceMeter on the second, so
// a change here moves both pages at once.
constexpr int kMeter = 1;  // the LF multimeter's (and the DC source's) measurement time

// Builds the layout from the ids it is given. The level, picture and D1 controls carry
// CPageProv92's own ids, and MorvanePickupDropout puts the same ids into the rule, so the two must
// be changed together. Cell 0 takes the start voltage and cell 1 the stop voltage.
plat::DialogTemplate PickupDropoutDialog(const CCheckPageIds& ids)
{
    using P = CPageProv92;
    // The busy indicator at 72, 283 lies on the place of the back button at 70, 280. This works
    // only while that button is hidden, so a layout that shows both has to move one of them.
    return {342, 306, {
        FrameBox(ids, {4, 4, 334, 298}),
        {DialogControl::label, plat::IDC_STATIC, {14, 20, 80, 8}, "состояние входа D1"},
        {DialogControl::label, P::IDC_D1, {96, 16, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {14, 42, 110, 8}, "Выдаем НЧ генератором"},
        {DialogControl::label, P::IDC_LEVEL, {126, 42, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {168, 42, 10, 8}, "В"},
        HintBox(ids, {14, 58, 316, 36}),
        {DialogControl::label, plat::IDC_STATIC, {20, 76, 120, 8}, "Измерено НЧ Мультиметром"},
        MeasuredLabel(ids, {142, 76, 40, 8}),
        {DialogControl::label, plat::IDC_STATIC, {184, 76, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {14, 112, 110, 8}, "Напряжение пуска"},
        CellEditItem(ids, 0, {126, 110, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {180, 112, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {14, 130, 110, 8}, "Напряжение останова"},
        CellEditItem(ids, 1, {126, 128, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {180, 130, 10, 8}, "В"},
        {DialogControl::custom, P::IDC_PICTURE, {14, 148, 316, 124}, "", nullptr, 0, CCheckPageKit::NewPictureStatic},
        RunButtonItem(ids, RunButton::startStop, 14, 280),
        RunButtonItem(ids, RunButton::back, 70, 280, kHidden),
        RunButtonItem(ids, RunButton::next, 126, 280, kHidden),
        RunButtonItem(ids, RunButton::record, 182, 280, kHidden),
        BusyIndicator(ids, 72, 283),
    }};
}

// Has a single result cell. The captions give the stopwatch reading and the action time in seconds
// but the result in milliseconds, so a delay of 0.025 s reads 25 in the cell.
plat::DialogTemplate ReturnDelayDialog(const CCheckPageIds& ids)
{
    using P = CPageProv93;
    // The record button starts hidden at 70, 280, under the busy indicator at 72, 283.
    return {342, 306, {
        FrameBox(ids, {4, 4, 334, 298}),
        {DialogControl::custom, P::IDC_PICTURE, {14, 148, 316, 124}, "", nullptr, 0, CCheckPageKit::NewPictureStatic},
        {DialogControl::label, plat::IDC_STATIC, {22, 22, 12, 8}, "D1"},
        {DialogControl::label, P::IDC_D1, {36, 18, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {22, 44, 80, 8}, "Время воздействия"},
        {DialogControl::custom, P::IDC_ACTION_TIME, {104, 42, 50, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, plat::IDC_STATIC, {158, 44, 10, 8}, "с"},
        {DialogControl::label, plat::IDC_STATIC, {14, 108, 140, 8}, "Измерено миллисекундомером"},
        MeasuredLabel(ids, {156, 108, 50, 8}),
        {DialogControl::label, plat::IDC_STATIC, {208, 108, 10, 8}, "с"},
        {DialogControl::label, plat::IDC_STATIC, {14, 128, 140, 8}, "задержка БИ пуска"},
        CellEditItem(ids, 0, {156, 126, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {220, 128, 14, 8}, "мс"},
        RunButtonItem(ids, RunButton::startStop, 14, 280),
        RunButtonItem(ids, RunButton::record, 70, 280, kHidden),
        BusyIndicator(ids, 72, 283),
    }};
}

}  // namespace

// Fills only the fields in which this page differs; the others keep the defaults of the rule
// types.
CPickupDropoutRule MorvanePickupDropout()
{
    CPickupDropoutRule rule;
    rule.nDialog = CPageProv92::IDD;
    rule.title = "Проверка БИ ПУСКА";
    rule.page.timer = CPageTimerRule::MeasureTime(kMeter, 2.0);
    rule.page.dStartWaitTimes = 0.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    // Replaces the rule's whole instrument list, where the return delay page leaves that list
    // alone and fills extraInstruments.
    rule.page.instruments = {UM_LFMULT, UM_DCSOURCE, UM_RELAYS};
    // The template copies control ids out of rule.page.ids, so a change to those ids must come
    // before this line.
    rule.dialog = PickupDropoutDialog(rule.page.ids);
    rule.ramp = {1.0, 0.1, 4};
    rule.dReturnStart = 1.5;
    rule.nMeter = kMeter;
    rule.nRange = 3;
    rule.dStepWait = 0.5;
    rule.dInputsWait = 0.5;
    rule.nLevel = CPageProv92::IDC_LEVEL;
    rule.nPicture = CPageProv92::IDC_PICTURE;
    rule.nFirstBitmap = CPageProv92::IDB_CIRCUIT;
    // Filled by position, like the ramp above: reordering the members of the type would silently
    // shift these values.
    rule.d1 = {CPageProv92::IDC_D1, 2, 1, 0};
    rule.nHintText = CPageProv92::IDS_HINT;
    return rule;
}

// Sets the return delay page in the same way, with one more input than the pickup page: the action
// time, which the operator can edit.
CStartBlockReturnDelayRule MorvaneStartBlockReturnDelay()
{
    CStartBlockReturnDelayRule rule;
    rule.nDialog = CPageProv93::IDD;
    rule.title = "Проверка задержки БИ ПУСКА на возврат";
    // A fixed timer, not derived from a measurement time as on the pickup page.
    rule.page.timer = CPageTimerRule::Fixed(1);
    rule.page.dStartWaitTimes = 0.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    // The action time edit is the page's own control, not one of the shared ids, so it has to be
    // named here to count among the setup controls.
    rule.page.setupControls = {CPageProv93::IDC_ACTION_TIME};
    rule.page.extraInstruments = {UM_RELAYS, UM_DCSOURCE, UM_STOPWATCH};
    rule.dialog = ReturnDelayDialog(rule.page.ids);
    rule.dStartLevel = 15.0;
    rule.nSourceMeter = kMeter;
    rule.dSettle = 1.0;
    rule.dInputsWait = 0.2;
    rule.d1 = {CPageProv93::IDC_D1, 3, 0, CPageProv93::kD1Number};
    rule.nRunningState = 0;
    rule.notStarted = "Передатчик не запустился";
    rule.nActionTime = CPageProv93::IDC_ACTION_TIME;
    // In seconds, as the caption beside the edit says.
    rule.dActionTime = 60.0;
    // Polled on the page's own tick; the switch-on carries 0; started by relay 0.
    rule.arming = {.bPollTimer = false, .onArgument = CStopwatchArmingRule::OnArgument::zero};
    rule.request.nStartMode = 1;
    rule.nNoStart = CPageProv93::IDS_NO_START;
    rule.nNoStop = CPageProv93::IDS_NO_STOP;
    rule.nPicture = CPageProv93::IDC_PICTURE;
    rule.nFirstBitmap = CPageProv93::IDB_CIRCUIT;
    return rule;
}

}  // namespace morvane
