// A receiver's input as the input resistance pages' meters see it on the recording frame: the
// selective voltmeter reads 0.6 V wherever it is tuned, the HF multimeter's ammeter the current
// into the resistance the test gives at the generator's frequency in whole kilohertz; each range
// the page sets is kept, as the host keeps it.
#pragma once

#include "RecordingPageFrame.h"
#include "ZemilMessages.h"

#include <cmath>
#include <functional>

namespace pagetest {

struct ImpedanceInput {
    static constexpr double kVolts = 0.6;

    // Answers the page's sends from now on; the meters start on the ranges they fit at once.
    void Attach(RecordingPageFrame& frame)
    {
        frame.m_pribor.m_SelV.m_nRange = 3;
        frame.m_pribor.m_HMult.m_nRangeI = 1;
        frame.onMessage = [this, &frame](const Sent& s) { Answer(frame, s); };
    }
    void Answer(RecordingPageFrame& frame, const Sent& s)
    {
        halvorsk::tagVirtualPribor& p = frame.m_pribor;
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_nKHz = int(std::lround(double(s.value) / 100000.0));
        if (s.message == UM_SELV && s.code == CMD_SET_RANGE_U)
            p.m_SelV.m_nRange = int(s.value);
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_I)
            p.m_HMult.m_nRangeI = int(s.value);
        if (s.message == UM_SELV && s.code == CMD_READ_U)
            p.m_SelV.m_dU = kVolts;
        if (s.message == UM_HFMULT && s.code == CMD_READ_I)
            p.m_HMult.m_dI = kVolts / ohms(m_nKHz);
    }

    std::function<double(int kHz)> ohms = [](int) { return 75.0; };

private:
    int m_nKHz = 0;
};

}  // namespace pagetest
