// What the host's main frame offers the plug-ins that run inside the host: the link and mode
// flags, the readings the meter handlers write, the timers and the calibration plug-ins' request
// to undo their coefficients.
#pragma once

#include <string>

class CMainFrameBase {
public:
    virtual ~CMainFrameBase() = default;

    int m_bLinkOn = 0;              // the link is open and the instrument answered the probe
    int m_bRemoteMode = 0;          // a plug-in holds the kernel through the control window
    int m_nComPort = -99;           // COM port of the link, -1 for USB, -99 before the first try
    int m_nInstrumentNumber = -999; // from the passport; -999 while none was read
    unsigned char m_bTitleDirty = 1;
    unsigned char m_bAutoRangeHfU = 0;
    unsigned char m_bAutoRangeHfI = 0;
    unsigned char m_bAutoRangeLfU = 0;
    unsigned char m_bAutoRangeLfI = 0;
    unsigned char m_bAutoRangeSelV = 0;
    int m_bScanEnabled = 1;         // the frame timer scans only while it is set

    // Readings of the meters (V, A, Hz); -9999.0 is no valid reading.
    double m_dLfU = -9999.0;
    double m_dLfI = -9999.0;
    double m_dLfFU = -9999.0;
    double m_dLfFI = -9999.0;
    double m_dHfU = -9999.0;
    double m_dHfI = -9999.0;
    double m_dHfFU = -9999.0;
    double m_dHfFI = -9999.0;
    double m_dSelVLevel = -9999.0;
    double m_dSelVPoll = -9999.0;
    double m_dSelVBandwidth = 1740.0;  // Hz, of the selective voltmeter's band

    // Timer identifiers, 0 until set: scan (101), DC ramp (102), LF ramp (103), stop-watch (104).
    unsigned m_nScanTimer = 0;
    unsigned m_nDcRampTimer = 0;
    unsigned m_nLfRampTimer = 0;
    unsigned m_nStopwatchTimer = 0;

    std::string m_strCalibratorReply;
    int m_bRestoreCoefficients = 0;
};
