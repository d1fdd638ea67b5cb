// The point page of a transmitter's output at the levels of its operating supply: the HF
// multimeter reads the current, the voltage and the frequency at every tick (the frequency
// counted on its own voltage range, the voltage read on the set-up's), each read followed by
// its wait of measurement times; the user types the output current the transceiver's own meter
// shows, in the edit of the current point, the only one writable. "Записать" fills the point's
// column with the frequency, both currents, the voltage, the power worked out with the typed
// current (or the measured one when none is typed) and its level in dBm.
#pragma once

#include "PointPage.h"

#include <string>

struct COutputPowerRule {
    plat::UINT nDialog = 0;
    // The family's ids with the page's hint box and voltage label.
    CCheckPageIds ids;
    // One point a supply level, one column of COutputPowerPage::kRows cells a point; the
    // typed edits are the body's.
    CPointPageRule points;
    CMeterSetup meter;
    // The voltage range the frequency is counted on.
    int nFrequencyRange = 0;
    // A typed current below this counts as none.
    double dLeastTypedCurrent = 0.0;
    // The labels of the measured current and frequency.
    int nCurrent = 0;
    int nFrequency = 0;
    // The ranges follow the readings: a tick that moves the current's or the voltage's range
    // (2 s each) ends there, the next one reads on the new ranges; the frequency is counted one
    // voltage range below the voltage's (none below range 2). Ticks without a reading end
    // silently until nNoValueTicks of them came in a row; that one goes on with what it has.
    bool bAutoRange = false;
    int nNoValueTicks = 10;
    // Else the current, the voltage and the frequency are read in one go on the ranges set at
    // the start, with no waits, and shown as they come.
    bool bPlainReads = false;
};

class COutputPowerPage : public CPointPage {
public:
    // The rows of a point's column.
    enum Row : int { frequency, measuredCurrent, typedCurrent, voltage, power, level, kRows };

    COutputPowerPage(COutputPowerRule rule, CHostConnection* host);

    // "Записать" records the point's frequency, current, voltage and the power from the last
    // reading; the value handed over is not used.
    void Record(int point, double value) override;

    double m_dVoltage = 0.0;
    double m_dCurrent = 0.0;
    double m_dMeasFreq = 0.0;
    std::string m_strCurrent;
    std::string m_strFrequency;

protected:
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnRead() override;
    void SetCurrentPoint(int point) override;
    void OnPointChanged() override { m_nNoValue = 0; }

private:
    // The current's and the voltage's requests, each followed by two measurement times.
    void RequestCurrentAndVoltage();
    // The fixed ranges' reading: the current and the voltage, the frequency on its own range.
    void ReadOnFixedRanges();
    // The three readings in one go; see COutputPowerRule::bPlainReads.
    void ReadPlainly();
    // The reading that moves the ranges after it; see COutputPowerRule::bAutoRange.
    void ReadAutoRanging();
    // Whether a tick without a reading ends here.
    bool EndsWithoutValue();
    // The frequency counted one range below the voltage's and the current taken; false when a
    // stop came meanwhile.
    bool CountFrequencyBelow(int voltageRange);
    // The rule's points with each point's typed-current edit.
    static CPointPageRule WithTypedEdits(const COutputPowerRule& rule);
    // Waits `times` measurement times of the meter; false when a stop came meanwhile.
    bool WaitMeasureTimes(double times);
    // The current the power is worked out with: the typed one from the rule's least on, else
    // the measured one as recorded; negative for none.
    double PowerCurrent(int base) const;

    const COutputPowerRule m_powerRule;
    // Ticks without a reading in a row (the auto-ranging tick).
    int m_nNoValue = 0;
};
