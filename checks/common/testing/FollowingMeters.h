// A recording frame's answers as a device the test describes would give them: each meter reads a
// function of the HF generator's level and frequency as the page last set them, and the meters'
// ranges follow the page's requests as the host's do.
#pragma once

#include "CommandValue.h"
#include "RecordingPageFrame.h"
#include "ZemilMessages.h"

#include <cmath>
#include <functional>
#include <vector>

namespace pagetest {

using MeterResponse = std::function<double(double level, double hertz)>;

// The meter behind a filter of attenuation A(f) dB, the filter pages' reference being half the
// generator's level.
inline MeterResponse FilterResponse(std::function<double(double)> attenuation)
{
    return [attenuation](double level, double f) { return level / 2.0 * std::pow(10.0, -attenuation(f) / 20.0); };
}

struct FollowingMeters {
    // The answer inside the page's send, before it returns.
    void Answer(RecordingPageFrame& frame, const Sent& s)
    {
        halvorsk::tagVirtualPribor& p = frame.m_pribor;
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_dLevel = LevelOfParam(s.value);
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_dFreq = double(s.value) / 100.0;
        if (s.message == UM_SELV && s.code == CMD_ON) {
            m_selvRanges.push_back(frame.m_selv.m_nRange.Get());
            p.m_SelV.m_nRange = frame.m_selv.m_nRange.Get();
        }
        if (s.code == CMD_SET_RANGE_U && s.message == UM_SELV)
            p.m_SelV.m_nRange = int(s.value);
        if (s.code == CMD_SET_RANGE_U && s.message == UM_HFMULT)
            p.m_HMult.m_nRangeU = int(s.value);
        if (s.code != CMD_READ_U)
            return;
        if (s.message == UM_SELV && selv)
            p.m_SelV.m_dU = selv(m_dLevel, m_dFreq);
        if (s.message == UM_HFMULT && hfMult)
            p.m_HMult.m_dU = hfMult(m_dLevel, m_dFreq);
        if (s.message == UM_LFMULT && lfMult)
            p.m_LMult.m_dU = lfMult(m_dLevel, m_dFreq);
    }

    MeterResponse selv, hfMult, lfMult;
    double m_dLevel = 0.0, m_dFreq = 0.0;
    std::vector<int> m_selvRanges;  // of each selective voltmeter request
};

}  // namespace pagetest
