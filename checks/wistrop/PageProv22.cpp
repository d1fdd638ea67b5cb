// CPageProv22: digits-only fields but the year, each with its unit.
#include "PageProv22.h"

namespace wistrop {

namespace {

// Lays out the second sheet of the protocol header, one row per field with its unit beside it, and
// leaves the storing of the texts to CTypedEntryPage. On activation the page refreshes its fields
// from the cells. Field ids run from 1000 in the order of the cells.
plat::DialogTemplate Page22Dialog()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    // Used for seven of the eight fields; the year of manufacture, id 1001, takes free text
    // instead.
    constexpr auto digits = CTypedEntryPage::NewDigitsEdit;
    return {313, 154, {
        {DialogControl::group, 991, {4, 4, 305, 146}},
        {DialogControl::label, IDC_STATIC, {12, 18, 120, 8}, "Заводской номер шкафа "},
        {DialogControl::custom, 1000, {136, 16, 70, 12}, "", nullptr, 0, digits},
        {DialogControl::label, IDC_STATIC, {12, 34, 120, 8}, "Дата выпуска (год)"},
        {DialogControl::custom, 1001, {136, 32, 70, 12}, "", nullptr, 0, CTypedEntryPage::NewTextEdit},
        {DialogControl::label, IDC_STATIC, {12, 50, 120, 8}, "Частота приемопередатчика"},
        {DialogControl::custom, 1002, {136, 48, 70, 12}, "", nullptr, 0, digits},
        {DialogControl::label, IDC_STATIC, {210, 50, 20, 8}, "кГц"},
        {DialogControl::label, IDC_STATIC, {12, 66, 120, 8}, "Частоты \"мешающих\" каналов"},
        {DialogControl::custom, 1003, {136, 64, 140, 12}, "", nullptr, 0, digits},
        {DialogControl::label, IDC_STATIC, {280, 66, 20, 8}, "кГц"},
        {DialogControl::label, IDC_STATIC, {12, 82, 120, 8}, "Рабочая фаза"},
        {DialogControl::custom, 1004, {136, 80, 70, 12}, "", nullptr, 0, digits},
        {DialogControl::label, IDC_STATIC, {12, 98, 120, 8}, "Напряжение питания шкафа"},
        {DialogControl::custom, 1005, {136, 96, 70, 12}, "", nullptr, 0, digits},
        {DialogControl::label, IDC_STATIC, {210, 98, 20, 8}, "B"},
        {DialogControl::label, IDC_STATIC, {12, 114, 120, 8}, "Напряжение линии"},
        {DialogControl::custom, 1006, {136, 112, 70, 12}, "", nullptr, 0, digits},
        {DialogControl::label, IDC_STATIC, {210, 114, 20, 8}, "кB"},
        {DialogControl::label, IDC_STATIC, {12, 130, 120, 8}, "Длина линии"},
        {DialogControl::custom, 1007, {136, 128, 70, 12}, "", nullptr, 0, digits},
        {DialogControl::label, IDC_STATIC, {210, 130, 20, 8}, "км"},
    }};
}

}  // namespace

// The 8 matches ids 1000 to 1007, which stand for header cells 7 to 14, right after the seven of
// the first sheet.
CPageProv22::CPageProv22() : CTypedEntryPage(IDD, "Лист 2", 8, {CCheckPageIds::SecondLine(), Page22Dialog()}) {}

// FALSE copies from the cells to the fields. The direction matters: TRUE would read the fields
// back and replace the cells with whatever the controls still show.
void CPageProv22::OnActivate() { UpdateData(plat::FALSE); }

}  // namespace wistrop
