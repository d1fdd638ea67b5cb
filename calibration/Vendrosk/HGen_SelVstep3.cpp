// Vendrosk's grid, commands and protocol: 10 V at 30 to 600 kHz in the bands 3.1 kHz, 1.74 kHz
// and 400 Hz (not 25 Hz); the frequency runs inside, the band outside.
#include "HGen_SelVstep3.h"

#include "ZemilMessages.h"

namespace vendrosk {

namespace {

using calibframe::ProtocolValue;
using calibframe::SelfTestValue;

// Describes the test as data for the shared run step: rows are frequencies, columns are bands, and
// the command lists cover the start, one cell, the change of column and the stop. Variant() fills
// the description and the constructor hands it to CSelfTestRunStep, which carries it out.
constexpr double kFrequency[5] = {30, 60, 120, 280, 600};  // kHz
constexpr int kBand[3] = {3100, 1740, 400};                // Hz

// The variant keeps only the address, so the counter must outlive the step; being static, it also
// keeps its value from one step to the next.
int s_nRetry = 0;

calibframe::SelfTestVariant Variant()
{
    calibframe::SelfTestVariant v;
    v.runCaption = "Тест генератор ВЧ - селективный вольтметр, на вых генератора 10В";
    v.timeSlot = 3;
    v.rows = 5, v.columns = 3, v.cellStride = 4;
    v.rowLabels = calibframe::SelfTestLabels(kFrequency, "%3.0f кГц");
    v.columnLabels = {"3.1 кГц", "1.74 кГц", "400 Гц"};
    v.firstRowLabelId = 1138, v.firstColumnLabelId = 1143;
    v.percentRadioId = 1130, v.protocolButtonId = 1136;
    v.level = [](int, int) { return 10.0; };
    v.frequency = [](int i, int) { return kFrequency[i]; };
    // Turns the table's kilohertz into the hundredths of a hertz the commands carry: 30 becomes
    // 3000000.
    v.hundredthsPerFrequency = 1000.0 * 100.0;
    v.band = [](int j) { return kBand[j]; };
    v.tolerance = {5, 5, 5, 5, 5};
    v.start = {{UM_SELV, CMD_ON, SelfTestValue::selvRequest, 4},
               {UM_HFGEN, CMD_ON, SelfTestValue::fixed, -1},
               {UM_HFGEN, CMD_SET_FREQ_HF, SelfTestValue::frequency},
               {UM_HFGEN, CMD_SET_LEVEL_HF, SelfTestValue::fixed, 10000}};
    // The order matters: the generator is set and the voltmeter tuned before the reading is
    // requested, or it would belong to the previous cell. 10000 is the 10 V level in millivolts.
    v.cell = {{UM_HFGEN, CMD_SET_FREQ_HF, SelfTestValue::frequency},
              {UM_HFGEN, CMD_SET_LEVEL_HF, SelfTestValue::fixed, 10000, 2.5},
              {UM_SELV, CMD_SET_FREQ_HF, SelfTestValue::frequency, 0, 2.5},
              {UM_SELV, CMD_READ_U, SelfTestValue::fixed, -1, 2.0}};
    // Sends the column number, not the width in hertz; the widths in kBand serve the protocol.
    v.nextColumn = {{UM_SELV, CMD_SET_BAND, SelfTestValue::column}};
    v.stop = {{UM_HFGEN, CMD_OFF, SelfTestValue::fixed, -1}, {UM_SELV, CMD_OFF, SelfTestValue::fixed, CMD_OFF}};
    v.reading = &CMainFrameBase::m_dSelVLevel;
    v.negativeIsZero = false;
    v.percentFormat = "%4.2f%%";
    v.keepBlanks = true;
    v.protocol = calibframe::MeasuredProtocol({{"Полоса, Гц", ProtocolValue::band, "%d"},
                                               {"Частота, кГц", ProtocolValue::frequency, "%7.3f"},
                                               {"Напряжение, В", ProtocolValue::nominal, "%10.3f"}},
                                              1132, 1133, true);
    v.retry = &s_nRetry;
    return v;
}

}  // namespace

CHGen_SelVstep3::CHGen_SelVstep3(const CPluginHost& host, QWidget* parent) : CSelfTestRunStep(host, Variant(), parent)
{
}

}  // namespace vendrosk
