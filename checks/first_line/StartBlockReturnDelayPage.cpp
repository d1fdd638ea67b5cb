// A start input block's return delay: the level on the block, the transmitter's start checked
// on D1, the stop-watch armed on the relay output and D1, and polled on every tick.
#include "StartBlockReturnDelayPage.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

// Measures a delay in phases, one step per OnTick. AfterStartWait enters checkStart, the expected
// D1 state leads on to arm, and arming leads on to poll, which repeats until there is a result or
// a time-out. The phase methods share m_phase, the start time in m_nActionFrom and the
// stop-watch's state in m_arming. A finished delay goes into cell 0, and OnStopRun puts the phase
// back to stopped.
CStartBlockReturnDelayPage::CStartBlockReturnDelayPage(CStartBlockReturnDelayRule rule, CHostConnection* host)
    : CFirstLinePage(rule.nDialog, 1, rule.page, 50, host),
      m_dActionTime(rule.dActionTime),
      m_delay(std::move(rule)),
      m_arming(*this, *this, m_delay.arming)
{
    // Taken from m_delay because the constructor's own `rule` has been moved from by now.
    setWindowTitle(QString::fromUtf8(m_delay.title));
}

void CStartBlockReturnDelayPage::BuildTemplate() { plat::BuildDialogTemplate(*this, m_delay.dialog); }

void CStartBlockReturnDelayPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, m_delay.nActionTime, m_dActionTime);
}

void CStartBlockReturnDelayPage::OnFirstActivation()
{
    ShowModelPicture(plat::UINT(m_delay.nPicture), m_delay.nFirstBitmap, m_delay.nNewerBitmap);
    CreateContactOverControl(&m_contactD1, plat::UINT(m_delay.d1.nPlaceholder));
    DressContact(m_contactD1, m_delay.d1);
}

void CStartBlockReturnDelayPage::SwitchOnInstruments()
{
    // The relays and their outputs come on before the source gets its level; SwitchOffInstruments
    // takes the source away before the relays.
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_ON, 0);
    SendMessageToFrame(UM_DCSOURCE, CMD_ON, int(Records().MeasureTimeCode(m_delay.nSourceMeter)));
    SendMessageToFrame(UM_DCSOURCE, CMD_SET_LEVEL_DC, Volts{m_delay.dStartLevel});
    WaitStillBusy(m_delay.dSettle);
}

void CStartBlockReturnDelayPage::AfterStartWait()
{
    // The action time counts from here: the waits of the later phases are part of it.
    m_nActionFrom = plat::SystemClock().Now();
    m_phase = Phase::checkStart;
    // A run that ends without a measurement must not leave an earlier delay in the cell.
    m_strCell[0].clear();
}

void CStartBlockReturnDelayPage::OnStopRun()
{
    m_contactD1.SetOnOffContact(m_delay.d1.nRestState);
    // A tick that still arrives after this falls into the stopped case and starts no further step.
    m_phase = Phase::stopped;
    SwitchOffInstruments();
}

// Called from OnStopRun and again from OnDestroy whatever the phase is, so it has to cope with
// instruments that are already off.
void CStartBlockReturnDelayPage::SwitchOffInstruments()
{
    SendMessageToFrame(UM_STOPWATCH, CMD_OFF, CMD_OFF);
    SendMessageToFrame(UM_DCSOURCE, CMD_OFF, CMD_OFF);
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, 0);
    SendMessageToFrame(UM_RELAYS, CMD_OFF, 0);
}

void CStartBlockReturnDelayPage::OnTick()
{
    switch (m_phase) {
    case Phase::checkStart:
        CheckTransmitterStarted();
        break;
    case Phase::arm:
        ArmStopwatch();
        break;
    case Phase::poll:
        PollStopwatch();
        break;
    case Phase::stopped:
        break;
    }
    // Reached after each phase, also when its method returned early, because those returns lead
    // only back to the switch.
    m_bBusy = 0;
}

void CStartBlockReturnDelayPage::CheckTransmitterStarted()
{
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    // When the wait fails, the phase stays as it is and the inputs are not evaluated.
    if (!WaitStillBusy(m_delay.dInputsWait))
        return;
    m_dwInputs = Records().Inputs();
    const int d1 = halvorsk::GetBit(m_dwInputs, 1);
    m_contactD1.SetOnOffContact(short(d1));
    if (d1 != m_delay.nRunningState) {
        ShowMessage(m_delay.notStarted);
        OnStartStop();
        return;
    }
    m_phase = Phase::arm;
}

void CStartBlockReturnDelayPage::ArmStopwatch()
{
    if (!WaitStillBusy(m_delay.dArmWait))
        return;
    // The rule is const, so a copy takes the values that belong to this page: the action time from
    // its edit and the start level.
    CStopwatchRequest request = m_delay.request;
    request.dActionTime = m_dActionTime;
    request.dGenLevel = m_delay.dStartLevel;
    // With the default waits of 0.2 s and 1.0 s, about 1.2 s of the 60 s action time are already
    // used up here.
    m_arming.Arm(request, m_nActionFrom);
    m_phase = Phase::poll;
}

void CStartBlockReturnDelayPage::PollStopwatch()
{
    // A time-out has switched the stop-watch off.
    const CStopwatchPoll::Result result = m_arming.Poll();
    if (result == CStopwatchPoll::Result::noStart || result == CStopwatchPoll::Result::noStop) {
        // The message box blocks until it is answered, so the run is ended first.
        OnStartStop();
        plat::AfxMessageBox(
            plat::Format(plat::LoadString(result == CStopwatchPoll::Result::noStart ? m_delay.nNoStart : m_delay.nNoStop).c_str(), 1),
            plat::MB_ICONINFORMATION);
        return;
    }
    if (result == CStopwatchPoll::Result::measured) {
        // Seconds become milliseconds: 0.01234 is stored as "12.34000".
        m_strCell[0] = plat::Format("%0.5f", m_arming.Delay() * 1000.0);
        OnStartStop();
        return;
    }
    // No result yet, so the phase stays at poll and the running value is shown in seconds, 0.25 as
    // "0.250".
    m_strMeasured = plat::Format("%0.3f", m_arming.Delay());
    UpdateDataGuarded(plat::FALSE);
}

void CStartBlockReturnDelayPage::SetCurrentPoint(int)
{
    m_contactD1.setEnabled(!m_bRunning);
    // Never shown: the tick records the result.
    EnableDlgItem(m_rule.ids.nRecord, m_bRunning != 0);
}

void CStartBlockReturnDelayPage::OnDestroy()
{
    SwitchOffInstruments();
    CFirstLinePage::OnDestroy();
}
