// A check page's view of the host's shared records: the readings it takes from the instrument
// state (a negative voltage is no reading) and the requests it writes before switching the
// selective voltmeter or the stop-watch on.
#pragma once

#include "platform/window.h"

#include <cstdint>

class CHostConnection;

// The stop-watch request of a page; the fields a page does not choose keep the values every
// page writes.
struct CStopwatchRequest {
    int nStartMode = 0;  // 0 by an input, 1 by a relay output, 2 by the HF generator
    int nStopInput = 0;  // 0 D1, 1 D2
    int nStartInput = 0;  // the start input (mode 0) or relay (mode 1)
    double dActionTime = 0.0;  // s
    int nStartCondition = 0;
    int nStopCondition = 0;
    double dGenFrequency = 50.0;  // mode 2 only, Hz
    double dGenFrequency2 = 100000.0;
    double dGenLevel = 10.0;  // V
};

class CPageRecords {
public:
    explicit CPageRecords(CHostConnection& host) : m_host(host) {}

    // The measurement-time code of a meter: element `meter` of the set-up's list (2 the HF
    // multimeter, 3 the selective voltmeter).
    long MeasureTimeCode(int meter) const;

    // The voltage range index of a meter (UM_HFMULT, UM_LFMULT or UM_SELV); 0 for another.
    int MeterRange(unsigned meter) const;
    // The current range index of a multimeter (UM_HFMULT or UM_LFMULT); 0 for another.
    int MeterCurrentRange(unsigned meter) const;
    double HfVoltage() const;
    double HfCurrent() const;
    // The frequency of the HF multimeter's voltage channel, Hz.
    double HfFrequency() const;
    double LfVoltage() const;
    double LfCurrent() const;
    // The frequency of the LF multimeter's voltage channel, Hz.
    double LfFrequency() const;
    // The binary input bits, Dn at bit n counted from 1.
    uint32_t Inputs() const;
    double SelVLevel() const;
    // The selective voltmeter's second channel as CMD_POLL took it.
    double SelVPoll() const;
    // Nonzero once the stop-watch's process has started, and its count when it stopped.
    int StopwatchStarted() const;
    int StopwatchCount() const;
    double TimerClockFrequency() const;
    // 1 on the instrument model with the wide HF band, whose pictures follow the others'.
    int NewHfModel() const;

    // The selective voltmeter's request: range, band (0 the widest), tuning in Hz and its
    // measurement-time code. The record written is what UM_SELV CMD_ON carries.
    const void* RequestSelV(int range, int band, double hertz, long measureTimeCode);
    const void* RequestStopwatch(const CStopwatchRequest& request);

    // The host's main window (0 before the host was found).
    plat::HWND HostWindow() const;

private:
    CHostConnection& m_host;
};
