// CPageProv113: the prompt, the stop-watch and the duration of each ticked command.
#include "PageProv113.h"

#include "CommandDialogs.h"
#include "FentraspPageRule.h"
#include "PageRecords.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace fentrasp {

namespace {

constexpr CCommandSource::Wording kPage113Wording{1207, 1206, 1205, 1206};
constexpr double kTimeout = 5.0;   // s from the relay's closing
constexpr int kContactCloses = 1;  // the stop-watch's start: the УПР contact closes
constexpr int kContactOpens = 0;   // its stop: the contact opens again

CCheckPageRule Page113PageRule()
{
    CCheckPageRule rule = FentraspPageRule();
    // The stop-watch is polled on every tick, as fast as the timer comes.
    rule.timer = CPageTimerRule::Fixed(1);
    rule.dStartWaitTimes = 2.0;
    rule.nStartWaitMeter = kLfMeter;
    rule.closingInstruments = {UM_DCSOURCE, UM_LFGEN, UM_STOPWATCH, UM_RELAYS};
    return rule;
}

}  // namespace

CPageProv113::CPageProv113(CHostConnection* host)
    : CCommandSignalPage(IDD, kCells, {kCommands, kPage113Wording}, Page113PageRule(), host),
      m_arming(*this, *this, {.bPollTimer = false, .onArgument = CStopwatchArmingRule::OnArgument::recordAddress})
{
    setWindowTitle(QString::fromStdString(plat::LoadString(141)));
}

void CPageProv113::BuildTemplate() { plat::BuildDialogTemplate(*this, CommandDialog113()); }

int CPageProv113::NextSelected(int index) const
{
    for (int command = std::max(1, index); command <= kCommands; ++command)
        if (IsTicked(command - 1))
            return command;
    return kNone;
}

void CPageProv113::SwitchOnInstruments() { SwitchOnSource(int(Records().MeasureTimeCode(kLfMeter))); }

void CPageProv113::OnStopRun()
{
    m_arming.KillPollTimer();
    CCommandSignalPage::OnStopRun();
    SendMessageToFrame(UM_STOPWATCH, CMD_OFF, CMD_OFF);
}

void CPageProv113::ShowStep()
{
    const bool current = m_nIndex != kIdle && m_nIndex <= kCommands;
    m_painter.Paint(*this, m_rule.ids.nFirstCell, kCommands, {}, current ? m_nIndex - 1 : -1, {});
}

// The source to 0, the operator's prompt for the УПР relay with the source at its command
// level, the stop-watch armed and relay 0 on.
void CPageProv113::PromptTick()
{
    m_dOutLevel = 0.0;
    Apply();
    if (!WaitStillBusy(SettleSeconds(1.5)))
        return;
    const std::string prompt = plat::Format(plat::LoadString(1203).c_str(), m_nIndex);
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, 0);
    m_contact.SetOnOffContact(1);
    m_dOutLevel = m_source.IsGenerator() ? 4.5 : 150.0;
    Apply();
    if (!WaitStillBusy(SettleSeconds(5.0)))
        return;
    plat::AfxMessageBox(prompt.c_str());
    if (!m_bRunning)
        return;  // stopped while the box showed: nothing is switched on again
    CStopwatchRequest request;
    request.dActionTime = kTimeout;
    request.nStartCondition = kContactCloses;
    request.nStopCondition = kContactOpens;
    m_arming.Arm(request);
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_ON, 0);
    if (!WaitStillBusy(MeterMs() / 1000.0))
        return;
    m_contact.SetOnOffContact(0);
    m_bPrompt = false;
    MeasureTick();
}

// One poll of the stop-watch.
void CPageProv113::MeasureTick()
{
    switch (m_arming.Poll()) {
    case CStopwatchPoll::Result::measured:
        RecordDuration(plat::Format("%0.0f", m_arming.Delay() * 1000.0));
        return;
    case CStopwatchPoll::Result::pending:
        m_bBusy = 0;
        return;
    default:  // no result within the waiting time: the arming has switched the stop-watch off
        RecordDuration("----");
        return;
    }
}

void CPageProv113::RecordDuration(const std::string& text)
{
    m_strCell[size_t(m_nIndex - 1)] = text;
    UpdateDataGuarded(plat::FALSE);
    ++m_nIndex;
    m_bPrompt = true;
    ShowStep();
    m_bBusy = 0;
}

}  // namespace fentrasp
