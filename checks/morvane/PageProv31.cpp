// CPageProv31: its dialog; the cells are the entry page's.
#include "PageProv31.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTER;
using plat::WS_HIDDEN;

// The one template object is made when first asked for and kept to the end of the program, so
// handing out a reference is sound.
const plat::DialogTemplate& Dialog()
{
    // Row n, counted from 0, has its edit at y = 32 + 18·n with id 998 + n: the last block, n = 6,
    // is at y 140 with id 1004. The block's name exists only in the label beside the edit, so
    // reordering the rows without their ids would show stored jumpers under another block.
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, CEntryPage::IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 18, 60, 8}, "Блок"},
        {DialogControl::label, IDC_STATIC, {80, 18, 120, 8}, "Перемычки"},
        {DialogControl::label, IDC_STATIC, {14, 34, 60, 8}, "УПР"},
        {DialogControl::edit, 998, {80, 32, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 52, 60, 8}, "ПРМ-2"},
        {DialogControl::edit, 999, {80, 50, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 70, 60, 8}, "БП"},
        {DialogControl::edit, 1000, {80, 68, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 88, 60, 8}, "МУС"},
        {DialogControl::edit, 1001, {80, 86, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 106, 60, 8}, "ГСЧ"},
        {DialogControl::edit, 1002, {80, 104, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 124, 60, 8}, "ПРМ-1"},
        {DialogControl::edit, 1003, {80, 122, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 142, 60, 8}, "ЛФ"},
        {DialogControl::edit, 1004, {80, 140, 250, 12}},
    }};
    return dialog;
}

}  // namespace

// One cell per block row, seven in all.
CPageProv31::CPageProv31() : CEntryPage(IDD, "УПР, ПРМ-2 ...", 7, Dialog())
{
}

}  // namespace morvane
