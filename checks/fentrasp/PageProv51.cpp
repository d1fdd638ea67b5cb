// CPageProv51: the grid's rows, norms, prompts and walk, and its dialog.
#include "PageProv51.h"

#include "CharacteristicGridDialog.h"
#include "FentraspPageRule.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

#include <array>
#include <string>

namespace fentrasp {

namespace {

using Value = CGridRowReading::Value;

CCharacteristicGridRule GridRule()
{
    CCharacteristicGridRule rule;
    rule.columnStates = {"DODO - выключить, DUVU - выключить", "DODO - включить, DUVU - выключить",
                         "DODO - включить, DUVU - включить"};
    rule.subSteps = {
        {"Подключите НЧ вольтметр к вых. гнёздам \"~220 В\"",
         {{2, Value::voltage, "%0.1f", std::nullopt}, {3, Value::current, "%0.3f", std::nullopt}}, 4, true, true, false},
        {"Подключите НЧ вольтметр к гнездам \"ВЫХ ЗГ\"",
         {{4, Value::voltage, "%0.2f", std::pair{6.0, 12.0}}, {5, Value::frequency, "%0.1f", std::pair{47.0, 53.0}}},
         3, true, false, true},
        {"Подключите НЧ вольтметр к гнездам \"ВЫХ\"", {{6, Value::voltage, "%0.2f", std::pair{10.0, 13.0}}}, 3, true,
         false, false},
    };
    rule.walk = {{CPageProv51::kFirstSupplyBox + 1, 3, "Установите напряжение Uпит=220В"},
                 {CPageProv51::kFirstSupplyBox, 0, "Установите напряжение 0,8Uпит=176В"},
                 {CPageProv51::kFirstSupplyBox + 2, 6, "Установите напряжение 1,1Uпит=242В"}};
    rule.meterSetup = {{CMD_SET_RANGE_U, 4},           {CMD_SET_RANGE_I, 2}, {CMD_ON, PART_VOLTMETER},
                       {CMD_ON, PART_AMMETER},         {CMD_ON, PART_FREQ_U}, {CMD_RESTART_FREQ, 0}};
    rule.nVoltageReadout = CPageProv51::IDC_VOLTAGE;
    rule.nCurrentReadout = CPageProv51::IDC_CURRENT;
    rule.nFrequencyReadout = CPageProv51::IDC_FREQUENCY;
    rule.nReadoutGroup = CPageProv51::IDC_READOUTS;
    return rule;
}

CCheckPageRule PageRule()
{
    CCheckPageRule rule = FentraspPageRule();
    rule.ids.nBack = 1167;
    rule.ids.nNext = 1166;
    rule.ids.nRecord = 1168;
    rule.timer = CPageTimerRule::Fixed(100);
    rule.closingInstruments = {UM_LFMULT};
    return rule;
}

constexpr int kLeft = 56, kColumnWidth = 36, kFirstRow = 50, kRowHeight = 14;

plat::DialogTemplate Dialog()
{
    using plat::DialogControl;
    constexpr CCheckPageIds ids = CCheckPageIds::Dastrel();
    plat::DialogTemplate d{432, 230, {
        {DialogControl::group, ids.nFrame, {4, 4, 424, 222}, "Проверка электрических характеристик"},
        {DialogControl::check, CPageProv51::kFirstSupplyBox, {kLeft, 16, 100, 10}, "0.8Uн = 176 В"},
        {DialogControl::check, CPageProv51::kFirstSupplyBox + 1, {kLeft + 3 * kColumnWidth, 16, 100, 10}, "Uн = 220 В"},
        {DialogControl::check, CPageProv51::kFirstSupplyBox + 2, {kLeft + 6 * kColumnWidth, 16, 100, 10}, "1,1Uн = 242 В"},
        {DialogControl::group, CPageProv51::IDC_READOUTS, {12, 156, 250, 30}, ""},
        {DialogControl::label, plat::IDC_STATIC, {18, 170, 10, 8}, "U"},
        {DialogControl::edit, CPageProv51::IDC_VOLTAGE, {30, 168, 50, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {84, 170, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {100, 170, 10, 8}, "I"},
        {DialogControl::edit, CPageProv51::IDC_CURRENT, {110, 168, 50, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {164, 170, 10, 8}, "А"},
        {DialogControl::label, plat::IDC_STATIC, {180, 170, 10, 8}, "f"},
        {DialogControl::edit, CPageProv51::IDC_FREQUENCY, {190, 168, 50, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {244, 170, 14, 8}, "Гц"},
        {DialogControl::button, ids.nStartStop, {12, 204, 50, 14}, "Старт"},
        {DialogControl::button, 1167, {70, 204, 50, 14}, "Назад", nullptr, plat::WS_DISABLED},
        {DialogControl::button, 1166, {126, 204, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED},
        {DialogControl::button, 1168, {182, 204, 50, 14}, "Записать", nullptr, plat::WS_DISABLED},
        {DialogControl::label, ids.nSpin, {240, 207, 16, 8}, ""},
    }};
    CGridDialogLayout grid;
    grid.ids = ids;
    grid.nLeft = kLeft;
    grid.nColumnWidth = kColumnWidth;
    grid.nFirstRow = kFirstRow;
    grid.nRowHeight = kRowHeight;
    grid.rows = {"Uпит, В", "Iвх, А", "Uвых, В", "Iнагр, А", "Uзг, В", "fзг, Гц", "Uстаб, В"};
    grid.norms = {"", "", "", "", "6-12 В", "50±3 Гц", "10-13 В"};
    grid.states = {"выкл.", "DODO", "все"};
    AddCharacteristicGrid(d, grid);
    return d;
}

}  // namespace

CPageProv51::CPageProv51(CHostConnection* host) : CCharacteristicGridPage(IDD, GridRule(), PageRule(), host)
{
    setWindowTitle(QStringLiteral("Проверка электрических характеристик"));
}

void CPageProv51::BuildTemplate()
{
    static const plat::DialogTemplate dialog = Dialog();
    plat::BuildDialogTemplate(*this, dialog);
}

}  // namespace fentrasp
