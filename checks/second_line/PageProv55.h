// The alarm signalling alone (check 160, dialog 239): the control signal at 1.0 V is taken
// away and the stop-watch times the general alarm on D2, which closes when it operates; then the
// user switches the supply off and, the alarm time and 2 s later (6 s without one), D2 closed
// shows that the alarm operated.
#pragma once

#include "AlarmSignalPage.h"
#include "PointColours.h"

namespace second_line {

class CPageProv55 : public CAlarmSignalPage {
public:
    enum : int { IDD = 239, IDC_GEN_LEVEL = 1029, IDC_NEXT = 1176, kDone = 6 };
    static constexpr double kLevel = 1.0;  // V

    explicit CPageProv55(CHostConnection* host);

    double m_dLevel = 0.0;  // V
    double m_dFreq = 0.0;   // Hz

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnDestroy() override;

private:
    void SendControlSignal();
    // Twice the HF multimeter's measurement time.
    bool WaitMeasureTimes();
    void TakeSignalAway();
    void StoreAlarm();
    void AskForSupplyOff();
    void ReadAlarm();
    void Finish();
    // The cell of the step white on blue.
    void PaintCells();

    CPointColours m_colours;
};

}  // namespace second_line
