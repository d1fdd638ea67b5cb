// A start input block's return delay: the DC source's level on the block starts the
// transmitter; once D1 shows it running, the stop-watch is armed to start on the relay output
// and stop when D1 changes, and the delay is stored in milliseconds in cell 0. The program's
// rule gives the dialog, its ids, the level, the waits, the stop-watch's request and the texts.
#pragma once

#include "ContactIndicatorRule.h"
#include "FirstLinePage.h"
#include "PageRecords.h"
#include "StopwatchArming.h"
#include "platform/dialogtemplate.h"

#include <cstdint>

struct CStartBlockReturnDelayRule {
    plat::UINT nDialog = 0;
    const char* title = "";
    plat::DialogTemplate dialog;
    // The skeleton's part: ids, timer, instruments, the set-up controls.
    CFirstLinePageRule page;
    double dStartLevel = 15.0;  // V on the block
    // The meter whose measurement time the DC source is switched on with.
    int nSourceMeter = 1;
    double dSettle = 1.0;      // s after switching on
    double dArmWait = 1.0;     // s before arming
    double dInputsWait = 0.2;  // s for the inputs' reading
    CContactIndicatorRule d1;
    // D1 while the transmitter runs, and what the page says when it does not.
    int nRunningState = 0;
    const char* notStarted = "";
    // The action time's edit and its value at first.
    int nActionTime = 0;
    double dActionTime = 60.0;  // s
    // The stop-watch: how it is armed, the request (its action time and level from the page),
    // the strings of a process that never started and never stopped.
    CStopwatchArmingRule arming;
    CStopwatchRequest request;
    unsigned nNoStart = 0;
    unsigned nNoStop = 0;
    // The picture static and its first bitmap (+ the instrument's model), or the newer
    // model's own bitmap when not 0.
    int nPicture = 0;
    unsigned nFirstBitmap = 0;
    unsigned nNewerBitmap = 0;
};

class CStartBlockReturnDelayPage : public CFirstLinePage {
public:
    // Where a run is: the transmitter's start checked, the stop-watch armed, the stop-watch polled.
    enum class Phase { stopped, checkStart, arm, poll };

    CStartBlockReturnDelayPage(CStartBlockReturnDelayRule rule, CHostConnection* host);

    double m_dActionTime;  // s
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

    const CStartBlockReturnDelayRule m_delay;
    CStopwatchArming m_arming;
    int64_t m_nActionFrom = 0;  // the system clock's ms at which the action time counts
};
