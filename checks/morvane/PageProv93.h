// The start input block's return delay (check 139, dialog 216): 15 V from the DC source start
// the transmitter through the start input block; once D1 shows it running, the stop-watch is
// armed to start on relay 0 and stop when D1 changes, and the delay is stored in milliseconds.
#pragma once

#include "Contact.h"
#include "FirstLinePage.h"
#include "StopwatchArming.h"

#include <cstdint>

namespace morvane {

class CPageProv93 : public CFirstLinePage {
public:
    enum : int {
        IDD = 216,
        IDC_D1 = 1034,
        IDC_ACTION_TIME = 1074,
        IDC_PICTURE = 1135,
        IDB_CIRCUIT = 274,  // + tagSetup.m_bNewHF25
        IDS_NO_START = 1036,
        IDS_NO_STOP = 1037,
        kD1Number = 17,
    };
    // Where a run is: the transmitter's start checked, the stop-watch armed, the stop-watch polled.
    enum class Phase { stopped, checkStart, arm, poll };

    explicit CPageProv93(CHostConnection* host);

    double m_dActionTime = 60.0;  // s
    Phase m_phase = Phase::stopped;
    uint32_t m_dwInputs = 0;
    contact::CContact m_contactD1;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;
    void SetCurrentPoint(int point) override;
    void OnDestroy() override;

private:
    void CheckTransmitterStarted();
    void ArmStopwatch();
    void PollStopwatch();
    void SwitchOffInstruments();

    CStopwatchArming m_arming;
    int64_t m_nActionFrom = 0;  // the system clock's ms at which the action time counts
};

}  // namespace morvane
