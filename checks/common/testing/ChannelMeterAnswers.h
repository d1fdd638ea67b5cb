// The HF multimeter's and the selective voltmeter's answers as the host gives them to the HF
// cable and channel pages on the recording frame: the readings the test sets, and the ranges
// the page sets (the selective voltmeter's start takes its request's range).
#pragma once

#include "RecordingPageFrame.h"
#include "ZemilMessages.h"

namespace pagetest {

struct ChannelReadings {
    double current = 0.0;  // A
    double voltage = 0.0;  // V
    double level = 0.0;    // V at the selective voltmeter
};

inline void AnswerChannelMeters(RecordingPageFrame& frame, const Sent& s, const ChannelReadings& readings)
{
    halvorsk::tagVirtualPribor& p = frame.m_pribor;
    if (s.message == UM_HFMULT && s.code == CMD_READ_I)
        p.m_HMult.m_dI = readings.current;
    else if (s.message == UM_HFMULT && s.code == CMD_READ_U)
        p.m_HMult.m_dU = readings.voltage;
    else if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
        p.m_HMult.m_nRangeU = int(s.value);
    else if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_I)
        p.m_HMult.m_nRangeI = int(s.value);
    else if (s.message == UM_SELV && s.code == CMD_ON)
        p.m_SelV.m_nRange = frame.m_selv.m_nRange.Get();
    else if (s.message == UM_SELV && s.code == CMD_READ_U)
        p.m_SelV.m_dU = readings.level;
    else if (s.message == UM_SELV && s.code == CMD_SET_RANGE_U)
        p.m_SelV.m_nRange = int(s.value);
}

}  // namespace pagetest
