// CPageProv32: its dialog; the cells are the entry page's.
#include "PageProv32.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTER;
using plat::WS_HIDDEN;

// Keeps a single template for the life of the program; the first call fills it in and later calls
// return it unchanged.
const plat::DialogTemplate& Dialog()
{
    // Transceiver n has the edit 998 + n, so its jumpers are in cell n: number 3 is edit 1001,
    // cell 3. Cell 0 before them holds the number of line ends, and cell 4 after them the
    // mechanical state. The last label and edit are created hidden, which keeps cell 5 backed by a
    // control.
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, CEntryPage::IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 20, 100, 8}, "Число концов линии"},
        {DialogControl::edit, 998, {116, 18, 60, 12}},
        {DialogControl::label, IDC_STATIC, {14, 40, 40, 8}, "№ прмпрд"},
        {DialogControl::label, IDC_STATIC, {60, 40, 120, 8}, "Перемычки"},
        {DialogControl::label, IDC_STATIC, {14, 56, 40, 8}, "1", nullptr, SS_CENTER},
        {DialogControl::edit, 999, {60, 54, 270, 12}},
        {DialogControl::label, IDC_STATIC, {14, 74, 40, 8}, "2", nullptr, SS_CENTER},
        {DialogControl::edit, 1000, {60, 72, 270, 12}},
        {DialogControl::label, IDC_STATIC, {14, 92, 40, 8}, "3", nullptr, SS_CENTER},
        {DialogControl::edit, 1001, {60, 90, 270, 12}},
        {DialogControl::label, IDC_STATIC, {14, 116, 316, 8}, "2.2. Состояние механической части приемопередатчика"},
        {DialogControl::edit, 1002, {14, 128, 316, 12}},
        {DialogControl::label, IDC_STATIC, {14, 150, 60, 8}, "в норме", nullptr, WS_HIDDEN},
        {DialogControl::edit, 1003, {80, 148, 100, 12}, "", nullptr, WS_HIDDEN},
    }};
    return dialog;
}

}  // namespace

// Six cells for the edits 998 to 1003; the hidden 1003 has to be counted as well.
CPageProv32::CPageProv32() : CEntryPage(IDD, "Блок АК", 6, Dialog())
{
}

}  // namespace morvane
