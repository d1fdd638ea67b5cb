// What the two pages of the channel check share: the selective voltmeter alone, tuned by its
// request record at the voltmeter's range 3, read every other tick of a timer at its metering
// time, each measuring tick after a wait of 0.5 s; its reading in volts and in dBm into 75 Ω
// and the frequency it is tuned to in the live edits 1195 and 1197; its second channel
// switched off with it.
#pragma once

#include "PageProv.h"

#include <string>

class CSelVChannelPage : public CPageProv {
public:
    enum : int { IDC_LEVEL_V = 1195, IDC_FREQ_KHZ = 1197 };
    enum Band : int { wideBand = 0, narrowBand = 3 };  // 3.1 kHz and 25 Hz
    static constexpr int kSelV = 3;  // the voltmeter's element of the measurement-time list

    CSelVChannelPage(plat::UINT templateId, int nCells, CHostConnection* host);

    // The level into 75 Ω of a reading in volts, dBm.
    static double Dbm(double volts);

    double m_dFreq = 0.0;  // Hz
    double m_dReading = 0.0, m_dReadingDbm = 0.0;
    int m_nStep = 0;
    int m_bSkipTick = 0;
    int m_nBadTicks = 0;
    std::string m_strLevelV, m_strFreqKHz;

protected:
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnDestroy() override;
    void OnStopRun() override;

    // The voltmeter switched on at m_dFreq in the band.
    void RequestSelV(Band band);
    // The metering time (ms) of the selective voltmeter, and a wait of it over `divisor`
    // (false when the run stopped meanwhile).
    double SelVTimeMs() { return MeterTimeMs(kSelV); }
    bool MeteringWait(double divisor) { return WaitStillBusy(SelVTimeMs() / divisor); }
    // The end of the start: a settling wait, and the first tick skipped.
    void SettleAfterStart();
    // A tick's opening wait, and every other tick skipped; false when the tick ends here.
    bool MeasuringTick();
    void ShowFrequency();
};
