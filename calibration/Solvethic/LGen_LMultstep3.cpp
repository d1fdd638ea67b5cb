// Solvethic's grid, tolerances, commands and protocol.
#include "LGen_LMultstep3.h"

#include "ZemilMessages.h"

namespace solvethic {

namespace {

using calibframe::SelfTestValue;

// Sets out the LF generator and LF multimeter self-test as data: a grid of five levels by five
// frequencies, the tolerances, the command lists and the protocol. Variant fills the description
// from the host's setup, and the base run step receives it through the constructor and carries it
// out.
constexpr double kLevel[5] = {0.3, 0.6, 1.0, 2.0, 3.0};
constexpr double kFrequency[5] = {50, 500, 2500, 4500, 15000};

// Static because the variant keeps its address; the value is shared by all instances and lasts
// between them.
int s_nRetry = 0;

calibframe::SelfTestVariant Variant(const halvorsk::tagSetup& setup)
{
    calibframe::SelfTestVariant v;
    v.runCaption = "Тест генератор НЧ - НЧ мультиметр";
    v.timeSlot = 1;
    v.periodT = 2.0;
    v.rows = 5, v.columns = 5, v.cellStride = 5;
    v.rowLabels = {"0.30 В", "0.6 В", "1.0 В", "2.0 В", "3.0 В"};
    v.columnLabels = {"50.0 Гц", "500.0 Гц", "2.5 кГц", "4.5 кГц", "15.0 кГц"};
    // The row picks the level and the column the frequency, so cell (1, 2) is 0.6 V at 2500 Hz.
    // The labels above must keep the same order.
    v.level = [](int i, int) { return kLevel[i]; };
    v.frequency = [](int, int j) { return kFrequency[j]; };
    // A maximum of exactly 10.0 takes the second set.
    v.tolerance = setup.m_dLGenUMax > 10.0 ? std::vector<double>{83, 45, 30, 19, 15}
                                           : std::vector<double>{13, 6, 7, 9, 5.5};
    v.start = {{UM_LFGEN, CMD_SWITCH_OPTION, SelfTestValue::fixed, CMD_OFF},
               {UM_LFGEN, CMD_ON, SelfTestValue::fixed, -1},
               {UM_LFMULT, CMD_ON, SelfTestValue::timeCode},
               {UM_LFMULT, CMD_ON, SelfTestValue::fixed, PART_VOLTMETER, 2.5},
               {UM_LFMULT, CMD_SET_RANGE_U, SelfTestValue::fixed, 2, 2.5}};
    // The order matters: frequency and level are set before the multimeter is read.
    v.cell = {{UM_LFGEN, CMD_SET_FREQ_LF, SelfTestValue::frequency},
              {UM_LFGEN, CMD_SET_LEVEL_LF, SelfTestValue::level, 0, 5.0},
              {UM_LFMULT, CMD_READ_U, SelfTestValue::fixed, READ_AC, 0.0, 1.0}};
    // The level drops to zero between columns, so the next frequency is set before the signal is
    // raised again.
    v.nextColumn = {{UM_LFGEN, CMD_SET_LEVEL_LF, SelfTestValue::fixed, 0, 5.0}};
    v.finish = {{UM_LFGEN, CMD_OFF, SelfTestValue::fixed, -1}, {UM_LFMULT, CMD_OFF, SelfTestValue::fixed, CMD_OFF}};
    v.stop = {{UM_LFGEN, CMD_OFF, SelfTestValue::fixed, -1, 0.0, 1.0},
              {UM_LFMULT, CMD_OFF, SelfTestValue::fixed, CMD_OFF}};
    // A pointer to member: it names the main frame field that holds the multimeter's voltage.
    v.reading = &CMainFrameBase::m_dLfU;
    v.protocol = calibframe::MeasuredProtocol({{"Частота, Гц", calibframe::ProtocolValue::frequency, "%7.3f"},
                                               {"Напряжение, В", calibframe::ProtocolValue::nominal, "%10.3f"}},
                                              1143, 1104, true);
    v.retry = &s_nRetry;
    return v;
}

}  // namespace

// The setup is read here, once, so the tolerances stay as chosen for the life of the step;
// m_pSetup must not be null.
CLGen_LMultstep3::CLGen_LMultstep3(const CPluginHost& host, QWidget* parent)
    : CSelfTestRunStep(host, Variant(*host.App().m_pSetup), parent)
{
}

}  // namespace solvethic
