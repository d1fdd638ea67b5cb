// The alarm signalling pages' step machine and the steps they share.
#include "AlarmSignalPage.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

// The base and m_nStep take their parts of the rule before it is moved away. Members are
// initialised in the order of declaration, so m_nStep has to stay declared ahead of m_alarmRule.
CAlarmSignalPage::CAlarmSignalPage(plat::UINT templateId, int nCells, int capacity, CAlarmSignalRule rule,
                                   CHostConnection* host)
    : CPageProv(templateId, nCells, rule.page, capacity, host), m_nStep(rule.nIdleStep),
      m_alarmRule(std::move(rule)),
      m_arming(*this, *this, {.onArgument = CStopwatchArmingRule::OnArgument::recordAddress})
{
}

// Judges the inputs as ReadInputs last stored them and does not ask the relays again.
bool CAlarmSignalPage::D2Closed() const
{
    return halvorsk::GetBit(m_dwInputs, 2) != 0;
}

void CAlarmSignalPage::PlaceContact(contact::CContact& contact, plat::UINT placeholder)
{
    CreateContactOverControl(&contact, placeholder);
    contact.SetOnOffContact(contact::CContact::kIdle);
    contact.SetBoType(1);
    contact.SetNumber(0);
    contact.setEnabled(false);
}

void CAlarmSignalPage::ReadInputs()
{
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    m_dwInputs = Records().Inputs();
    if (m_bRunning)
        m_contactAlarm.SetOnOffContact(short(D2Closed()));
}

void CAlarmSignalPage::OnTick()
{
    ReadInputs();
    if (!m_bRunning)
        return;
    // While the stop-watch runs, timer 2 does the work.
    if (m_nStep == kTimingStep || !BeforeStep()) {
        // Reached in step 5 without a call of BeforeStep, or when BeforeStep reports the run
        // stopped. Clearing the mark lets the next tick in.
        m_bBusy = 0;
        return;
    }
    // A step without an entry in the list does nothing, and the page stays in it. A step moves on
    // by setting m_nStep, which takes effect at the next tick.
    if (const auto step = m_steps.find(m_nStep); step != m_steps.end())
        step->second();
    m_bBusy = 0;
}

void CAlarmSignalPage::OnTimer(plat::UINT_PTR id)
{
    if (!m_arming.IsPollTick(id)) {
        CPageProv::OnTimer(id);
        return;
    }
    // A poll is dropped while other work holds m_bBusy. TimedOut shows its boxes from within this
    // handler, so the ticks that arrive meanwhile end here and do not open a second box.
    if (!m_bRunning || m_bBusy || m_nStep != kTimingStep)
        return;
    m_bBusy = 1;
    ReadInputs();
    if (m_bRunning)
        TimeAlarm();
    m_bBusy = 0;
}

bool CAlarmSignalPage::AskToPressStart()
{
    if (plat::AfxMessageBox(IDS_PRESS_START, plat::MB_OKCANCEL) != plat::IDCANCEL)
        return true;
    OnStartStop();
    return false;
}

bool CAlarmSignalPage::AskToSwitchOff()
{
    if (plat::AfxMessageBox(IDS_SWITCH_OFF, plat::MB_OKCANCEL) != plat::IDCANCEL)
        return true;
    OnStartStop();
    return false;
}

void CAlarmSignalPage::MarkSignalGone()
{
    // Has to be called in each run before ArmStopwatch, which passes this time on; the value is
    // kept from one run to the next.
    m_nSignalGoneAt = plat::SystemClock().Now();
}

void CAlarmSignalPage::ArmStopwatch()
{
    CStopwatchRequest request;
    request.nStartMode = 0;
    // Start and stop watch the same input, so the time measured lies between two states of D2.
    // With the default conditions these are 0 for the start and 1 for the stop.
    request.nStopInput = kAlarmInput;
    request.nStartInput = kAlarmInput;
    request.dActionTime = kAlarmTimeout;
    request.nStartCondition = m_alarmRule.nStartCondition;
    request.nStopCondition = m_alarmRule.nStopCondition;
    // The old result goes first, so that AlarmText reports no alarm until Poll has measured one.
    m_dAlarmTime = -1.0;
    m_bAlarmTime = 0;
    if (!m_arming.Arm(request, m_nSignalGoneAt)) {
        OnStartStop();
        return;
    }
    // Set only once the arming has succeeded. From here OnTick only reads the inputs, and OnTimer
    // polls.
    m_nStep = kTimingStep;
}

void CAlarmSignalPage::TimeAlarm()
{
    switch (m_arming.Poll()) {
    case CStopwatchPoll::Result::noStart:
        TimedOut(false);
        break;
    case CStopwatchPoll::Result::noStop:
        TimedOut(true);
        break;
    case CStopwatchPoll::Result::measured:
        m_dAlarmTime = m_arming.Delay();
        m_bAlarmTime = 1;
        // The step is set before the wait: a stop during the wait puts m_nStep back to idle, and
        // setting it afterwards would undo that.
        m_nStep = m_alarmRule.nAfterTiming;
        WaitStillBusy(1.0);
        break;
    case CStopwatchPoll::Result::pending:
        // The running time is shown only after the start contact was seen; 0.35 appears as "0.350
        // c".
        if (m_arming.Started()) {
            Cell(m_alarmRule.nAlarmCell, plat::Format("%0.3f c", m_arming.Delay()));
            UpdateDataGuarded(plat::FALSE);
        }
        break;
    }
}

// The stop-watch is off already.
void CAlarmSignalPage::TimedOut(bool started)
{
    m_dAlarmTime = -1.0;
    m_bAlarmTime = 0;
    const std::string text = plat::LoadString(started ? IDS_NO_STOP : IDS_NO_START);
    // The stop-watch counts inputs from 0 and the text from 1, so input 1 is shown as 2.
    plat::AfxMessageBox(plat::Format(text.c_str(), kAlarmInput + 1), plat::MB_ICONINFORMATION);
    if (plat::AfxMessageBox(IDS_CONTINUE, plat::MB_OKCANCEL) == plat::IDCANCEL) {
        // Written here because a cancelled run never reaches the step that stores the result. On
        // OK that step gets the same text from AlarmText, as m_bAlarmTime is 0.
        Cell(m_alarmRule.nAlarmCell, "Не сработала");
        OnStartStop();
        return;
    }
    m_nStep = m_alarmRule.nAfterTiming;
}

std::string CAlarmSignalPage::AlarmText() const
{
    return m_bAlarmTime ? plat::Format("Сработала за %0.3f c", m_dAlarmTime) : std::string("Не сработала");
}

// The host keeps the stop-watch on after its count until it is switched off: every end of a run
// switches it off, so that nothing is left working when the program closes.
void CAlarmSignalPage::OnStopRun()
{
    m_arming.Abandon();
    m_contactAlarm.SetOnOffContact(contact::CContact::kIdle);
    m_nStep = m_alarmRule.nIdleStep;
}

void CAlarmSignalPage::OnDestroy()
{
    // The page may close while the stop-watch is armed. After a normal stop OnStopRun has already
    // abandoned it.
    if (m_arming.IsArmed())
        m_arming.Abandon();
    CPageProv::OnDestroy();
}
