// The АПК delay check: the stop-watch armed with the request from the indicators and the action
// time, and polled on every millisecond tick until the delay comes or the action time runs out.
#include "PageProv91.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <tuple>

namespace morvane {

namespace {

// The action time is listed as a setup control because SwitchOnInstruments reads it once, when it
// arms the stop-watch; a change made later would not reach the request.
CFirstLinePageRule Page91Rule()
{
    CFirstLinePageRule rule;
    rule.timer = CPageTimerRule::Fixed(1);
    rule.dStartWaitTimes = 0.0;
    rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.instruments = {UM_STOPWATCH};
    rule.setupControls = {CPageProv91::IDC_ACTION_TIME};
    return rule;
}

// Polled on the page's own tick; the switch-on carries 0.
constexpr CStopwatchArmingRule kArming{.bPollTimer = false, .onArgument = CStopwatchArmingRule::OnArgument::zero};

}  // namespace

// The page passes itself for both of the arming's first two parameters. Its base part is already
// constructed by then, as bases come before members.
CPageProv91::CPageProv91(CHostConnection* host) : CFirstLinePage(IDD, 1, Page91Rule(), 50, host), m_arming(*this,
                                                                                                           *this, kArming)
{
    setWindowTitle(QStringLiteral("Проверка задержки АПК"));
}

void CPageProv91::BuildTemplate()
{
    using plat::DialogControl;
    // The record button has to exist because SetCurrentPoint addresses it by id, even though the
    // tick does its work.
    constexpr plat::UINT hidden = plat::WS_HIDDEN | plat::WS_DISABLED;
    plat::BuildDialogTemplate(*this, {342, 306, {
        {DialogControl::group, 991, {4, 4, 334, 298}},
        {DialogControl::label, plat::IDC_STATIC, {14, 16, 180, 8}, "Для проверки нажмите кнопку \"Пуск\" в"},
        {DialogControl::label, plat::IDC_STATIC, {14, 26, 180, 8}, "блоке УПР, затем кнопку \"Старт\" и"},
        {DialogControl::label, plat::IDC_STATIC, {14, 36, 180, 8}, "отпустите кнопку \"Пуск\""},
        {DialogControl::custom, IDC_PICTURE, {14, 150, 316, 124}, "", nullptr, 0, NewPictureStatic},
        {DialogControl::group, plat::IDC_STATIC, {14, 52, 180, 54}, "Параметры миллисекундомера"},
        {DialogControl::label, plat::IDC_STATIC, {22, 68, 46, 8}, "Старт по D1"},
        {DialogControl::label, IDC_D1, {70, 64, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {104, 68, 46, 8}, "Стоп по D2"},
        {DialogControl::label, IDC_D2, {152, 64, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {22, 88, 80, 8}, "Время воздействия"},
        {DialogControl::custom, IDC_ACTION_TIME, {104, 86, 50, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, plat::IDC_STATIC, {158, 88, 10, 8}, "с"},
        {DialogControl::label, plat::IDC_STATIC, {14, 114, 140, 8}, "Измерено миллисекундомером"},
        {DialogControl::label, 1112, {156, 114, 50, 8}},
        {DialogControl::label, plat::IDC_STATIC, {208, 114, 10, 8}, "с"},
        {DialogControl::label, plat::IDC_STATIC, {14, 134, 140, 8}, "задержка АПК"},
        {DialogControl::custom, 998, {156, 132, 60, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, plat::IDC_STATIC, {220, 134, 14, 8}, "мс"},
        {DialogControl::button, 1059, {14, 280, 50, 14}, "Старт"},
        {DialogControl::button, 1058, {70, 280, 50, 14}, "Записать", nullptr, hidden},
        {DialogControl::label, 1060, {72, 283, 12, 8}, "|"},
    }});
}

void CPageProv91::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_ACTION_TIME, m_dActionTime);
}

// Both indicators begin in state 0, and that is what the stop-watch is armed with unless the user
// changes them before Start.
void CPageProv91::OnFirstActivation()
{
    ShowModelPicture(IDC_PICTURE, IDB_CIRCUIT);
    for (auto [contact, id, number] : {std::tuple{&m_contactD1, IDC_D1, kD1Number}, std::tuple{&m_contactD2, IDC_D2, kD2Number}}) {
        CreateContactOverControl(contact, plat::UINT(id));
        contact->SetOnOffContact(0);
        contact->SetBoType(1);
        contact->SetNumber(short(number));
    }
}

// Builds the whole request before arming, since Arm takes it in one go. Stop input 1 is D2, inputs
// being counted from 0.
void CPageProv91::SwitchOnInstruments()
{
    CStopwatchRequest request;
    request.nStopInput = 1;
    request.dActionTime = m_dActionTime;
    // The indicators' present states become the start and stop conditions: D1 for the start, D2
    // for the stop.
    request.nStartCondition = m_contactD1.GetOnOffContact();
    request.nStopCondition = m_contactD2.GetOnOffContact();
    // Emptied so that a run ending in a time-out doesn't leave the previous delay looking like its
    // result.
    m_strCell[0].clear();
    m_arming.Arm(request);
}

// Polls once per tick. A time-out ends the run with a message; before the start contact changes
// nothing is shown; after it the delay so far is displayed, until a measured result is stored and
// ends the run.
void CPageProv91::OnTick()
{
    // A time-out has switched the stop-watch off.
    const CStopwatchPoll::Result result = m_arming.Poll();
    if (result == CStopwatchPoll::Result::noStart || result == CStopwatchPoll::Result::noStop) {
        // Ends the run before the message box opens, because the box waits for the user and the
        // run must not go on behind it.
        OnStartStop();
        const bool noStart = result == CStopwatchPoll::Result::noStart;
        // The number fills the %d of the message: 1 names D1, whose change never came, and 2 names
        // D2.
        plat::AfxMessageBox(plat::Format(plat::LoadString(noStart ? IDS_NO_START : IDS_NO_STOP).c_str(), noStart ? 1 : 2),
                            plat::MB_ICONINFORMATION);
        m_bBusy = 0;
        return;
    }
    if (m_arming.Started()) {
        if (result == CStopwatchPoll::Result::measured) {
            // The cell takes milliseconds and the label seconds: a delay of 0.01234 s is stored as
            // "12.34000" and shown as "0.012". The cell is filled before OnStartStop ends the run.
            m_strCell[0] = plat::Format("%0.5f", m_arming.Delay() * 1000.0);
            OnStartStop();
        }
        m_strMeasured = plat::Format("%0.3f", m_arming.Delay());
        // Comes after the possible stop, so the final delay also reaches the dialog.
        UpdateDataGuarded(plat::FALSE);
    }
    // Lets the next tick in; the time-out branch does the same for itself, after its message is
    // closed.
    m_bBusy = 0;
}

// The point number plays no part, as there is only one point: the controls follow m_bRunning
// alone. Locking the indicators during a run keeps them showing the conditions the stop-watch was
// really armed with.
void CPageProv91::SetCurrentPoint(int)
{
    // The conditions the stop-watch waits for are taken at Start.
    m_contactD1.setEnabled(!m_bRunning);
    m_contactD2.setEnabled(!m_bRunning);
    // Never shown: the tick records the result.
    EnableDlgItem(m_rule.ids.nRecord, m_bRunning != 0);
}

}  // namespace morvane
