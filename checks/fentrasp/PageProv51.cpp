// CPageProv51: the inverter's grid with Fentrasp's prompts and walk, and its dialog.
#include "PageProv51.h"

#include "DodoDuvuInverter.h"
#include "FentraspPageRule.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"

namespace fentrasp {

namespace {

// Configures the shared characteristic-grid page for the inverter; the measuring itself is left to
// the base class. GridRule supplies the three connection prompts, the order of the supply blocks
// and the readout controls, and Page51PageRule the buttons, the timer and the instrument to close.
// Page51Dialog then lays out controls under the same numbers. Rule and dialog are tied together by
// these numbers alone, so an id changed in one must be changed in the other.
CCharacteristicGridRule GridRule()
{
    CCharacteristicGridRule rule = InverterGridRule({"Подключите НЧ вольтметр к вых. гнёздам \"~220 В\"",
                                                     "Подключите НЧ вольтметр к гнездам \"ВЫХ ЗГ\"",
                                                     "Подключите НЧ вольтметр к гнездам \"ВЫХ\""});
    // The order of this list puts 220 V first, then 176 V and 242 V. Block and checkbox numbers go
    // in pairs: block 1 belongs to the second box, block 0 to the first.
    rule.walk = {InverterSupplyBlock(1, CPageProv51::kFirstSupplyBox + 1), InverterSupplyBlock(0, CPageProv51::kFirstSupplyBox),
                 InverterSupplyBlock(2, CPageProv51::kFirstSupplyBox + 2)};
    rule.nVoltageReadout = CPageProv51::IDC_VOLTAGE;
    rule.nCurrentReadout = CPageProv51::IDC_CURRENT;
    rule.nFrequencyReadout = CPageProv51::IDC_FREQUENCY;
    rule.nReadoutGroup = CPageProv51::IDC_READOUTS;
    return rule;
}

CCheckPageRule Page51PageRule()
{
    CCheckPageRule rule = FentraspPageRule();
    // The dialog creates these three buttons disabled, under the same literal numbers.
    rule.ids.nBack = 1167;
    rule.ids.nNext = 1166;
    rule.ids.nRecord = 1168;
    // Replaces whatever timer FentraspPageRule set with a fixed one.
    rule.timer = CPageTimerRule::Fixed(100);
    rule.closingInstruments = {UM_LFMULT};
    return rule;
}

// Shared by the supply checkboxes and the grid, so both move together. A box stands three columns
// after the one before it: 56, 56 + 108 = 164 and 56 + 216 = 272.
constexpr int kLeft = 56, kColumnWidth = 36, kPage51FirstRow = 50, kPage51RowHeight = 14;

plat::DialogTemplate Page51Dialog()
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
    // The common inverter layout supplies the contents, with the frequency norm as its text; the
    // ids and the geometry are then overridden to fit this dialog.
    CGridDialogLayout grid = InverterGridLayout("50±3 Гц");
    grid.ids = ids;
    grid.nLeft = kLeft;
    grid.nColumnWidth = kColumnWidth;
    grid.nFirstRow = kPage51FirstRow;
    grid.nRowHeight = kPage51RowHeight;
    AddCharacteristicGrid(d, grid);
    return d;
}

}  // namespace

CPageProv51::CPageProv51(CHostConnection* host) : CCharacteristicGridPage(IDD, GridRule(), Page51PageRule(), host)
{
    setWindowTitle(QStringLiteral("Проверка электрических характеристик"));
}

void CPageProv51::BuildTemplate()
{
    // Built on the first call and reused by later pages, so Page51Dialog must not depend on the
    // state of a single page.
    static const plat::DialogTemplate dialog = Page51Dialog();
    plat::BuildDialogTemplate(*this, dialog);
}

}  // namespace fentrasp
