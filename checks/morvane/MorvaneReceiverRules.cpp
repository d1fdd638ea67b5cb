// Morvane's receiver pages as data: ids, dialogs, levels, texts.
#include "MorvaneReceiverRules.h"

#include "PageProv102.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"

namespace morvane {

namespace {

constexpr CCheckPageIds kIds = CCheckPageIds::FirstLine();
constexpr plat::UINT kGroup = plat::WS_GROUP;
using plat::DialogControl;

plat::DialogTemplate SensitivityDialog()
{
    using P = CPageProv102;
    const CCheckPageIds& ids = kIds;
    return {342, 216, {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 70, 8}, "Частота приема"},
        CellEditItem(ids, 0, {86, 16, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {140, 18, 20, 8}, "кГц"},
        {DialogControl::group, plat::IDC_STATIC, {14, 36, 150, 86}, "Перемычки"},
        {DialogControl::radio, P::IDC_JUMPER, {20, 48, 138, 10}, "1-6(14) (100-150 мВ)", nullptr, kGroup},
        {DialogControl::radio, P::IDC_JUMPER + 1, {20, 60, 138, 10}, "2-6(14) (175-200 мВ)"},
        {DialogControl::radio, P::IDC_JUMPER + 2, {20, 72, 138, 10}, "3-6(14) (315-475 мВ)"},
        {DialogControl::radio, P::IDC_JUMPER + 3, {20, 84, 138, 10}, "4-6(14) (550-850 мВ)"},
        {DialogControl::radio, P::IDC_JUMPER + 4, {20, 96, 138, 10}, "5-6(14) (1000-1500 мВ)"},
        {DialogControl::group, plat::IDC_STATIC, {172, 36, 156, 50}, "Начальное сост. D1 и D2"},
        {DialogControl::radio, P::IDC_VARIANT, {178, 48, 140, 10}, "ПВЗ-90М", nullptr, kGroup},
        {DialogControl::radio, P::IDC_VARIANT + 1, {178, 60, 140, 10}, "ПВЗ-90 ДФЗ"},
        {DialogControl::radio, P::IDC_VARIANT + 2, {178, 72, 140, 10}, "ПВЗ-90 НДЗ"},
        {DialogControl::label, plat::IDC_STATIC, {178, 95, 12, 8}, "D1"},
        {DialogControl::label, P::IDC_D1, {192, 91, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {228, 95, 12, 8}, "D2"},
        {DialogControl::label, P::IDC_D2, {242, 91, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {14, 128, 90, 8}, "Выдаем ВЧ генератором"},
        {DialogControl::label, P::IDC_LEVEL, {106, 128, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {148, 128, 10, 8}, "В"},
        HintBox(ids, {14, 140, 150, 40}),
        {DialogControl::label, plat::IDC_STATIC, {20, 158, 40, 8}, "Измерено"},
        MeasuredLabel(ids, {62, 158, 50, 8}, "0"),
        {DialogControl::label, plat::IDC_STATIC, {114, 158, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {172, 110, 72, 8}, "Uч осн"},
        CellEditItem(ids, 1, {246, 108, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {300, 110, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {172, 126, 72, 8}, "Uч груб"},
        CellEditItem(ids, 2, {246, 124, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {300, 126, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {172, 142, 72, 8}, "Uч груб / Uч осн"},
        CellEditItem(ids, 3, {246, 140, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {172, 158, 72, 8}, "дБ"},
        CellEditItem(ids, 4, {246, 156, 50, 12}),
        RunButtonItem(ids, RunButton::startStop, 14, 188),
        RunButtonItem(ids, RunButton::back, 70, 188),
        RunButtonItem(ids, RunButton::next, 126, 188, plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::record, 182, 188),
        BusyIndicator(ids, 240, 191),
    }};
}

}  // namespace

CReceiverSensitivityRule MorvaneReceiverSensitivity()
{
    constexpr int kRadioCount = 8;  // the jumper and variant radio buttons, 1077..1084
    CReceiverSensitivityRule rule;
    rule.page.headerFrequency = CHeaderField::receive;
    rule.page.refusal.column = "частота приема";
    rule.page.instruments = {UM_HFMULT, UM_HFGEN, UM_RELAYS};
    for (int i = 0; i < kRadioCount; ++i)
        rule.page.setupControls.push_back(CPageProv102::IDC_JUMPER + i);
    rule.nDialog = CPageProv102::IDD;
    rule.dialog = SensitivityDialog();
    rule.title = "Проверка";
    rule.nJumper = CPageProv102::IDC_JUMPER;
    // The last jumper's levels need the multimeter's range 4.
    rule.jumpers = {{0.1, 0.15, 3}, {0.175, 0.2, 3}, {0.315, 0.475, 3}, {0.55, 0.85, 3}, {1.0, 1.5, 4}};
    rule.nVariant = CPageProv102::IDC_VARIANT;
    rule.variantStates = {{0, 0}, {0, 0}, {1, 0}};
    rule.nD1 = CPageProv102::IDC_D1;
    rule.nD2 = CPageProv102::IDC_D2;
    rule.nLevel = CPageProv102::IDC_LEVEL;
    rule.nHint = CPageProv102::IDS_HINT;
    rule.wrongInitialState =
        "Начальное состояние контактов D1 и(или) D2 отличаются от заданого\nПроверьте схему подключения";
    rule.outOfRange = "Напряжение на выходе вышло за границы рабочего диапазона (%0.3f...%0.3f В), "
                      "\nпроверьте правильность подключения";
    return rule;
}

}  // namespace morvane
