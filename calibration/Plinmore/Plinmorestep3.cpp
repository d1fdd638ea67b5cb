// The run step's template and the LF multimeter's data.
#include "Plinmorestep3.h"

#include "PlinmoreIds.h"
#include "PlinmoreOutput.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"
#include "tagCALIBR.h"

namespace plinmore {

namespace {

using plat::DialogControl;
using plat::WS_GROUP;

// Describes the LF multimeter run as data and leaves the running to the base step. Variant ties
// together the dialog layout, the ranges, the reading dialog and Element, which finds the
// calibration record for a row. CPlinmorestep3 only passes that shared description to its base
// constructor with the host, the saver and the instrument.
constexpr int kLmultAcCurrent = 4;  // tagLMULT: 4 the 100 mA, 5 the 1 A element
constexpr int kLmultDcMinus = 10;   // tagLMULT_DC: 10, 11 the negative current elements

// The range boxes take consecutive ids in the order of the range values in Variant, so
// IDC_RANGE_U1 + 2 is "30 B", the value 30.0 and record row 2. Moving one means moving all three.
const plat::DialogTemplate kStep3Template = {280, 104, {
    {DialogControl::group, IDC_GROUP_U, {6, 6, 74, 70}, "Пределы измерения"},
    {DialogControl::check, IDC_RANGE_U1, {14, 20, 55, 10}, "300 mB"},
    {DialogControl::check, IDC_RANGE_U1 + 1, {14, 33, 55, 10}, "3 B"},
    {DialogControl::check, IDC_RANGE_U1 + 2, {14, 46, 55, 10}, "30 B"},
    {DialogControl::check, IDC_RANGE_U1 + 3, {14, 59, 55, 10}, "300 B"},
    {DialogControl::group, IDC_GROUP_I, {86, 6, 74, 70}, "Пределы измерения"},
    {DialogControl::check, IDC_RANGE_I1, {94, 20, 55, 10}, "100 mA"},
    {DialogControl::check, IDC_RANGE_I1 + 1, {94, 33, 55, 10}, "1 A"},
    {DialogControl::group, IDC_GROUP_MODE, {166, 6, 60, 70}, "Калибруем"},
    {DialogControl::radio, IDC_MODE_AC, {174, 20, 40, 10}, "~", nullptr, WS_GROUP},
    {DialogControl::radio, IDC_MODE_PLUS, {174, 33, 40, 10}, "+"},
    {DialogControl::radio, IDC_MODE_MINUS, {174, 46, 40, 10}, "-"},
    {DialogControl::button, IDC_START, {6, 84, 48, 14}, "&Старт"},
    {DialogControl::button, IDC_BACK, {60, 84, 48, 14}, "Назад"},
    {DialogControl::button, IDC_SAVE, {114, 84, 48, 14}, "Сохранить"},
    {DialogControl::button, plat::IDCANCEL, {168, 84, 48, 14}, "Выход"},
    {DialogControl::button, plat::IDHELP, {222, 84, 48, 14}, "Помощь"},
}};

// Returns a reference into the host's own record, so a write through it changes the live
// coefficients at once.
halvorsk::tagCALIBR& Element(CHollcarnAppBase& app, bool ammeter, int mode, int row)
{
    // Both direct polarities share the voltage elements; only the current elements are split by
    // sign.
    if (!ammeter)
        return mode == 0 ? app.m_LMult.m_Calibr[row] : app.m_LMultDC.m_Calibr[row];
    if (mode == 0)
        return app.m_LMult.m_Calibr[kLmultAcCurrent + row];
    // For the 1 A row, "+" gives 4 + 1 = 5 and "-" gives 10 + 1 = 11.
    return app.m_LMultDC.m_Calibr[(mode == 1 ? kLmultAcCurrent : kLmultDcMinus) + row];
}

const calibframe::MultimeterRunVariant& Variant()
{
    // Built once, on the first call, and kept to the end of the program, so the returned reference
    // stays valid for every step made from it.
    static const calibframe::MultimeterRunVariant variant = [] {
        calibframe::MultimeterRunVariant v{IDD_STEP3, "Калибровка НЧ мультиметра", &kStep3Template, IDC_START, IDC_BACK,
                                           IDC_SAVE, IDC_GROUP_U, IDC_RANGE_U1, IDC_GROUP_I, IDC_RANGE_I1,
                                           {0.3, 3.0, 30.0, 300.0}, {0.1, 1.0}, {1, 1, 1, 1}, IDS_RANGE_TIP, 0,
                                           UM_LFMULT, 1, 1};
        // The "~", "+" and "-" buttons stand for the modes 0, 1 and 2 that Element tells apart.
        v.modeGroupId = IDC_GROUP_MODE;
        v.firstModeId = IDC_MODE_AC;
        v.ammeterTakesVoltagePlace = true;
        v.frequencyText = "70 Гц±2,5%";
        v.output = PlinmoreOutput;
        v.element = Element;
        return v;
    }();
    return variant;
}

}  // namespace

CPlinmorestep3::CPlinmorestep3(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int instrument,
                               QWidget* parent)
    : CMultimeterRunStep(Variant(), host, saver, instrument, parent)
{
}

}  // namespace plinmore
