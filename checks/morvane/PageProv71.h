// The transmitter's output power and frequency into its equivalent load (dialog 172), at the
// three levels of the operating supply: the HF multimeter reads the voltage, the current and
// the frequency continuously; the user types the output current the transceiver's own meter
// shows, and "Записать" fills the point's column with the frequency, both currents, the
// voltage, the power (the typed current, or the measured one when none is typed) and its level
// in dBm.
#pragma once

#include "PointPage.h"

namespace morvane {

class CPageProv71 : public CPointPage {
public:
    enum : int {
        IDD = 172,
        IDC_ROW = 1040,     // 1040..1045
        IDC_COLUMN = 1046,  // 1046..1048, the supply levels
        IDC_HINT = 1064,
        IDC_CURRENT = 1110,
        IDC_FREQUENCY = 1111,
        IDC_MEASURED = 1112,
    };
    static constexpr int kRows = 6;
    // The typed current of point n is cell 6 (n - 1) + 2, edit 6n + 994.
    static constexpr int kTypedRow = 2;

    explicit CPageProv71(CHostConnection* host);

    // "Записать" records the point's frequency, current, voltage and the power from the last
    // reading; the value handed over is not used.
    void Record(int point, double value) override;

    double m_dVoltage = 0.0;
    double m_dCurrent = 0.0;
    double m_dMeasFreq = 0.0;
    std::string m_strCurrent;
    std::string m_strFrequency;

protected:
    // The page on the HF cable: its own dialog and hint box.
    CPageProv71(plat::UINT templateId, const char* title, int hintId, CHostConnection* host);

    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnRead() override;
    void SetCurrentPoint(int point) override;
    std::vector<int> CaptionLabels(int point) const override;

private:
    // Waits `times` measurement times of the HF multimeter; false when a stop came meanwhile.
    bool WaitMeasureTimes(double times);
    // The current the power is worked out with: the typed one from 0.0001 A on, else the
    // measured one as recorded; negative for none.
    double PowerCurrent(int base) const;

    const char* m_szTitle;
    int m_nHint;
};

}  // namespace morvane
