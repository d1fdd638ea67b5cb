// The HF multimeter's dialog template.
#include "Multimetr.h"

#include "MultimetrIds.h"
#include "platform/dialogtemplate.h"

namespace irsellane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTER;
using plat::WS_GROUP;
using plat::WS_HIDDEN;

// Controls are listed group by group. WS_GROUP on a radio opens a new group, and the radio's place
// after it is the value the window works with, so reordering or removing an entry renumbers the
// rest. Hidden radios still count: dBv is hidden but holds unit 1, which keeps dBn at 2 and dBm at
// 3, and 10 mV sits hidden under Auto as range 1, leaving 100 mV to 100 V as 2 to 5. The two texts
// are the Russian and the English caption; where one serves both, the second is null or left out.
const plat::DialogTemplate kTemplate = {300, 226, {
    {DialogControl::group, IDC_STATIC, {4, 3, 292, 64}, "Вольтметр", "Voltmeter"},
    {DialogControl::custom, IDC_SCREEN_U, {10, 14, 171, 48}, "", nullptr, 0, instr::CScreenUR::Make},
    {DialogControl::radio, IDC_RANGE_U, {188, 14, 50, 10}, "Авто", "Auto", WS_GROUP},
    {DialogControl::radio, IDC_RANGE_10MV, {188, 14, 50, 10}, "10 мВ", "10 mV", WS_HIDDEN},
    {DialogControl::radio, IDC_RANGE_100MV, {188, 24, 50, 10}, "100 мВ", "100 mV"},
    {DialogControl::radio, IDC_RANGE_1V, {188, 34, 50, 10}, "1 В", "1 V"},
    {DialogControl::radio, IDC_RANGE_10V, {188, 44, 50, 10}, "10 В", "10 V"},
    {DialogControl::radio, IDC_RANGE_100V, {188, 54, 50, 10}, "100 В", "100 V"},
    {DialogControl::radio, IDC_UNIT, {240, 14, 50, 10}, "В", "V", WS_GROUP},
    {DialogControl::radio, IDC_UNIT_DBV, {240, 54, 50, 10}, "dBv", nullptr, WS_HIDDEN},
    {DialogControl::radio, IDC_UNIT_DBN, {240, 24, 50, 10}, "дБн", "dBn"},
    {DialogControl::radio, IDC_UNIT_DBM, {240, 34, 50, 10}, "дБм", "dBm"},

    {DialogControl::group, IDC_STATIC, {4, 70, 292, 62}, "Амперметр", "Ammeter"},
    {DialogControl::custom, IDC_SCREEN_I, {10, 81, 171, 48}, "", nullptr, 0, instr::CScreenUR::Make},
    {DialogControl::radio, IDC_RANGE_I, {188, 81, 50, 10}, "Авто", "Auto", WS_GROUP},
    {DialogControl::radio, IDC_RANGE_100MA, {188, 93, 50, 10}, "100 мA", "100 mA"},
    {DialogControl::radio, IDC_RANGE_1A, {188, 105, 50, 10}, "1 A"},

    {DialogControl::group, IDC_STATIC, {4, 135, 292, 62}, "Частотомер (24 кГц - 2.5 МГц)",
     "Frequency meter (24 kHz - 2.5 MHz)"},
    {DialogControl::custom, IDC_SCREEN_F, {10, 146, 171, 48}, "", nullptr, 0, instr::CScreenUR::Make},
    {DialogControl::radio, IDC_CHANNEL, {188, 146, 50, 10}, "U", nullptr, WS_GROUP},
    {DialogControl::radio, IDC_CHANNEL_I, {188, 158, 50, 10}, "I"},

    {DialogControl::group, IDC_STATIC, {4, 200, 200, 24}, "T изм, с", "T meas, s"},
    {DialogControl::radio, IDC_TIZM, {12, 211, 44, 10}, "0.2", nullptr, WS_GROUP},
    {DialogControl::radio, IDC_TIZM_05, {60, 211, 44, 10}, "0.5"},
    {DialogControl::radio, IDC_TIZM_1, {108, 211, 44, 10}, "1.0"},
    {DialogControl::radio, IDC_TIZM_2, {156, 211, 44, 10}, "2.0"},
    {DialogControl::label, IDC_SPINNER, {210, 211, 14, 10}, "-", nullptr, SS_CENTER},
    {DialogControl::button, IDC_SAVE, {228, 209, 14, 13}, "s", nullptr, WS_HIDDEN},
    // Service display of the correction factors.
    {DialogControl::label, IDC_KI_LABEL, {188, 172, 14, 9}, "ki", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_KF_LABEL, {188, 182, 14, 9}, "kf", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_VKU_LABEL, {240, 172, 20, 9}, "Vku", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_KU_LABEL, {240, 182, 20, 9}, "ku", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_DEBUG_1, {202, 172, 36, 9}, "Static", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_DEBUG_2, {202, 182, 36, 9}, "Static", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_DEBUG_3, {260, 172, 36, 9}, "Static", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_DEBUG_4, {260, 182, 36, 9}, "Static", nullptr, WS_HIDDEN},
}};

}  // namespace

// Supplies the window's layout from the constant table above, which every instance shares. State
// that changes at run time, such as range captions that turn into decibels with the unit ("100 В"
// becomes "42 дБн"), therefore belongs to the controls and not to the table.
void CMultimetr::BuildTemplate()
{
    // The screen entries name CScreenUR::Make as their maker, so the indicators come into being
    // together with the plain controls.
    BuildParts(kTemplate);
}

}  // namespace irsellane
