// Dastrel's residual voltage, input impedance and receiver current pages as rules.
#include "DastrelMeasureRules.h"

#include "PageControls.h"
#include "PageProv122.h"
#include "PageProv152.h"
#include "PageProv81.h"
#include "ZemilMessages.h"

namespace dastrel {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

plat::DialogTemplate ResidualDialog()
{
    using P = CPageProv81;
    return {342, 216, {
        FrameBox(kIds, {4, 4, 334, 208}),
        {DialogControl::label, IDC_STATIC, {14, 16, 316, 8},
         "Подсоедините выходы К1 Земил-ВЧ к зажимам ХТ3:1(+100 В)  ХТ3:3 (ОСТАНОВ) ПВЗ-90,"},
        {DialogControl::label, IDC_STATIC, {14, 28, 316, 8},
         "введите в окно задания частоты приема селективного вольтметра частоту передачи"},
        {DialogControl::label, IDC_STATIC, {14, 40, 316, 8},
         "поста, запустите пост кнопкой ПН, далее остановите пост путем замыкания К1"},
        {DialogControl::group, P::IDC_POINT_BOX, {14, 60, 316, 34}},
        {DialogControl::label, IDC_STATIC, {20, 76, 156, 8}, "Измерено селективным вольтметром"},
        MeasuredLabel(kIds, {176, 76, 26, 8}, "0", plat::SS_RIGHT),
        {DialogControl::label, IDC_STATIC, {204, 76, 28, 8}, "мB, на"},
        {DialogControl::custom, P::IDC_FREQUENCY, {234, 74, 60, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, IDC_STATIC, {298, 76, 14, 8}, "Гц"},
        {DialogControl::label, IDC_STATIC, {14, 110, 130, 8}, "Остаточное напряжение"},
        PlainCellItem(kIds, 0, {146, 108, 50, 12}),
        {DialogControl::label, IDC_STATIC, {200, 110, 16, 8}, "мB"},
        RunButtonItem(kIds, RunButton::startStop, 14, 188),
        RunButtonItem(kIds, RunButton::record, 70, 188, plat::WS_DISABLED),
        BusyIndicator(kIds, 128, 191),
    }};
}

plat::DialogTemplate ImpedanceDialog(const CImpedanceRowsRule& rule)
{
    using P = CPageProv122;
    plat::DialogTemplate dialog{342, 236, {
        FrameBox(kIds, {4, 4, 334, 228}),
        {DialogControl::label, IDC_STATIC, {14, 12, 56, 16}, "F, кГц"},
        {DialogControl::label, IDC_STATIC, {74, 12, 56, 16}, "R, Ом"},
        {DialogControl::label, IDC_STATIC, {134, 12, 56, 16}, "Uвых, В"},
    }};
    for (int row = 0; row < rule.nRows; ++row) {
        const int y = 28 + 15 * row;
        dialog.items.push_back(CellEditItem(kIds, row, {14, y, 56, 12}));
        dialog.items.push_back(PlainCellItem(kIds, rule.nResultCell + row, {74, y, 56, 12}));
        dialog.items.push_back(PlainCellItem(kIds, rule.nOutputCell + row, {134, y, 56, 12}, 0));
    }
    const int bottom = 28 + 15 * rule.nRows;
    const std::vector<plat::DialogItem> rest = {
        {DialogControl::button, P::IDC_FILL_OUTPUT, {14, bottom + 2, 176, 14}, "Заполнить столбец Uвых по первому значению"},
        {DialogControl::label, IDC_STATIC, {200, 30, 60, 8}, "Выдаем:"},
        {DialogControl::label, P::IDC_LEVEL, {200, 42, 50, 8}},
        {DialogControl::label, IDC_STATIC, {252, 42, 10, 8}, "B"},
        {DialogControl::label, P::IDC_FREQ_KHZ, {200, 54, 50, 8}},
        {DialogControl::label, IDC_STATIC, {252, 54, 20, 8}, "кГц"},
        {DialogControl::label, IDC_STATIC, {200, 74, 60, 8}, "Измерено:"},
        MeasuredLabel(kIds, {200, 86, 50, 8}),
        {DialogControl::label, IDC_STATIC, {252, 86, 10, 8}, "B"},
        {DialogControl::label, P::IDC_CURRENT, {200, 98, 50, 8}},
        {DialogControl::label, IDC_STATIC, {252, 98, 14, 8}, "мА"},
        RunButtonItem(kIds, RunButton::startStop, 14, bottom + 22),
        RunButtonItem(kIds, RunButton::back, 70, bottom + 22, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(kIds, RunButton::next, 126, bottom + 22, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(kIds, RunButton::record, 182, bottom + 22, plat::WS_HIDDEN | plat::WS_DISABLED),
        BusyIndicator(kIds, 72, bottom + 25),
    };
    dialog.items.insert(dialog.items.end(), rest.begin(), rest.end());
    return dialog;
}

plat::DialogTemplate ReceiverCurrentDialog()
{
    using P = CPageProv152;
    return {342, 216, {
        FrameBox(kIds, {4, 4, 334, 208}),
        {DialogControl::label, IDC_STATIC, {14, 18, 80, 8}, "Ток приемника"},
        PlainCellItem(kIds, 0, {96, 16, 60, 12}),
        {DialogControl::label, IDC_STATIC, {160, 18, 120, 8}, "мА, норма 19-21 мА"},
        {DialogControl::group, IDC_STATIC, {14, 40, 316, 34}},
        {DialogControl::label, IDC_STATIC, {20, 56, 120, 8}, "Измерено НЧ Мультиметром"},
        {DialogControl::label, P::IDC_MEASURED, {142, 56, 50, 8}, "0"},
        {DialogControl::label, IDC_STATIC, {194, 56, 12, 8}, "мА"},
        {DialogControl::label, IDC_STATIC, {14, 90, 316, 8}, "При работе с НЗ необходимо запустить передатчик"},
        RunButtonItem(kIds, RunButton::startStop, 14, 188),
        RunButtonItem(kIds, RunButton::back, 70, 188, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(kIds, RunButton::next, 126, 188, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(kIds, RunButton::record, 182, 188, plat::WS_DISABLED),
        BusyIndicator(kIds, 240, 191),
    }};
}

}  // namespace

// Tuned to the transmitting frequency of the header; the 10 mV range, the 3.1 kHz band; the
// reading in whole millivolts, "Записать" after seven settled ticks.
CResidualVoltageRule ResidualVoltageRule81()
{
    using P = CPageProv81;
    CResidualVoltageRule rule;
    rule.nDialog = P::IDD;
    rule.title = "Остаточное напряжение передатчика";
    rule.page.ids = kIds;
    rule.page.timer = CPageTimerRule::Fixed(100);
    rule.page.dStartWaitTimes = 0.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.page.extraInstruments = {UM_SELV};
    rule.dialog = ResidualDialog();
    rule.nFrequency = P::IDC_FREQUENCY;
    rule.nPointBox = P::IDC_POINT_BOX;
    return rule;
}

// Both HF instruments on the code 11719 (500 ms) whatever the set-up says, a 250 ms timer; the
// waits 0.5 s after the switching on and before a row's readings, 1 s after the current's
// request, 1.67 s after the voltage's and 0.5 s after a row's output.
CImpedanceRowsRule ImpedanceRowsRule122()
{
    using P = CPageProv122;
    CImpedanceRowsRule rule;
    rule.page.ids = kIds;
    rule.page.timer = CPageTimerRule::Fixed(250);
    rule.page.dStartWaitTimes = 0.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.page.instruments = {UM_HFMULT, UM_HFGEN};
    rule.page.noValue = {5, CNoValueRule::Then::skip};
    rule.nDialog = P::IDD;
    rule.title = "Проверка";
    rule.nRows = P::kRows;
    rule.nMeasureCode = P::kMeasureCode;
    rule.nLevel = P::IDC_LEVEL;
    rule.nFreqKHz = P::IDC_FREQ_KHZ;
    rule.nCurrent = P::IDC_CURRENT;
    rule.nFillButton = P::IDC_FILL_OUTPUT;
    rule.badRows = "Условия проверки заданы не верно !!!";
    rule.dStartWaitTimes = 1.0;
    rule.dTickWaitTimes = 1.0;
    rule.dCurrentWaitTimes = 2.0;
    rule.dVoltageWaitTimes = 10.0 / 3.0;
    rule.dOutputWaitTimes = 1.0;
    rule.dialog = ImpedanceDialog(rule);
    return rule;
}

// The LF multimeter's ammeter on range 1, read every half measurement time; the start waits
// two measurement times.
CReceiverCurrentRule ReceiverCurrentRule152()
{
    using P = CPageProv152;
    CReceiverCurrentRule rule;
    rule.nDialog = P::IDD;
    rule.title = "Проверка тока приемника";
    rule.page.ids = kIds;
    rule.page.ids.nMeasured = P::IDC_MEASURED;
    rule.page.timer = CPageTimerRule::MeasureTime(1, 0.5);
    rule.page.dStartWaitTimes = 2.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.page.instruments = {UM_LFMULT};
    rule.dialog = ReceiverCurrentDialog();
    return rule;
}

}  // namespace dastrel
