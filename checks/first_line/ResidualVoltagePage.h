// A transmitter's residual voltage: with the post stopped, the selective voltmeter tuned to the
// transmitting frequency (from the protocol's header, retuned whenever its edit is left) is read
// on every tick and its range follows the reading; "Записать" comes on once the reading has
// settled for the rule's count of ticks and goes off at the first reading that is not, and it
// stores the reading in millivolts. No reading is taken while the frequency is being typed.
#pragma once

#include "FirstLinePage.h"
#include "platform/dialogtemplate.h"

struct CResidualVoltageRule {
    plat::UINT nDialog = 0;
    const char* title = "";
    plat::DialogTemplate dialog;
    // The skeleton's part: ids, timer, the instruments.
    CFirstLinePageRule page;
    // The frequency's edit (Hz) and the box whose caption a stopped page empties.
    int nFrequency = 0;
    int nPointBox = 0;
    // The voltmeter's request: its range, band and the set-up's measurement time.
    int nRange = 1;
    int nBand = 0;
    int nMeter = 3;
    // The reading shown (in millivolts, or in volts when dShownScale is 1) and the millivolts
    // recorded.
    double dShownScale = 1000.0;
    const char* shownFormat = "%0.0f";
    const char* recordFormat = "%0.0f";
    // "Записать" comes on at the settled tick after nSettledTicks settled ones in a row; a
    // reading is settled within the larger of dSettleFraction of it and dSettleLeast (V) of
    // the one before.
    int nSettledTicks = 6;
    double dSettleFraction = 0.05;
    double dSettleLeast = 0.0025;
    // The range's settling, and the reading's after it, s.
    double dRangeSettle = 2.0;
    // Whether the range follows the reading, and whether "Записать" waits for it to settle
    // (else any reading turns it on).
    bool bAutoRange = true;
    bool bSettle = true;
};

class CResidualVoltagePage : public CFirstLinePage {
public:
    CResidualVoltagePage(CResidualVoltageRule rule, CHostConnection* host);

    void OnSetFocusFrequency();
    void OnKillFocusFrequency() override;

    double m_dFreq = 0.0;  // Hz
    int m_bEditing = 0;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void OnFirstActivation() override;
    void ResetResults() override {}
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;
    void Record(int point, double volts) override;
    void SetCurrentPoint(int point) override;
    void OnDestroy() override;

private:
    void SwitchOffInstruments();
    // The settling count moved on by the reading; "Записать" on or off by it.
    void CountSettling();
    void ForgetLastReading();

    const CResidualVoltageRule m_residual;
    double m_dLastValue = kNoLastValue;
    int m_nStableCount = 0;
    static constexpr double kNoLastValue = -999.0;
};
