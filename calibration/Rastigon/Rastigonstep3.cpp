// The run step's template and the HF multimeter's data.
#include "Rastigonstep3.h"

#include "RastigonIds.h"
#include "RastigonOutput.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/tooltipctrl.h"
#include "platform/ui.h"
#include "tagCALIBR.h"

namespace rastigon {

namespace {

using plat::DialogControl;

// Describes the HF multimeter run as data for the base step, which does the running. Variant joins
// the dialog layout, the ranges and timing, the reading dialog and Element, which maps a range row
// to its calibration record. CRastigonstep3 adds no behaviour of its own and hands this
// description to its base constructor.
constexpr int kHmultCurrent = 5;  // tagHMULT: 5 the 100 mA, 6 the 1 A element

// The hidden first box keeps the ids in step with the range values: IDC_RANGE_U1 + 1 is "100 mB"
// and value 0.1, both at index 1. Taking it out would shift the later rows against their records.
const plat::DialogTemplate kTemplate = {250, 110, {
    {DialogControl::group, IDC_GROUP_U, {6, 6, 80, 80}, "Пределы измерения"},
    {DialogControl::check, IDC_RANGE_U1, {14, 20, 60, 10}, "10 mB", nullptr, plat::WS_HIDDEN},
    {DialogControl::check, IDC_RANGE_U1 + 1, {14, 33, 60, 10}, "100 mB"},
    {DialogControl::check, IDC_RANGE_U1 + 2, {14, 46, 60, 10}, "1 B"},
    {DialogControl::check, IDC_RANGE_U1 + 3, {14, 59, 60, 10}, "10 B"},
    {DialogControl::check, IDC_RANGE_U1 + 4, {14, 72, 60, 10}, "100 B"},
    {DialogControl::group, IDC_GROUP_I, {92, 6, 80, 80}, "Пределы измерения"},
    {DialogControl::check, IDC_RANGE_I1, {100, 20, 60, 10}, "100 mA"},
    {DialogControl::check, IDC_RANGE_I1 + 1, {100, 33, 60, 10}, "1 A"},
    {DialogControl::button, IDC_START, {6, 92, 44, 14}, "&Старт"},
    {DialogControl::button, IDC_BACK, {54, 92, 44, 14}, "Назад"},
    {DialogControl::button, IDC_SAVE, {102, 92, 44, 14}, "Сохранить"},
    {DialogControl::button, plat::IDCANCEL, {150, 92, 44, 14}, "Выход"},
    {DialogControl::button, plat::IDHELP, {198, 92, 44, 14}, "Помощь"},
}};

halvorsk::tagCALIBR& Element(CHollcarnAppBase& app, bool ammeter, int, int row)
{
    // Voltage rows 0 to 4 use the elements of the same number, and the current rows follow them:
    // the 1 A row is 5 + 1 = 6. The mode is left unnamed because this meter is calibrated on
    // alternating signals only.
    return app.m_HMult.m_Calibr[ammeter ? kHmultCurrent + row : row];
}

const calibframe::MultimeterRunVariant& Variant()
{
    static const calibframe::MultimeterRunVariant variant = [] {
        // the 10 mV box stays hidden and clear
        calibframe::MultimeterRunVariant v{IDD_STEP3, "Калибровка ВЧ мультиметра", &kTemplate, IDC_START, IDC_BACK,
                                           IDC_SAVE, IDC_GROUP_U, IDC_RANGE_U1, IDC_GROUP_I, IDC_RANGE_I1,
                                           {0.01, 0.1, 1.0, 10.0, 100.0}, {0.1, 1.0}, {0, 1, 1, 1, 1},
                                           IDS_RANGE_TIP, plat::TTS_ALWAYSTIP, UM_HFMULT, 2, 2};
        // The range command is repeated around the points instead of being sent once for the row.
        v.rangeAtEveryPoint = true;
        // Leaves the meter half a second after the operator confirms a point, before the raw
        // reading is stored.
        v.settleSeconds = 0.5;
        v.offAtEnd = true;
        v.frequencyText = "400 кГц±10%";
        v.output = RastigonOutput;
        v.element = Element;
        return v;
    }();
    return variant;
}

}  // namespace

CRastigonstep3::CRastigonstep3(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int instrument,
                               QWidget* parent)
    : CMultimeterRunStep(Variant(), host, saver, instrument, parent)
{
}

}  // namespace rastigon
