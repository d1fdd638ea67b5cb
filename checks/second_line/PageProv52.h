// The warning and alarm signalling (check 157, dialog 236): the control signal at the carrier's
// offset is raised from the start level in 0.1 V steps until the warning contact D1 closes,
// then lowered in 0.01 V steps until it opens: the selective voltmeter's reading there is the
// warning level. At 1.5 times that level the control signal is taken away and the stop-watch
// times the general alarm on D2; then the user switches the supply off and the page watches
// D2 on the system clock for 10 s.
#pragma once

#include "AlarmSignalPage.h"

namespace second_line {

class CPageProv52 : public CAlarmSignalPage {
public:
    enum : int {
        IDD = 236,
        IDC_SELV = 1029,
        IDC_GEN_LEVEL = 1031,
        IDC_GEN_FREQ = 1032,
        IDC_START_LEVEL = 1033,
        IDC_WARNING = 1130,
        IDC_NEXT = 1176,
        IDS_WARNING_AT_MAX = 32876,
        IDS_NO_WARNING_AT_ZERO = 32877,
        IDS_NO_ALARM_AT_SWITCH_OFF = 32878,
        kIdle = 100,
    };
    static constexpr double kSupplyTimeout = 10.0;  // s

    explicit CPageProv52(CHostConnection* host);

    contact::CContact m_contactWarning;
    double m_dStartLevel = 0.5;  // V
    int m_nCarrier = 0;          // Hz
    int m_nSide = 0;             // +1 the lower band edge, -1 the upper, 0 neither
    int m_nCtrlOffset = 0;       // Hz
    double m_dFreq = 0.0;        // Hz
    double m_dLevel = 0.0;       // V
    double m_dReading = 0.0;     // V
    double m_dRestoreLevel = 0.0;  // V

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    bool BeforeStep() override;

private:
    bool D1Closed() const;
    double MaxLevel() const;
    // The level shown and sent to the HF generator.
    void ApplyLevel();
    bool StepLevel(double delta);
    void WaitForRunning();
    void Climb();
    void Descend();
    void StoreWarning();
    void TakeSignalAway();
    void StoreAlarm();
    void AskForSupplyOff();
    void WatchSupplyOff();

    int64_t m_nSupplyMark = 0;  // system ms when the supply went off
};

}  // namespace second_line
