// CPageProv22: its dialog; the cells are the entry page's.
#include "PageProv22.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTER;
using plat::WS_HIDDEN;

// The template is created once, at the first call, and is shared by later calls through a constant
// reference, so callers cannot alter it.
const plat::DialogTemplate& Dialog()
{
    // Positions are measured from the dialog's corner, not from the group boxes: the transmission
    // edit at {64, 52} lies inside the frequency group, which spans y 38 to 72. Moving a group
    // therefore means moving its labels and edits too. The ids still run on across the groups, 999
    // and 1000 for the frequencies and 1001 to 1003 for the path.
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, CEntryPage::IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 20, 140, 8}, "Используется для работы с защитой"},
        {DialogControl::edit, 998, {156, 18, 174, 12}},
        {DialogControl::group, IDC_STATIC, {14, 38, 316, 34}, "Рабочая частота, кГц"},
        {DialogControl::label, IDC_STATIC, {22, 54, 40, 8}, "передачи"},
        {DialogControl::edit, 999, {64, 52, 70, 12}},
        {DialogControl::label, IDC_STATIC, {160, 54, 34, 8}, "приема"},
        {DialogControl::edit, 1000, {196, 52, 70, 12}},
        {DialogControl::group, IDC_STATIC, {14, 78, 316, 70}, "ВЧ тракт"},
        {DialogControl::label, IDC_STATIC, {22, 94, 100, 8}, "длина линии, км"},
        {DialogControl::edit, 1001, {124, 92, 100, 12}},
        {DialogControl::label, IDC_STATIC, {22, 112, 100, 8}, "наличие ответвлений"},
        {DialogControl::edit, 1002, {124, 110, 198, 12}},
        {DialogControl::label, IDC_STATIC, {22, 130, 100, 8}, "фаза"},
        {DialogControl::edit, 1003, {124, 128, 100, 12}},
        {DialogControl::label, IDC_STATIC, {14, 160, 100, 8}, "Отбор напряжения"},
        {DialogControl::edit, 1004, {124, 158, 206, 12}},
    }};
    return dialog;
}

}  // namespace

// Seven cells, one for each edit from 998 to 1004.
CPageProv22::CPageProv22() : CEntryPage(IDD, "Лист 2", 7, Dialog())
{
}

}  // namespace morvane
