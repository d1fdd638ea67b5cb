// The selective voltmeter's dialog template.
#include "SelectV.h"

#include "SelectVIds.h"
#include "TeskEdit.h"
#include "platform/dialogtemplate.h"

#include <QLabel>

namespace glassvorn {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTER;
using plat::WS_DISABLED;
using plat::WS_GROUP;
using plat::WS_HIDDEN;

// Describes the window's controls as one table and creates them from it. BuildTemplate hands the
// table to the dialog builder, which uses the small factory functions here for the custom entries,
// and then keeps typed pointers to the frequency edit, the screen and the wide-band field. Two of
// the factories share one palette helper that puts coloured text on black. Controls that depend on
// the model or on an overload start hidden, some of them disabled as well.
void GreenOnBlack(QWidget* w, const QColor& text)
{
    QPalette palette = w->palette();
    // Labels paint with Window and WindowText, edits with Base and Text; setting both pairs lets
    // one helper serve the warning label and the wide-band edit.
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    w->setPalette(palette);
    // A plain label does not fill its own background, so without this the black would not appear
    // behind the warning.
    w->setAutoFillBackground(true);
}

// Matches the factory signature of the template's custom entries, which pass the parent for the
// new control.
QWidget* NewStepEdit(QWidget* parent)
{
    return new controls::CTeskEdit(parent);
}

// Read-only because the field displays the measured wide-band level and is not an input.
QWidget* NewWideEdit(QWidget* parent)
{
    auto* edit = new controls::CTeskEdit(parent);
    edit->setReadOnly(true);
    GreenOnBlack(edit, QColor(0, 255, 0));
    return edit;
}

// Red text instead of green; the label is created without text, and the wording stands in its
// table entry.
QWidget* NewWarning(QWidget* parent)
{
    auto* warning = new QLabel(parent);
    GreenOnBlack(warning, QColor(255, 0, 0));
    return warning;
}

// The order of the radio rows matters, not only their coordinates. WS_GROUP starts each set, and a
// button's place in its set is the value held in the member: Auto to 3 V are 0 to 6, and V, dBv,
// dBн, dBм are 0 to 3. That is why dBv stands second although it is drawn lowest. A new radio put
// in the middle would shift the values after it and break the lookups in the range tables.
const plat::DialogTemplate kTemplate = {326, 220, {
    {DialogControl::group, IDC_FREQ_GROUP, {4, 3, 318, 51}, "Частота (%0.0f - %0.0f кГц)", "Frequency (%0.0f - %0.0f kHz)"},
    {DialogControl::custom, IDC_FREQ, {10, 13, 150, 23}, "", nullptr, 0, instr::CChangeColorEdit::Make},
    {DialogControl::upDown, IDC_FREQ_SPIN, {162, 17, 11, 14}},
    {DialogControl::label, IDC_STATIC, {177, 20, 22, 9}, "Шаг", "Step"},
    {DialogControl::custom, IDC_STEP, {200, 18, 40, 12}, "", nullptr, 0, NewStepEdit},
    {DialogControl::upDown, IDC_STEP_SPIN, {242, 17, 11, 14}},
    {DialogControl::label, IDC_STATIC, {255, 20, 14, 9}, "Гц", "Hz"},
    {DialogControl::button, IDC_RESET, {270, 17, 46, 14}, "Сброс F", "Reset F"},
    {DialogControl::slider, IDC_SLIDER, {10, 39, 306, 12}},

    {DialogControl::group, IDC_STATIC, {4, 57, 318, 26}, "Ширина полосы селективного приема", "Selective bandwidth"},
    {DialogControl::radio, IDC_BAND, {12, 68, 60, 11}, "3.1 кГц", "3.1 kHz", WS_GROUP},
    {DialogControl::radio, IDC_BAND_1740, {90, 68, 60, 11}, "1.74 кГц", "1.74 kHz"},
    {DialogControl::radio, IDC_BAND_400, {168, 68, 60, 11}, "400 Гц", "400 Hz"},
    {DialogControl::radio, IDC_BAND_25, {246, 68, 60, 11}, "25 Гц", "25 Hz"},

    {DialogControl::group, IDC_LEVEL_GROUP, {4, 86, 318, 104}, "Напряжение", "Voltage"},
    {DialogControl::custom, IDC_SCREEN, {10, 97, 224, 55}, "", nullptr, 0, instr::CScreenUR::Make},
    {DialogControl::radio, IDC_RANGE, {240, 97, 42, 10}, "Auto", nullptr, WS_GROUP},
    {DialogControl::radio, IDC_RANGE_10MV, {240, 109, 42, 10}, "10 мВ", "10 mV"},
    {DialogControl::radio, IDC_RANGE_100MV, {240, 121, 42, 10}, "100 мB", "100 mV"},
    {DialogControl::radio, IDC_RANGE_1V, {240, 133, 42, 10}, "1 В", "1 V"},
    {DialogControl::radio, IDC_RANGE_10V, {240, 145, 42, 10}, "10 В", "10 V"},
    {DialogControl::radio, IDC_RANGE_100V, {240, 157, 42, 10}, "100 В", "100 V"},
    {DialogControl::radio, IDC_RANGE_3V, {240, 169, 42, 10}, "3 В", "3 V", WS_HIDDEN | WS_DISABLED},
    {DialogControl::radio, IDC_UNIT, {284, 97, 34, 10}, "В", "V", WS_GROUP},
    {DialogControl::radio, IDC_UNIT_DBV, {284, 169, 34, 10}, "dBv", nullptr, WS_HIDDEN},
    {DialogControl::radio, IDC_UNIT_DBN, {284, 109, 34, 10}, "дБн", "dBn"},
    {DialogControl::radio, IDC_UNIT_DBM, {284, 121, 34, 10}, "дБм", "dBm"},
    {DialogControl::custom, IDC_WIDE, {10, 154, 224, 10}, "", nullptr, WS_HIDDEN, NewWideEdit},
    {DialogControl::custom, IDC_WARNING, {10, 166, 224, 10}, "Внимание !!! Вход перегружен !", "Attention!!! Input overloaded!", WS_HIDDEN, NewWarning},
    {DialogControl::check, IDC_PREFILTER, {10, 178, 60, 10}, "префильтр", "prefilter", WS_HIDDEN | WS_DISABLED},
    {DialogControl::check, IDC_PAD, {74, 178, 50, 10}, "-20 дБ", "-20 dB", WS_HIDDEN | WS_DISABLED},

    {DialogControl::group, IDC_STATIC, {4, 193, 280, 24}, "T изм, с", "T meas, s"},
    {DialogControl::radio, IDC_TIZM, {12, 204, 50, 10}, "0.2", nullptr, WS_GROUP},
    {DialogControl::radio, IDC_TIZM_05, {80, 204, 50, 10}, "0.5"},
    {DialogControl::radio, IDC_TIZM_1, {148, 204, 50, 10}, "1.0"},
    {DialogControl::radio, IDC_TIZM_2, {216, 204, 50, 10}, "2.0"},
    {DialogControl::label, IDC_SPINNER, {290, 204, 14, 10}, "-", nullptr, SS_CENTER},
    {DialogControl::label, IDC_KU, {290, 193, 30, 9}, "ku", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_DEBUG_A, {290, 212, 30, 8}, "Static", nullptr, WS_HIDDEN},
    {DialogControl::label, IDC_DEBUG_B, {306, 204, 20, 9}, "Полоса", "Band", WS_HIDDEN},
}};

}  // namespace

// The pointers can be fetched only after the build, since the controls do not exist before it.
// ChangePredel_U and SetNewU use m_pScreen without a null check.
void CSelectV::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kTemplate);
    m_pFreqEdit = Item<instr::CChangeColorEdit>(IDC_FREQ);
    m_pScreen = Item<instr::CScreenUR>(IDC_SCREEN);
    m_pWideEdit = Item<controls::CTeskEdit>(IDC_WIDE);
}

}  // namespace glassvorn
