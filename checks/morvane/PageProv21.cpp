// CPageProv21: its dialog; the cells are the entry page's.
#include "PageProv21.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTER;
using plat::WS_HIDDEN;

// Builds the description on the first call and returns the same object afterwards. As a
// function-local static it lives until the program ends, so the reference stays valid after the
// return.
const plat::DialogTemplate& Dialog()
{
    // Edit ids run from 998 in cell order, so the hidden file edit 1001 is cell 3 and the date,
    // 1002, is cell 4. The hidden pair keeps its place in the numbering; taking it out would leave
    // a gap at cell 3.
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, CEntryPage::IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 20, 90, 8}, "Предприятие"},
        {DialogControl::edit, 998, {108, 18, 222, 12}},
        {DialogControl::label, IDC_STATIC, {14, 38, 90, 8}, "Объект"},
        {DialogControl::edit, 999, {108, 36, 222, 12}},
        {DialogControl::label, IDC_STATIC, {14, 56, 90, 8}, "Присоединение"},
        {DialogControl::edit, 1000, {108, 54, 222, 12}},
        // The protocol's file lies hidden under the date.
        {DialogControl::label, IDC_STATIC, {14, 74, 90, 8}, "Файл", nullptr, WS_HIDDEN},
        {DialogControl::edit, 1001, {108, 72, 222, 12}, "", nullptr, WS_HIDDEN},
        {DialogControl::label, IDC_STATIC, {14, 74, 90, 8}, "Дата"},
        {DialogControl::edit, 1002, {108, 72, 100, 12}},
        {DialogControl::label, IDC_STATIC, {14, 92, 90, 8}, "Протокол N"},
        {DialogControl::edit, 1003, {108, 90, 100, 12}},
        {DialogControl::label, IDC_STATIC, {14, 114, 316, 8}, "Наладки ВЧ приемопередатчика ПВЗ-90(м) при работе с защитой типа"},
        {DialogControl::edit, 1004, {14, 126, 316, 12}},
    }};
    return dialog;
}

}  // namespace

// The 7 counts the edits 998 to 1004, the hidden one included.
CPageProv21::CPageProv21() : CEntryPage(IDD, "Лист 1", 7, Dialog())
{
}

}  // namespace morvane
