// CPageProv81: the command rows from the header, the ramp to the control voltage, the relay
// path, the stop-watch's timing with one retry, and the wait for the voltage to fall.
#include "PageProv81.h"

#include "CommandList.h"
#include "PageProtocolView.h"
#include "PageRecords.h"
#include "TeskComboBox.h"
#include "TeskEdit.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QComboBox>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace yarvendel {

namespace {

constexpr int kPage81LfRange = 4;
constexpr double kMaxLevel = 5.0;     // V of drive
// For a control voltage of 220 V the reading must exceed 299.2 V.
constexpr double kFoundFactor = 1.36;  // the control voltage seen above 1.36 Uc
// A fixed threshold that does not scale with the control voltage set by the user.
constexpr double kReleasedBelow = 5.0;  // V
// Used for both the verdict and the deviation. The tolerance column's text in BuildTemplate is a
// separate literal and has to be changed with it.
constexpr double kLimitMs = 5.0;
constexpr int kRampFailureLimit = 4;
constexpr double kRampWait = 2.0, kRelayWait = 0.1, kBeforeTiming = 3.0, kRetryWait = 2.0, kPulse = 2.0;
constexpr double kInputWait = 0.001;
constexpr int kRelayNumber = 0, kInputNumber = 2;
// Contact states for the two indicators; CContact::kIdle is used wherever neither state applies,
// as before and after a run.
constexpr short kOn = 0, kOff = 1;
constexpr const char* kFailed = "не прошла";

// One value for every page of the program's run: the step of the last start.
double g_defaultStep = 0.0;

CPageProvRule Page81Rule()
{
    CPageProvRule rule;
    rule.timer = CPageTimerRule::MeasureTime(kLfMeter, 1.0);
    rule.instruments = {UM_LFMULT, UM_LFGEN, UM_RELAYS};
    rule.extraInstruments = {UM_STOPWATCH};
    return rule;
}

// A custom entry of the template takes a function that makes the widget, as CCommandList::New does
// for the list.
QWidget* NewVoltageEdit(QWidget* parent) { return new controls::CTeskEdit(parent); }

}  // namespace

CPageProv81::CPageProv81(CHostConnection* host)
    : CPageProv(IDD, kCells, Page81Rule(), kCells, host),
      m_arming(*this, *this, {.onArgument = CStopwatchArmingRule::OnArgument::recordAddress})
{
    setWindowTitle(QStringLiteral("Проверка"));
    m_rule.dStartWaitTimes = 0.0;
}

void CPageProv81::BuildTemplate()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    // The two contact labels only mark the places where OnFirstActivation creates the contacts.
    // The level and reading fields are hidden too, though the run keeps writing to them.
    constexpr plat::UINT hidden = plat::WS_HIDDEN;
    plat::BuildDialogTemplate(*this, {434, 274, {
        {DialogControl::group, IDC_FRAME, {4, 4, 426, 266}},
        {DialogControl::custom, IDC_LIST, {12, 14, 410, 176}, "", nullptr, 0, CCommandList::New},
        {DialogControl::button, IDC_INVERT, {12, 196, 100, 14}, "Инвертировать выделение"},
        {DialogControl::label, IDC_STATIC, {120, 199, 34, 8}, "Реле"},
        {DialogControl::custom, IDC_RELAY, {154, 196, 36, 12}, "K1\nK2", nullptr, 0, controls::CTeskComboBox::New},
        {DialogControl::label, IDC_RELAY_CONTACT, {194, 195, 24, 14}, "contact", nullptr, hidden},
        {DialogControl::label, IDC_STATIC, {226, 199, 34, 8}, "Вход"},
        {DialogControl::custom, IDC_INPUT, {260, 196, 36, 12}, "D1\nD2\nD3\nD4\nD5\nD6\nD7\nD8", nullptr, 0,
         controls::CTeskComboBox::New},
        {DialogControl::label, IDC_INPUT_CONTACT, {300, 195, 24, 14}, "contact", nullptr, hidden},
        {DialogControl::group, 1139, {330, 190, 92, 30}, "Напряжение управления"},
        {DialogControl::label, 1137, {336, 204, 8, 8}, "U"},
        {DialogControl::custom, IDC_VOLTAGE, {346, 202, 50, 12}, "", nullptr, 0, NewVoltageEdit},
        {DialogControl::label, 1138, {400, 204, 10, 8}, "В"},
        {DialogControl::edit, IDC_LEVEL, {336, 226, 40, 12}, "", nullptr, hidden},
        {DialogControl::edit, IDC_READING, {380, 226, 40, 12}, "", nullptr, hidden},
        {DialogControl::button, IDC_START_STOP, {12, 250, 60, 16}, "Старт"},
        {DialogControl::label, IDC_SPIN, {78, 254, 12, 8}, "|"},
    }});
    auto fill = [](QWidget* combo, const char* items) {
        auto* box = static_cast<QComboBox*>(combo);
        // Items are added only to an empty list, so choices already put there by the template are
        // not doubled.
        if (box->count() == 0)
            box->addItems(QString::fromUtf8(items).split(QLatin1Char('\n')));
        box->setCurrentIndex(0);
    };
    fill(GetDlgItem(IDC_RELAY), "K1\nK2");
    fill(GetDlgItem(IDC_INPUT), "D1\nD2\nD3\nD4\nD5\nD6\nD7\nD8");
    m_pList = Item<CCommandList>(IDC_LIST);
    m_pList->SetRule({.columns = {{"Команда", 60},
                                  {"Время задержки Tзад, мс", 146, plat::LVCFMT_CENTER},
                                  {"Допуск Tзад доп, мс", 121, plat::LVCFMT_CENTER},
                                  {"Отклонение от допуска dT, мс", 178, plat::LVCFMT_CENTER},
                                  {"Результат", 80, plat::LVCFMT_CENTER}},
                      .rowTexts = [this](int row) {
                          // Three cells a row: delay, deviation and result. Row 2 uses cells 6, 7
                          // and 8, and 32 rows fill exactly the 96 cells of kCells.
                          const size_t first = size_t(3 * row);
                          return std::vector<std::string>{std::to_string(row + 1), m_strCell[first], "не более 5",
                                                          m_strCell[first + 1], m_strCell[first + 2]};
                      },
                      .isCurrent = [this](int row, int) { return IsRunning() && row == m_nRow; }});
}

// The cells reach the screen through the list alone.
void CPageProv81::DoDataExchange(plat::CDataExchange* pDX)
{
    // Only the direction from screen to members does anything here. ValidateStart relies on it to
    // take over the chosen relay and input.
    if (!pDX->m_bSaveAndValidate)
        return;
    // A combo box without a selection gives -1, which becomes the first entry; the index is later
    // used as a relay number and as a shift count.
    m_nRelay = std::max(0, static_cast<QComboBox*>(GetDlgItem(IDC_RELAY))->currentIndex());
    m_nInput = std::max(0, static_cast<QComboBox*>(GetDlgItem(IDC_INPUT))->currentIndex());
}

// A choice in either list sends the focus on to the list of commands.
plat::BOOL CPageProv81::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == IDC_INVERT) {
        OnInvertSelection();
        return plat::TRUE;
    }
    // Code 1 is the selection change of a combo box. The sender's id is not checked, so any
    // control's notification with this code moves the focus.
    if (plat::HIWORD(wParam) == 1) {
        m_pList->setFocus();
        return plat::TRUE;
    }
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CPageProv81::OnFirstActivation()
{
    const std::pair<contact::CContact*, int> contacts[] = {{&m_contactRelay, IDC_RELAY_CONTACT},
                                                           {&m_contactInput, IDC_INPUT_CONTACT}};
    for (auto [contact, id] : contacts) {
        CreateContactOverControl(contact, plat::UINT(id));
        contact->SetBoType(1);
        contact->SetNumber(short(id == IDC_RELAY_CONTACT ? kRelayNumber : kInputNumber));
        contact->SetOnOffContact(contact::CContact::kIdle);
        // The contacts start disabled because the page starts in its set-up state; EnableSetUp
        // switches them opposite to the input controls.
        contact->setEnabled(false);
    }
    const std::string voltage = ProtocolView().HeaderCell(15);
    SetDlgItemText(IDC_VOLTAGE, QString::fromStdString(voltage));
    // A first value from the header. ResetResults computes it again from the field, which the user
    // may have edited by then.
    g_defaultStep = std::atof(voltage.c_str()) / 5.0 / 65.0;
    // The upper limit keeps every row's three cells inside m_strCell, whatever count the header
    // holds.
    m_nRows = std::clamp(HeaderReader().Whole(CHeaderField::commandCount), 0, kMaxCommands);
    m_pList->Fill(m_nRows);
}

void CPageProv81::OnInvertSelection() { m_pList->Invert(); }

// The old texts of all cells are cleared before the selection is checked, so even a refused start
// leaves the list without results. FirstTicked supplies both the answer and the row the run begins
// with.
bool CPageProv81::ValidateStart()
{
    UpdateDataGuarded(plat::TRUE);
    for (int cell = 0; cell < kCells; ++cell)
        m_strCell[size_t(cell)] = "не изм";
    for (int row = 0; row < m_nRows; ++row)
        m_pList->RedrawRow(row);
    return m_pList->FirstTicked(m_nRow);
}

// Prepares the state machine rather than the cells, which ValidateStart has already cleared. It
// needs the row chosen there.
void CPageProv81::ResetResults()
{
    m_pList->EnsureVisible(m_nRow);
    m_nRampFailures = m_nRetries = m_nFailedCommands = 0;
    m_nState = connect;
    m_dFoundLevel = 0.0;
    m_bFirstFound = true;
    m_dUc = GetDlgItemText(IDC_VOLTAGE).toDouble();
    // Undoes the larger step that a previous ramp may have left. For 220 V the step is 220 / 5 /
    // 65 = 0.677 V, so seven raises stay within the 5 V of drive and the eighth, 5.415 V, goes
    // beyond it.
    m_dStep = g_defaultStep = m_dUc / 5.0 / 65.0;
}

void CPageProv81::SwitchOnInstruments()
{
    SendMessageToFrame(UM_LFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, kPage81LfRange);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    m_contactRelay.SetOnOffContact(contact::CContact::kIdle);
    m_contactInput.SetOnOffContact(contact::CContact::kIdle);
    m_dLevel = 0.0;
    SetDlgItemText(IDC_LEVEL, QStringLiteral("0.000"));
    SendMessageToFrame(UM_LFGEN, CMD_SWITCH_OPTION, CMD_ON);
    SendMessageToFrame(UM_LFGEN, CMD_ON, int(Records().MeasureTimeCode(kLfMeter)));
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, kMainsFrequency);
    // The generator starts at zero, matching m_dLevel, so the first reading of the ramp is taken
    // without drive.
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, 0);
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, m_nRelay);
    m_contactRelay.SetOnOffContact(kOff);
    // Locked for the whole run: the relay and input numbers were taken at the start, and the list
    // decides which command comes next.
    EnableSetUp(false);
}

// The relay's pulse ends every run, as the transmitter's command input is left.
void CPageProv81::OnStopRun()
{
    // Set before the pause below, so that a tick arriving meanwhile finds no measuring step to
    // run.
    m_nState = idle;
    m_arming.KillPollTimer();
    // The drive goes off before the relay output is pulsed for 2 s.
    SendMessageToFrame(UM_LFGEN, CMD_OFF, CMD_OFF);
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_ON, m_nRelay);
    halvorsk::Wait(kPulse);
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, m_nRelay);
    m_nRow = 0;
    SendMessageToFrame(UM_STOPWATCH, CMD_OFF, 0);
    m_contactRelay.SetOnOffContact(contact::CContact::kIdle);
    m_contactInput.SetOnOffContact(contact::CContact::kIdle);
    EnableSetUp(true);
    SetDlgItemText(IDC_LEVEL, QString());
    SetDlgItemText(IDC_READING, QString());
    m_dFoundLevel = 0.0;
    m_bFirstFound = true;
    // The ramp may have replaced the step by a quarter of the found level; the next run must begin
    // with the fine one.
    m_dStep = g_defaultStep;
    m_pList->Repaint();
}

// Closing mid-run leaves neither the generator nor the chosen relay output on.
void CPageProv81::OnDestroy()
{
    // The poll is stopped first, so that it cannot call into a page being torn down; the base
    // class has its turn last.
    m_arming.KillPollTimer();
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, m_nRelay);
    SendMessageToFrame(UM_STOPWATCH, CMD_OFF, 0);
    CPageProv::OnDestroy();
}

void CPageProv81::EnableSetUp(bool enable)
{
    m_pList->setEnabled(enable);
    for (int id : {IDC_VOLTAGE, IDC_RELAY, IDC_INPUT})
        EnableDlgItem(id, enable);
    // The contacts are live only while the inputs are locked, hence the negation.
    for (contact::CContact* contact : {&m_contactRelay, &m_contactInput})
        contact->setEnabled(!enable);
}

// Drives the state machine: each accepted tick runs one step, and the step sets m_nState for the
// next. In the timing state only the stop-watch's poll counts; in the others a tick of either
// timer will do.
void CPageProv81::OnTimer(plat::UINT_PTR id)
{
    const bool pageTick = TurnSpinner(id, IDC_SPIN);
    const bool pollTick = m_arming.IsPollTick(id);
    // The spinner has already turned at this point, so it keeps moving while a step is busy.
    if ((!pageTick && !pollTick) || !IsRunning() || m_bBusy)
        return;
    // Steps wait and open message boxes, during which further ticks can arrive; the flag turns
    // those away. A step must clear it on every path that is to continue the run, or no later tick
    // gets through.
    m_bBusy = 1;
    switch (m_nState) {
    case connect: ConnectTick(); break;
    case ramp: RampTick(); break;
    case relayPath: RelayPathTick(); break;
    case arm: ArmTick(); break;
    case timing:
        if (pollTick)
            TimingTick();
        else
            m_bBusy = 0;
        break;
    case release: ReleaseTick(); break;
    default: m_bBusy = 0; break;
    }
}

void CPageProv81::ConnectTick()
{
    m_contactInput.SetOnOffContact(contact::CContact::kIdle);
    // Commands are numbered from 1 for the user, so row 0 is announced as 1.
    plat::AfxMessageBox(plat::Format(plat::LoadString(kConnectPrompt).c_str(), m_nRow + 1));
    // The run may have been stopped while the box was open; the state must then stay as the stop
    // left it.
    if (!IsRunning())
        return;
    m_nRampFailures = 0;
    m_nState = ramp;
    m_bBusy = 0;
}

// Up by the step until the LF multimeter sees the control voltage; above 5 V of drive the relay
// path is tried instead.
void CPageProv81::RampTick()
{
    // The voltage is read before the level is raised, so the reading belongs to the level now
    // applied. The wait is 2.5 measuring times: 400 ms gives 1 s.
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
    if (!WaitStillBusy(2.5 * MeterTimeMs(kLfMeter) / 1000.0))
        return;
    const double volts = Records().LfVoltage();
    SetDlgItemText(IDC_READING, QString::fromStdString(plat::Format("%0.3f", volts)));
    if (volts > kFoundFactor * m_dUc) {
        // Only the first command of a run climbs by the fine step. A level found at 2.0 V makes
        // the step 0.5 V, so later commands, starting from 0, are back at 2.0 V after four raises.
        if (m_bFirstFound) {
            m_dFoundLevel = m_dLevel;
            m_dStep = m_dLevel * 0.25;
            m_bFirstFound = false;
        }
        m_contactRelay.SetOnOffContact(kOff);
        m_nState = arm;
        m_bBusy = 0;
        return;
    }
    m_dLevel += m_dStep;
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.3f", m_dLevel)));
    // The level beyond the limit is shown but not sent; the generator keeps the last one within
    // it.
    if (m_dLevel > kMaxLevel) {
        m_nState = relayPath;
        m_bBusy = 0;
        return;
    }
    // The generator takes whole millivolts, and the cast cuts the rest: 0.6769 V is sent as 676.
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, int(m_dLevel * 1000.0));
    if (WaitStillBusy(kRampWait))
        m_bBusy = 0;
}

// The input that reports the output signal closes: a closed input reads 0 in the input word.
bool CPageProv81::InputSet()
{
    // The shift binds tighter than the mask. For D3, index 2, the word 11111011 shifted by 2 ends
    // in 0, so the input counts as closed.
    return (Records().Inputs() >> m_nInput & 1) == 0;
}

// Switches the relay output on and looks for the output signal at the chosen input. Success goes
// on to the timing just as a successful ramp does.
void CPageProv81::RelayPathTick()
{
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_ON, m_nRelay);
    m_contactRelay.SetOnOffContact(kOn);
    if (!WaitStillBusy(kRelayWait))
        return;
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!WaitStillBusy(kRelayWait))
        return;
    if (InputSet()) {
        m_contactInput.SetOnOffContact(kOn);
        m_nState = arm;
        m_bBusy = 0;
        return;
    }
    // Three failures are each tried again on a later tick; the fourth gives the message and stops
    // the run.
    if (++m_nRampFailures < kRampFailureLimit) {
        m_bBusy = 0;
        return;
    }
    m_nRampFailures = 0;
    m_contactRelay.SetOnOffContact(kOff);
    plat::AfxMessageBox(kTooLittleVoltage);
    m_bBusy = 0;
    // The message box may have outlasted the run. OnStartStop toggles, so calling it on a stopped
    // page would start a new run.
    if (IsRunning())
        OnStartStop();
    m_contactRelay.SetOnOffContact(contact::CContact::kIdle);
}

// Built from the members that the start fills from the two lists. K2 and D3 give a start number of
// 1 and a stop input of 2.
CStopwatchRequest CPageProv81::Request() const
{
    CStopwatchRequest request;
    request.nStartMode = 1;  // by the instrument's switching of a relay output
    request.nStopInput = m_nInput;
    // With start mode 1 this field carries the relay output's number, not that of a binary input.
    request.nStartInput = m_nRelay;
    request.dActionTime = kActionTime;
    request.nStartCondition = 1;
    request.nStopCondition = 1;
    return request;
}

void CPageProv81::ArmTick()
{
    // The output may still be on from the relay path or an earlier attempt. It is switched off and
    // left so for 3 s, so that the switching being timed is a real change.
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, m_nRelay);
    m_contactRelay.SetOnOffContact(kOff);
    if (!WaitStillBusy(kBeforeTiming))
        return;
    // A failed arming is handled like a time-out and uses up the command's one retry.
    if (!m_arming.Arm(Request())) {
        TimedOut();
        return;
    }
    m_contactRelay.SetOnOffContact(kOn);
    m_nState = timing;
    m_bBusy = 0;
}

void CPageProv81::TimingTick()
{
    // The poll comes before the inputs are read, so the result is not held up by the wait that the
    // contact's display needs.
    const CStopwatchPoll::Result result = m_arming.Poll();
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!WaitStillBusy(kInputWait))
        return;
    m_contactInput.SetOnOffContact(InputSet() ? kOn : kOff);
    if (result == CStopwatchPoll::Result::measured) {
        WriteDelay(m_arming.Delay());
        return;
    }
    // Any result other than measured or pending counts as a time-out.
    if (result != CStopwatchPoll::Result::pending) {
        TimedOut();
        return;
    }
    // While the stop-watch runs the cell shows its raw time; WriteDelay later puts the corrected
    // delay in its place.
    if (m_arming.Started()) {
        m_strCell[size_t(3 * m_nRow)] = plat::Format("%0.1f", m_arming.Delay() * 1000.0);
        m_pList->RedrawRow(m_nRow);
    }
    m_bBusy = 0;
}

// A stop-watch time of 9.2 ms gives a delay of 4.2 ms, a deviation of 0.8 and a pass; 12.7 ms
// gives 7.7 ms, a deviation of 2.7 and a fail. The deviation has no sign, so only the verdict
// tells the side of the limit.
void CPageProv81::WriteDelay(double seconds)
{
    const double delay = DelayMs(seconds);
    const size_t first = size_t(3 * m_nRow);
    m_strCell[first] = plat::Format("%0.1f", delay);
    m_strCell[first + 1] = plat::Format("%0.1f", std::fabs(kLimitMs - delay));
    // Judged on the unrounded delay: 5.04 ms is shown as 5.0 but is out of tolerance.
    m_strCell[first + 2] = delay <= kLimitMs ? "в допуске" : "не в допуске";
    // Each command gets its own retry, so one used here must not count against the next.
    m_nRetries = 0;
    UpdateDataGuarded(plat::FALSE);
    m_pList->EnsureVisible(m_nRow);
    m_pList->RedrawRow(m_nRow);
    DropLevel();
}

// The first time-out of a command is timed again; the second fails it.
void CPageProv81::TimedOut()
{
    if (m_nRetries == 0) {
        if (!WaitStillBusy(kRetryWait))
            return;
        m_nRetries = 1;
        // Back to arming, not to the ramp: the drive stays where it is for the second attempt.
        m_nState = arm;
        m_bBusy = 0;
        return;
    }
    const size_t first = size_t(3 * m_nRow);
    // The deviation cell is left as the start set it, since there is no delay to compare.
    m_strCell[first] = kFailed;
    m_strCell[first + 2] = "не в допуске";
    ++m_nFailedCommands;
    m_nRetries = 0;
    m_pList->RedrawRow(m_nRow);
    DropLevel();
}

void CPageProv81::DropLevel()
{
    // Both outcomes of a command end here, so the next ramp starts from 0 V.
    SetLevel(0.0);
    m_nState = release;
    m_bBusy = 0;
}

void CPageProv81::SetLevel(double volts)
{
    m_dLevel = volts;
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.3f", volts)));
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, int(volts * 1000.0));
}

// The next command once the control voltage has fallen below 5 V.
void CPageProv81::ReleaseTick()
{
    m_contactInput.SetOnOffContact(contact::CContact::kIdle);
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
    const double volts = Records().LfVoltage();
    SetDlgItemText(IDC_READING, QString::fromStdString(plat::Format("%0.3f", volts)));
    // A reading of exactly 5 V still counts as not released. The state stays the same, and the
    // next tick reads again.
    if (volts >= kReleasedBelow) {
        m_bBusy = 0;
        return;
    }
    // The relay output is off before the next command's prompt asks the user to work on the
    // connections.
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, m_nRelay);
    m_contactRelay.SetOnOffContact(kOff);
    // Kept because both rows change their look: the list asks isCurrent, which compares with
    // m_nRow, so the new row must be set before either is redrawn.
    const int previous = m_nRow;
    const int next = m_pList->NextTicked(m_nRow);
    if (next < 0) {
        // Cleared before the stop, so that the flag does not stay set for the next run.
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    m_nRow = next;
    m_pList->EnsureVisible(next);
    m_pList->RedrawRow(previous);
    m_pList->RedrawRow(next);
    m_nState = connect;
    m_bBusy = 0;
}

}  // namespace yarvendel
