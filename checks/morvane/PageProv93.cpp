// The start input block's return delay: 15 V on the block, the transmitter's start checked on
// D1, the stop-watch armed on relay 0 and D1, and polled on every millisecond tick.
#include "PageProv93.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/clock.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace morvane {

namespace {

constexpr int kDcMeter = 1;          // the DC source's measurement time
constexpr double kStartLevel = 15.0;  // V on the start input block
constexpr double kSettle = 1.0;       // s after switching on and before arming
constexpr double kInputsWait = 0.2;   // s
constexpr short kUnlit = 3;           // the D1 indicator while stopped

CFirstLinePageRule Rule()
{
    CFirstLinePageRule rule;
    rule.timer = CPageTimerRule::Fixed(1);
    rule.dStartWaitTimes = 0.0;
    rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.setupControls = {CPageProv93::IDC_ACTION_TIME};
    rule.extraInstruments = {UM_RELAYS, UM_DCSOURCE, UM_STOPWATCH};
    return rule;
}

// Polled on the page's own tick; the switch-on carries 0.
constexpr CStopwatchArmingRule kArming{.bPollTimer = false, .onArgument = CStopwatchArmingRule::OnArgument::zero};

}  // namespace

CPageProv93::CPageProv93(CHostConnection* host) : CFirstLinePage(IDD, 1, Rule(), 50, host), m_arming(*this, *this, kArming)
{
    setWindowTitle(QStringLiteral("Проверка задержки БИ ПУСКА на возврат"));
}

void CPageProv93::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT hidden = plat::WS_HIDDEN | plat::WS_DISABLED;
    plat::BuildDialogTemplate(*this, {342, 306, {
        {DialogControl::group, 991, {4, 4, 334, 298}},
        {DialogControl::custom, IDC_PICTURE, {14, 148, 316, 124}, "", nullptr, 0, NewPictureStatic},
        {DialogControl::label, plat::IDC_STATIC, {22, 22, 12, 8}, "D1"},
        {DialogControl::label, IDC_D1, {36, 18, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {22, 44, 80, 8}, "Время воздействия"},
        {DialogControl::custom, IDC_ACTION_TIME, {104, 42, 50, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, plat::IDC_STATIC, {158, 44, 10, 8}, "с"},
        {DialogControl::label, plat::IDC_STATIC, {14, 108, 140, 8}, "Измерено миллисекундомером"},
        {DialogControl::label, 1112, {156, 108, 50, 8}},
        {DialogControl::label, plat::IDC_STATIC, {208, 108, 10, 8}, "с"},
        {DialogControl::label, plat::IDC_STATIC, {14, 128, 140, 8}, "задержка БИ пуска"},
        {DialogControl::custom, 998, {156, 126, 60, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, plat::IDC_STATIC, {220, 128, 14, 8}, "мс"},
        {DialogControl::button, 1059, {14, 280, 50, 14}, "Старт"},
        {DialogControl::button, 1058, {70, 280, 50, 14}, "Записать", nullptr, hidden},
        {DialogControl::label, 1060, {72, 283, 12, 8}, "|"},
    }});
}

void CPageProv93::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_ACTION_TIME, m_dActionTime);
}

void CPageProv93::OnFirstActivation()
{
    ShowModelPicture(IDC_PICTURE, IDB_CIRCUIT);
    CreateContactOverControl(&m_contactD1, IDC_D1);
    m_contactD1.SetOnOffContact(kUnlit);
    m_contactD1.SetBoType(0);
    m_contactD1.SetNumber(kD1Number);
}

void CPageProv93::SwitchOnInstruments()
{
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_ON, 0);
    SendMessageToFrame(UM_DCSOURCE, CMD_ON, int(Records().MeasureTimeCode(kDcMeter)));
    SendMessageToFrame(UM_DCSOURCE, CMD_SET_LEVEL_DC, Volts{kStartLevel});
    WaitStillBusy(kSettle);
}

void CPageProv93::AfterStartWait()
{
    // The action time counts from here: the waits of the later phases are part of it.
    m_nActionFrom = plat::SystemClock().Now();
    m_phase = Phase::checkStart;
    m_strCell[0].clear();
}

void CPageProv93::OnStopRun()
{
    m_contactD1.SetOnOffContact(kUnlit);
    m_phase = Phase::stopped;
    SwitchOffInstruments();
}

void CPageProv93::SwitchOffInstruments()
{
    SendMessageToFrame(UM_STOPWATCH, CMD_OFF, CMD_OFF);
    SendMessageToFrame(UM_DCSOURCE, CMD_OFF, CMD_OFF);
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, 0);
    SendMessageToFrame(UM_RELAYS, CMD_OFF, 0);
}

void CPageProv93::OnTick()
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
    m_bBusy = 0;
}

void CPageProv93::CheckTransmitterStarted()
{
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!WaitStillBusy(kInputsWait))
        return;
    m_dwInputs = Records().Inputs();
    m_contactD1.SetOnOffContact(short(halvorsk::GetBit(m_dwInputs, 1)));
    if (halvorsk::GetBit(m_dwInputs, 1)) {
        ShowMessage("Передатчик не запустился");
        OnStartStop();
        return;
    }
    m_phase = Phase::arm;
}

void CPageProv93::ArmStopwatch()
{
    if (!WaitStillBusy(kSettle))
        return;
    CStopwatchRequest request;
    request.nStartMode = 1;
    request.dActionTime = m_dActionTime;
    request.dGenLevel = kStartLevel;
    m_arming.Arm(request, m_nActionFrom);
    m_phase = Phase::poll;
}

void CPageProv93::PollStopwatch()
{
    // A time-out has switched the stop-watch off.
    const CStopwatchPoll::Result result = m_arming.Poll();
    if (result == CStopwatchPoll::Result::noStart || result == CStopwatchPoll::Result::noStop) {
        OnStartStop();
        plat::AfxMessageBox(
            plat::Format(plat::LoadString(result == CStopwatchPoll::Result::noStart ? IDS_NO_START : IDS_NO_STOP).c_str(), 1),
            plat::MB_ICONINFORMATION);
        return;
    }
    if (result == CStopwatchPoll::Result::measured) {
        m_strCell[0] = plat::Format("%0.5f", m_arming.Delay() * 1000.0);
        OnStartStop();
        return;
    }
    m_strMeasured = plat::Format("%0.3f", m_arming.Delay());
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv93::SetCurrentPoint(int)
{
    m_contactD1.setEnabled(!m_bRunning);
    // Never shown: the tick records the result.
    EnableDlgItem(m_rule.ids.nRecord, m_bRunning != 0);
}

void CPageProv93::OnDestroy()
{
    SwitchOffInstruments();
    CFirstLinePage::OnDestroy();
}

}  // namespace morvane
