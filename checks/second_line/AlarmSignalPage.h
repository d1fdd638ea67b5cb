// The step machine of the receiver's alarm signalling pages (checks 157 and 160): each tick
// reads the binary inputs and runs the page's current step from the list the page gives; the
// steps both pages share live here: the "Пуск" prompt, the general alarm timed by the
// stop-watch on D2 (armed with the page's contact states, polled on timer 2, bounded by 15.1 s
// of system time) and the supply switched off. Each page passes which state of D2 is the
// operated alarm, the cell that keeps the alarm time and the step after the timing.
#pragma once

#include "Contact.h"
#include "PageProv.h"
#include "StopwatchArming.h"

#include <functional>
#include <map>
#include <string>

struct CAlarmSignalRule {
    CPageProvRule page;
    // D2 closed when the general alarm has operated (else when the receiver runs without it).
    bool bAlarmClosed = false;
    // The stop-watch's start and stop contact states on D2.
    int nStartCondition = 0;
    int nStopCondition = 1;
    int nAlarmCell = 0;
    int nIdleStep = 0;
    int nAfterTiming = 0;  // the step that stores the alarm time
};

class CAlarmSignalPage : public CPageProv {
public:
    enum : int {
        IDC_ALARM = 1131,  // the placeholder of the D2 indicator
        IDS_NO_START = 1132,
        IDS_NO_STOP = 1133,
        IDS_PRESS_START = 32866,
        IDS_SWITCH_OFF = 32868,
        IDS_CONTINUE = 32875,
        kTimingStep = 5,
        kAlarmInput = 1,  // D2 for the stop-watch
    };
    static constexpr double kAlarmTimeout = 15.1;  // s

    using Step = std::function<void()>;

    // For the tests.
    int m_nStep;
    double m_dAlarmTime = -1.0;  // s; -1 while none
    int m_bAlarmTime = 0;
    uint32_t m_dwInputs = 0;
    contact::CContact m_contactAlarm;
    // The stop-watch polled on timer 2.
    bool IsTiming() const { return m_arming.IsArmed(); }

protected:
    CAlarmSignalPage(plat::UINT templateId, int nCells, int capacity, CAlarmSignalRule rule, CHostConnection* host);

    void SetSteps(std::map<int, Step> steps) { m_steps = std::move(steps); }
    // What a page does in every tick between the inputs and its step; false when the run was
    // stopped meanwhile.
    virtual bool BeforeStep() { return true; }

    void OnTimer(plat::UINT_PTR id) override;
    void OnTick() override;
    void OnStopRun() override;
    void OnDestroy() override;

    bool D2Closed() const;
    bool AlarmOperated() const { return D2Closed() == m_alarmRule.bAlarmClosed; }
    // The contact indicator laid over its placeholder, idle and disabled.
    void PlaceContact(contact::CContact& contact, plat::UINT placeholder);
    // "Нажмите "Пуск"" with OK and Cancel; false, with the run stopped, on Cancel.
    bool AskToPressStart();
    // "Выключите ROR-O ..." with OK and Cancel; false, with the run stopped, on Cancel.
    bool AskToSwitchOff();
    // The time-out counts from the moment the control signal went.
    void MarkSignalGone();
    // The stop-watch armed on D2 with the page's contact states and switched on; timer 2 polls it.
    void ArmStopwatch();
    // "Сработала за %0.3f c", or "Не сработала" without an alarm time.
    std::string AlarmText() const;
    void Cell(int index, const std::string& text) { m_strCell[size_t(index)] = text; }

    CAlarmSignalRule m_alarmRule;

private:
    void ReadInputs();
    void TimeAlarm();
    void TimedOut(bool started);

    std::map<int, Step> m_steps;
    CStopwatchArming m_arming;
    int64_t m_nSignalGoneAt = 0;  // system ms
};
