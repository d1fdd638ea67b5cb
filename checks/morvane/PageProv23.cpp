// CPageProv23: its dialog; the cells are the entry page's.
#include "PageProv23.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTER;
using plat::WS_HIDDEN;

// Returns a reference to a static object, which outlives the constructor call that uses it; the
// item list is built just once.
const plat::DialogTemplate& Dialog()
{
    // The order of the ids decides which cell a value goes to, whatever its place on the page: 998
    // is cell 0, the supply voltage, and 1004 is cell 6, the number at the automatic check.
    // Exchanging two ids would put saved values under the wrong captions. Labels sit 2 units below
    // the top of their edits to line up with the text.
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, CEntryPage::IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 20, 120, 8}, "U ном. пост. тока, В"},
        {DialogControl::edit, 998, {136, 18, 100, 12}},
        {DialogControl::label, IDC_STATIC, {14, 38, 120, 8}, "Установлен на панели"},
        {DialogControl::edit, 999, {136, 36, 194, 12}},
        {DialogControl::group, IDC_STATIC, {14, 56, 316, 70}, "Совместное использование тракта"},
        {DialogControl::label, IDC_STATIC, {22, 72, 100, 8}, "назначение"},
        {DialogControl::edit, 1000, {136, 70, 186, 12}},
        {DialogControl::label, IDC_STATIC, {22, 90, 100, 8}, "частота"},
        {DialogControl::edit, 1001, {136, 88, 100, 12}},
        {DialogControl::label, IDC_STATIC, {22, 108, 100, 8}, "разд. фильтр"},
        {DialogControl::edit, 1002, {136, 106, 186, 12}},
        {DialogControl::label, IDC_STATIC, {14, 138, 120, 8}, "Заводской номер / год выпуска"},
        {DialogControl::edit, 1003, {136, 136, 194, 12}},
        {DialogControl::label, IDC_STATIC, {14, 156, 120, 8}, "Номер при АК"},
        {DialogControl::edit, 1004, {136, 154, 100, 12}},
    }};
    return dialog;
}

}  // namespace

// The count of 7 has to follow the edits in Dialog(), 998 to 1004.
CPageProv23::CPageProv23() : CEntryPage(IDD, "Лист 3", 7, Dialog())
{
}

}  // namespace morvane
