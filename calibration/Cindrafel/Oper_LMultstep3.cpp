// Cindrafel's one row of five DC levels, 2 to 100 V, each within 5 %, and its four-column
// protocol.
#include "Oper_LMultstep3.h"

#include "ZemilMessages.h"

namespace cindrafel {

namespace {

using calibframe::ProtocolValue;
using calibframe::SelfTestValue;

// Describes the self-test as a table of data that the shared run step carries out. Variant builds
// the grid, the command lists, the reading's source and the protocol, and the constructor hands
// the result to CSelfTestRunStep. The level array supplies both the column labels and the nominal
// values, so a changed level needs no second edit.
constexpr double kLevel[5] = {2, 25, 50, 75, 100};

// Static because the variant keeps its address after Variant returns; every run step in the
// process shares this one counter.
int s_nRetry = 0;

calibframe::SelfTestVariant Variant()
{
    calibframe::SelfTestVariant v;
    v.runCaption = "Тест источник опертока - НЧ мультиметр";
    v.timeSlot = 1;
    v.rows = 1, v.columns = 5, v.cellStride = 5;
    v.columnLabels = calibframe::SelfTestLabels(kLevel, "%3.0f В");
    v.firstColumnLabelId = 1135;
    v.level = [](int, int j) { return kLevel[j]; };
    v.frequency = [](int, int) { return 0.0; };
    v.tolerance = {5};
    v.start = {{UM_DCSOURCE, CMD_ON, SelfTestValue::fixed, -1},
               {UM_LFMULT, CMD_ON, SelfTestValue::timeCode},
               {UM_LFMULT, CMD_SET_RANGE_U, SelfTestValue::fixed, 3},
               {UM_LFMULT, CMD_ON, SelfTestValue::fixed, PART_VOLTMETER}};
    v.cell = {{UM_DCSOURCE, CMD_SET_LEVEL_DC, SelfTestValue::level, 0, 2.5},
              {UM_LFMULT, CMD_READ_U, SelfTestValue::fixed, -1, 2.5}};
    v.finish = {{UM_DCSOURCE, CMD_OFF, SelfTestValue::fixed, -1}, {UM_LFMULT, CMD_OFF, SelfTestValue::fixed, CMD_OFF}};
    // Copied from finish, so finish must be filled first.
    v.stop = v.finish;
    v.reading = &CMainFrameBase::m_dLfU;
    v.negativeIsZero = false;
    v.protocol = calibframe::MeasuredProtocol({{"Напряжение, В", ProtocolValue::nominal, "%7.3f"}}, 1143, 1104, true);
    v.retry = &s_nRetry;
    return v;
}

}  // namespace

COper_LMultstep3::COper_LMultstep3(const CPluginHost& host, QWidget* parent) : CSelfTestRunStep(host, Variant(), parent)
{
}

}  // namespace cindrafel
