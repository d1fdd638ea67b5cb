// The operating-current source's dialog template.
#include "DCGen.h"

#include "ChangeColorEdit.h"
#include "DCGenIds.h"
#include "platform/dialogtemplate.h"

namespace abelvorn {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::WS_GROUP;
using plat::WS_HIDDEN;

// Lays out the dialog as data: a frame titled with the voltage limit, the value with its arrows,
// the step edit with its arrows, and the reset button. Each control carries the id by which the
// window's code finds it. Where a second text is given it is the English one. The %0.0f in the
// title takes the limit without decimals, so 15.0 gives "(0 - 15 В)".
const plat::DialogTemplate kTemplate = {241, 75, {
    {DialogControl::group, IDC_GROUP, {6, 3, 229, 66}, "Напряжение (0 - %0.0f В)", "Voltage (0 - %0.0f V)"},
    {DialogControl::custom, IDC_VALUE, {13, 14, 196, 28}, "", nullptr, 0, instr::CChangeColorEdit::Make},
    {DialogControl::upDown, IDC_VALUE_SPIN, {213, 14, 11, 14}},
    {DialogControl::label, IDC_STATIC, {13, 51, 20, 8}, "Шаг", "Step"},
    {DialogControl::edit, IDC_STEP, {36, 48, 40, 11}},
    {DialogControl::upDown, IDC_STEP_SPIN, {78, 47, 11, 14}},
    {DialogControl::label, IDC_STATIC, {92, 51, 10, 8}, "B", "V"},
    {DialogControl::button, IDC_RESET, {170, 47, 54, 13}, "Сброс", "Reset"},
    // Range, slider and unit: in the template, never shown.
    {DialogControl::label, IDC_STATIC, {0, 0, 30, 8}, "Предел", "Range", WS_HIDDEN},
    {DialogControl::radio, IDC_RANGE, {0, 0, 30, 10}, "4 В", "4 V", WS_GROUP | WS_HIDDEN},
    {DialogControl::radio, IDC_RANGE_HIGH, {0, 0, 30, 10}, "250 В", "250 V", WS_HIDDEN},
    {DialogControl::slider, IDC_SLIDER, {0, 0, 100, 12}, "", nullptr, WS_HIDDEN},
    {DialogControl::radio, IDC_UNIT, {0, 0, 30, 10}, "В", "V", WS_GROUP | WS_HIDDEN},
    {DialogControl::radio, IDC_UNIT_DB, {0, 0, 30, 10}, "dBv", nullptr, WS_HIDDEN},
}};

}  // namespace

// The template is a constant, so each window of this class is built from the same table.
void CDCGen::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kTemplate);
}

}  // namespace abelvorn
