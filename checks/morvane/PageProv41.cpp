// CPageProv41: its dialog; the cells are the entry page's.
#include "PageProv41.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTER;
using plat::WS_HIDDEN;

// The static is initialised on the first call, and the reference returned refers to that same
// object each time.
const plat::DialogTemplate& Dialog()
{
    // The instruction is one sentence split over two labels, each 8 units high, enough for a line;
    // the headings given 16 units have room to wrap to a second line. Edit 998, cell 0, belongs to
    // the supply and signalling circuits and 999, cell 1, to the protection circuits. The 20 MΩ
    // norm is plain label text, so changing it changes no check.
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, CEntryPage::IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 16, 316, 8}, "Включить переключатель БАТ. Измерение проводить 500В мегаомметром между"},
        {DialogControl::label, IDC_STATIC, {14, 26, 316, 8}, "указанными временно объединенными клеммами и клеммой ХТ1:4 (КОРПУС)"},
        {DialogControl::label, IDC_STATIC, {14, 46, 316, 16}, "Изоляция цепей питания, сигнализации неисправности и предупредительной сигнализации"},
        {DialogControl::label, IDC_STATIC, {14, 64, 316, 8}, "(XT1:7, XT1:9, XT2:3-6, XT2:8-11 )"},
        {DialogControl::edit, 998, {14, 76, 70, 12}},
        {DialogControl::label, IDC_STATIC, {90, 78, 240, 8}, "МОм, (норма не менее 20 МОм)"},
        {DialogControl::label, IDC_STATIC, {14, 100, 316, 16}, "Изоляция цепей, питающихся от релейной части защиты, а также цепей вывода защиты"},
        {DialogControl::label, IDC_STATIC, {14, 118, 316, 8}, "(XT3:1-7, XT3:9-12, XT4:1,2,4-7, XT4:9,10)"},
        {DialogControl::edit, 999, {14, 130, 70, 12}},
        {DialogControl::label, IDC_STATIC, {90, 132, 240, 8}, "МОм, (норма не менее 20 МОм)"},
    }};
    return dialog;
}

}  // namespace

// Two cells, one for each resistance, matching the edits 998 and 999.
CPageProv41::CPageProv41() : CEntryPage(IDD, "Проверка изоляции поста", 2, Dialog())
{
}

}  // namespace morvane
