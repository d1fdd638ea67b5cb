// The LF multimeter's dialog template.
#include "MultimetrN.h"

#include "MultimetrNIds.h"
#include "platform/dialogtemplate.h"

#include <QLabel>

namespace jovastrel {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTER;
using plat::WS_GROUP;
using plat::WS_HIDDEN;

// Factory for the IDC_POLARITY row, used there the way CScreenUR::Make is used for the indicators:
// it takes the parent and returns a widget that Qt deletes with that parent. It sets no text,
// since the Russian and English wording sits in the row itself.
QWidget* NewPolarityWarning(QWidget* parent)
{
    auto* warning = new QLabel(parent);
    warning->setAlignment(Qt::AlignCenter);
    // The label has a single look, so the colours can be fixed here; what changes later is whether
    // it is shown. A DC overload mark brings it up and the next AC reading hides it.
    warning->setStyleSheet(QStringLiteral("QLabel { color: white; background: rgb(255, 0, 0); font-weight: bold; }"));
    return warning;
}

// Rectangles are x, y, width, height. The voltmeter's box ends at 3 + 78 = 81 and the ammeter's
// starts at 84, so a taller box means moving everything below it. A radio group starts at a row
// with WS_GROUP, and a button's index is its place in the group, not its id: Auto, 300 mV, 3 V, 30
// V and 300 V give 0 to 4 for m_nRangeU, so reordering rows changes the range that is set. The
// second text is the English one, absent where one text serves both languages.
const plat::DialogTemplate kTemplate = {300, 252, {
    {DialogControl::group, IDC_STATIC, {4, 3, 292, 78}, "Вольтметр", "Voltmeter"},
    {DialogControl::custom, IDC_SCREEN_U, {10, 14, 171, 48}, "", nullptr, 0, instr::CScreenUR::Make},
    {DialogControl::radio, IDC_RANGE_U, {188, 14, 50, 10}, "Авто", "Auto", WS_GROUP},
    {DialogControl::radio, IDC_RANGE_300MV, {188, 24, 50, 10}, "300 мВ", "300 mV"},
    {DialogControl::radio, IDC_RANGE_3V, {188, 34, 50, 10}, "3 В", "3 V"},
    {DialogControl::radio, IDC_RANGE_30V, {188, 44, 50, 10}, "30 В", "30 V"},
    {DialogControl::radio, IDC_RANGE_300V, {188, 54, 50, 10}, "300 В", "300 V"},
    {DialogControl::radio, IDC_UNITS, {240, 14, 50, 10}, "В", "V", WS_GROUP},
    {DialogControl::radio, IDC_UNITS_DBV, {240, 24, 50, 10}, "dBv"},
    {DialogControl::radio, IDC_UNITS_DBN, {240, 34, 50, 10}, "дБн", "dBn"},
    {DialogControl::radio, IDC_UNITS_DBM, {240, 44, 50, 10}, "дБм", "dBm"},
    {DialogControl::custom, IDC_POLARITY, {10, 67, 280, 10}, "Измените полярность сигнала на входе !!!",
     "Change the polarity of the input signal!!!", 0, NewPolarityWarning},

    {DialogControl::group, IDC_STATIC, {4, 84, 292, 62}, "Амперметр", "Ammeter"},
    {DialogControl::custom, IDC_SCREEN_I, {10, 95, 171, 48}, "", nullptr, 0, instr::CScreenUR::Make},
    {DialogControl::radio, IDC_RANGE_I, {188, 95, 50, 10}, "Авто", "Auto", WS_GROUP},
    {DialogControl::radio, IDC_RANGE_100MA, {188, 107, 50, 10}, "100 мA", "100 mA"},
    {DialogControl::radio, IDC_RANGE_1A, {188, 119, 50, 10}, "1 A"},
    {DialogControl::radio, IDC_ACDC, {240, 95, 50, 10}, "~", nullptr, WS_GROUP},
    {DialogControl::radio, IDC_DC, {240, 107, 50, 10}, "="},

    {DialogControl::group, IDC_STATIC, {4, 149, 292, 62}, "Частотомер (0 - 24 кГц)", "Frequency meter (0 - 24 kHz)"},
    {DialogControl::custom, IDC_SCREEN_F, {10, 160, 171, 48}, "", nullptr, 0, instr::CScreenUR::Make},
    {DialogControl::radio, IDC_SOURCE, {188, 160, 50, 10}, "U", nullptr, WS_GROUP},
    {DialogControl::radio, IDC_SOURCE_I, {188, 172, 50, 10}, "I"},

    {DialogControl::group, IDC_STATIC, {4, 214, 120, 24}, "T изм, с", "T meas, s"},
    {DialogControl::radio, IDC_TIZM, {10, 225, 26, 10}, "0.2", nullptr, WS_GROUP},
    {DialogControl::radio, IDC_TIZM_05, {38, 225, 26, 10}, "0.5"},
    {DialogControl::radio, IDC_TIZM_1, {66, 225, 26, 10}, "1.0"},
    {DialogControl::radio, IDC_TIZM_2, {94, 225, 26, 10}, "2.0"},
    {DialogControl::group, IDC_STATIC, {128, 214, 72, 24}, "Фильтр", "Filter"},
    {DialogControl::radio, IDC_FILTER, {134, 225, 30, 10}, "Вкл", "On", WS_GROUP},
    {DialogControl::radio, IDC_FILTER_OFF, {166, 225, 32, 10}, "Выкл", "Off"},
    {DialogControl::group, IDC_STATIC, {204, 214, 70, 24}, "Измерение", "Method"},
    {DialogControl::radio, IDC_METHOD, {210, 225, 28, 10}, "1", nullptr, WS_GROUP},
    {DialogControl::radio, IDC_METHOD_2, {240, 225, 28, 10}, "2"},
    {DialogControl::label, IDC_ACTIVITY, {278, 225, 16, 10}, "-", nullptr, SS_CENTER},

    // Service display of the correction factors.
    {DialogControl::label, IDC_KU_LABEL, {4, 241, 14, 9}, "ku", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_KU, {20, 241, 78, 9}, "", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_KF_LABEL, {102, 241, 14, 9}, "kf", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_KF, {118, 241, 78, 9}, "", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_KI_LABEL, {200, 241, 14, 9}, "ki", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_KI, {216, 241, 78, 9}, "", nullptr, WS_HIDDEN},
}};

}  // namespace

// The table is constant and shared by the windows built from it, so what depends on a window's
// state, such as the ammeter's disabled Auto range, has to be applied to the controls afterwards
// and not in the rows.
void CMultimetrN::BuildTemplate()
{
    BuildParts(kTemplate);
}

}  // namespace jovastrel
