// Trennavel's grid, tolerances, commands and protocol: 2 to 10 V at 30 to 620 kHz.
#include "HGen_HMultstep3.h"

#include "ZemilMessages.h"

namespace trennavel {

namespace {

using calibframe::ProtocolValue;
using calibframe::SelfTestValue;

// Describes the whole test as data: Variant fills one table with the grid, the labels, the
// tolerances, the command lists and the protocol columns, and the constructor hands it to the
// shared run step, which carries it out. Rows are levels and columns are frequencies.
constexpr double kLevel[5] = {2, 4, 6, 8, 10};
constexpr double kFrequency[5] = {30, 60, 120, 280, 620};  // kHz

// Has static storage because the table keeps its address in v.retry: the pointer stays valid after
// Variant returns, and every run step made here shares the one counter.
int s_nRetry = 0;

calibframe::SelfTestVariant Variant()
{
    calibframe::SelfTestVariant v;
    v.runCaption = "Тест генератор ВЧ - ВЧ мультиметр";
    v.timeSlot = 2;
    v.rows = 5, v.columns = 5, v.cellStride = 5;
    v.rowLabels = calibframe::SelfTestLabels(kLevel, "%3.1f В");
    v.columnLabels = calibframe::SelfTestLabels(kFrequency, "%3.0f кГц");
    v.level = [](int i, int) { return kLevel[i]; };
    v.frequency = [](int, int j) { return kFrequency[j]; };
    // Turns the column's kHz into hundredths of a hertz: 30 kHz gives 3,000,000.
    v.hundredthsPerFrequency = 1000.0 * 100.0;
    v.tolerance = {10.4, 7.4, 6.4, 6.0, 5.6};
    v.start = {{UM_HFGEN, CMD_ON, SelfTestValue::fixed, -1},
               {UM_HFMULT, CMD_ON, SelfTestValue::timeCode},
               {UM_HFMULT, CMD_SET_RANGE_U, SelfTestValue::fixed, 4},
               {UM_HFMULT, CMD_ON, SelfTestValue::fixed, PART_VOLTMETER}};
    v.cell = {{UM_HFGEN, CMD_SET_FREQ_HF, SelfTestValue::frequency},
              {UM_HFGEN, CMD_SET_LEVEL_HF, SelfTestValue::level, 0, 2.5},
              {UM_HFMULT, CMD_READ_U, SelfTestValue::fixed, -1}};
    v.finish = {{UM_HFGEN, CMD_OFF, SelfTestValue::fixed, -1}, {UM_HFMULT, CMD_OFF, SelfTestValue::fixed, CMD_OFF}};
    // Copies the finish list, so it has to follow that assignment; taken earlier, the copy would
    // be empty.
    v.stop = v.finish;
    v.reading = &CMainFrameBase::m_dHfU;
    v.protocol = calibframe::MeasuredProtocol({{"Частота, кГц", ProtocolValue::frequency, "%7.3f"},
                                               {"Напряжение, В", ProtocolValue::nominal, "%10.3f"}},
                                              1143, 1104, true);
    v.retry = &s_nRetry;
    return v;
}

}  // namespace

CHGen_HMultstep3::CHGen_HMultstep3(const CPluginHost& host, QWidget* parent) : CSelfTestRunStep(host, Variant(), parent)
{
}

}  // namespace trennavel
