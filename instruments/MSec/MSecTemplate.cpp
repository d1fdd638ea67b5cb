// The millisecond timer's dialog template: start and stop settings with their contacts, the time
// indicator, the series settings and results, and the buttons.
#include "MSec.h"

#include "MSecIds.h"
#include "platform/dialogtemplate.h"

#include <QComboBox>

namespace corvinel {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTER;
using plat::SS_CENTERIMAGE;
using plat::SS_RIGHT;
using plat::SS_SUNKEN;

// Lays out the millisecond timer's dialog as one constant table and builds the window from it.
// BuildTemplate hands the table to the dialog builder, then looks up the time indicator and turns
// the mode combo's signal into a dialog command. The controls must exist before those lookups, so
// building comes first. The result fields and the current time share the sunken, right-aligned
// style defined here.
constexpr plat::UINT kReadout = SS_RIGHT | SS_SUNKEN | SS_CENTERIMAGE;

// Rectangles are left, top, width and height: the Table button starts at 154, is 46 wide and ends
// at 200, 4 units before the activity label. Texts come in Russian, then English, and a line break
// parts a combo's items. IDC_START_BY gets no items here because its list depends on the mode: D
// inputs in mode 0, K1 and K2 in mode 1.
const plat::DialogTemplate kTemplate = {222, 186, {
    {DialogControl::combo, IDC_MODE, {4, 4, 214, 12},
     "Дискретный вход - дискретный вход\nКонтактный выход - дискретный вход",
     "Binary input - binary input\nContact output - binary input"},
    {DialogControl::label, IDC_STATIC, {4, 22, 42, 9}, "Старт по", "Start by"},
    {DialogControl::combo, IDC_START_BY, {48, 19, 44, 12}},
    {DialogControl::label, IDC_START_CONTACT, {96, 17, 26, 16}, "contact"},
    {DialogControl::label, IDC_STATIC, {4, 40, 42, 9}, "Стоп по", "Stop by"},
    {DialogControl::combo, IDC_STOP_BY, {48, 37, 44, 12}, "D1\nD2\nD3\nD4\nD5\nD6\nD7\nD8"},
    {DialogControl::label, IDC_STOP_CONTACT, {96, 35, 26, 16}, "contact"},
    {DialogControl::custom, IDC_TIME, {20, 56, 183, 48}, "", nullptr, 0, instr::CScreenUR::Make},

    {DialogControl::label, IDC_STATIC, {4, 110, 72, 9}, "Tпаузы, с", "T pause, s"},
    {DialogControl::edit, IDC_PAUSE, {78, 108, 40, 12}},
    {DialogControl::label, IDC_STATIC, {4, 124, 72, 9}, "пусков", "starts"},
    {DialogControl::edit, IDC_STARTS, {78, 122, 40, 12}},
    {DialogControl::upDown, IDC_SPIN, {120, 121, 11, 14}},
    {DialogControl::label, IDC_STATIC, {4, 138, 72, 9}, "Время ожидания, с", "Wait time, s"},
    {DialogControl::edit, IDC_WAIT, {78, 136, 40, 12}},
    {DialogControl::label, IDC_STATIC, {4, 152, 72, 9}, "Текущее", "Current"},
    {DialogControl::label, IDC_RUNNING, {78, 150, 64, 12}, "", nullptr, kReadout},
    {DialogControl::label, IDC_STATIC, {140, 110, 30, 9}, "Тмин", "Tmin", SS_RIGHT},
    {DialogControl::label, IDC_TMIN, {172, 108, 46, 12}, "", nullptr, kReadout},
    {DialogControl::label, IDC_STATIC, {140, 124, 30, 9}, "Тср", "Tave", SS_RIGHT},
    {DialogControl::label, IDC_TAVE, {172, 122, 46, 12}, "", nullptr, kReadout},
    {DialogControl::label, IDC_STATIC, {140, 138, 30, 9}, "Тмакс", "Tmax", SS_RIGHT},
    {DialogControl::label, IDC_TMAX, {172, 136, 46, 12}, "", nullptr, kReadout},
    {DialogControl::label, IDC_STATIC, {144, 152, 26, 9}, "Счёт", "Count", SS_RIGHT},
    {DialogControl::label, IDC_COUNT, {172, 150, 46, 12}, "", nullptr, kReadout},

    {DialogControl::button, IDC_START, {4, 168, 46, 14}, "Старт", "Start"},
    {DialogControl::button, IDC_STOP, {54, 168, 46, 14}, "Стоп", "Stop"},
    {DialogControl::button, IDC_RESET, {104, 168, 46, 14}, "Сброс", "Reset"},
    {DialogControl::button, IDC_TABLE, {154, 168, 46, 14}, "Таблица", "Table"},
    {DialogControl::label, IDC_ACTIVITY, {204, 171, 14, 10}, "-", nullptr, SS_CENTER},
}};

}  // namespace

void CMSec::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kTemplate);
    m_pScreenTime = Item<instr::CScreenUR>(IDC_TIME);
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so code that sets
    // the mode itself has to send CBN_CLOSEUP as well.
    QObject::connect(Item<QComboBox>(IDC_MODE), &QComboBox::activated, this,
                     [this] { SendCommand(IDC_MODE, CBN_CLOSEUP); });
}

}  // namespace corvinel
