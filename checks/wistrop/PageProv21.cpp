// CPageProv21: text fields, the protocol number in digits and the kind of maintenance, chosen
// or typed.
#include "PageProv21.h"

namespace wistrop {

namespace {

// Lays out the first sheet of the protocol header and hands it to CTypedEntryPage, which keeps the
// typed texts. The page has no behaviour of its own: the kind of each field, free text, digits or
// a list, is set by the factory or control type in its template row. Field ids run from 1000
// without gaps, in the order of the cells.
plat::DialogTemplate Page21Dialog()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    constexpr auto text = CTypedEntryPage::NewTextEdit;
    return {285, 145, {
        {DialogControl::group, 991, {4, 4, 277, 137}},
        {DialogControl::label, IDC_STATIC, {12, 18, 76, 8}, "Предприятие"},
        {DialogControl::custom, 1000, {92, 16, 182, 12}, "", nullptr, 0, text},
        {DialogControl::label, IDC_STATIC, {12, 35, 76, 8}, "Подстанция"},
        {DialogControl::custom, 1001, {92, 33, 182, 12}, "", nullptr, 0, text},
        {DialogControl::label, IDC_STATIC, {12, 52, 76, 8}, "Присоединение"},
        {DialogControl::custom, 1002, {92, 50, 182, 12}, "", nullptr, 0, text},
        {DialogControl::label, IDC_STATIC, {12, 69, 76, 8}, "Защита"},
        {DialogControl::custom, 1003, {92, 67, 182, 12}, "", nullptr, 0, text},
        {DialogControl::label, IDC_STATIC, {12, 86, 76, 8}, "Дата"},
        {DialogControl::custom, 1004, {92, 84, 90, 12}, "", nullptr, 0, text},
        {DialogControl::label, IDC_STATIC, {12, 103, 76, 8}, "Номер протокола"},
        {DialogControl::custom, 1005, {92, 101, 90, 12}, "", nullptr, 0, CTypedEntryPage::NewDigitsEdit},
        {DialogControl::label, IDC_STATIC, {12, 120, 76, 8}, "Вид ТО"},
        {DialogControl::combo, 1006, {92, 118, 182, 12},
         "Н-наладка при первом включении\nК1-первый профилактический контроль\nК-профилактический контроль\n"
         "В-профилактическое восстановление\nВП-внеочередная проверка",
         nullptr, plat::CBS_DROPDOWN},
    }};
}

}  // namespace

// The 7 is the number of entry fields, ids 1000 to 1006. A field added to the template needs the
// next id and a higher count here, and it shifts the header cells of the sheets that follow.
CPageProv21::CPageProv21() : CTypedEntryPage(IDD, "Лист 1", 7, {CCheckPageIds::SecondLine(), Page21Dialog()}) {}

}  // namespace wistrop
