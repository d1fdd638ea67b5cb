// CPageProv911: the command rows from the header, the stop-watch armed with the generator per
// command and polled every millisecond, the way back to the control signal and the re-wiring
// between commands.
#include "PageProv911.h"

#include "CommandList.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <algorithm>

namespace quilbrex {

namespace {

// Times the ticked commands one after another with a small state machine run from OnTimer: arm,
// timing, nextCommand, then arm again until no ticked row is left or the run is stopped.
// ValidateStart picks the first row, ResetResults and SwitchOnInstruments prepare for it, and the
// tick methods carry on from m_nRow. Row r keeps its frequency text in cell 2r and its result in
// cell 2r+1. m_bBusy keeps ticks out of a step still in progress; a step clears it on finishing,
// but not when the run has ended under it.
constexpr unsigned kPageTimerMs = 2;
constexpr double kActionTime = 7.5;   // s the stop-watch waits for the command
constexpr int kStartOnGenerator = 2;  // the stop-watch's mode: started with the HF generator
constexpr int kGeneratorStart = 3;    // the start index of that mode
constexpr int kCommandClosed = 1;     // the stop state of the command's input
// Stands in the stop-watch request for the second frequency when commands have just one.
constexpr double kNoSecondFrequency = -9999.0;
constexpr double kSwitchOnWait = 1.5;  // s
constexpr double kSecondPartOffWait = 0.01;
constexpr double kHomeWait = 0.1;
constexpr double kNextCommandWait = 1.0;
const char* const kFailed = "Не прошла";

}  // namespace

CPageProv911::CPageProv911(CHostConnection* host)
    : CPageProv(IDD, kCells, {.timer = CPageTimerRule::Fixed(kPageTimerMs), .instruments = {UM_HFGEN, UM_RELAYS}, .extraInstruments = {UM_STOPWATCH}}, kCells, host),
      m_arming(*this, *this, {.bSwitchOffFirst = true, .onArgument = CStopwatchArmingRule::OnArgument::recordAddress})
{
    setWindowTitle(QStringLiteral("Проверка времени прохождения команд"));
}

void CPageProv911::BuildTemplate()
{
    using plat::DialogControl;
    plat::BuildDialogTemplate(*this, {342, 226, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 218}},
        {DialogControl::custom, IDC_LIST, {12, 14, 318, 124}, "", nullptr, 0, CCommandList::New},
        {DialogControl::button, IDC_INVERT, {12, 144, 100, 14}, "Инвертировать выделение"},
        {DialogControl::group, plat::IDC_STATIC, {120, 140, 210, 32}, "ВЧ генератор"},
        {DialogControl::label, plat::IDC_STATIC, {126, 155, 8, 8}, "U"},
        {DialogControl::edit, IDC_GEN_LEVEL, {136, 153, 28, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {166, 155, 8, 8}, "B"},
        {DialogControl::label, plat::IDC_STATIC, {178, 155, 10, 8}, "F1"},
        {DialogControl::edit, IDC_GEN_F1, {190, 153, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {236, 155, 12, 8}, "Гц"},
        {DialogControl::label, IDC_F2_LABEL, {250, 155, 10, 8}, "F2"},
        {DialogControl::edit, IDC_GEN_F2, {262, 153, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, IDC_F2_UNIT, {308, 155, 12, 8}, "Гц"},
        {DialogControl::group, plat::IDC_STATIC, {12, 172, 220, 28}, "Дискретные входы"},
        {DialogControl::label, plat::IDC_STATIC, {18, 185, 58, 8}, "общая авария"},
        {DialogControl::label, 1136, {78, 185, 10, 8}, "D2"},
        {DialogControl::label, IDC_ALARM, {90, 182, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {122, 185, 58, 8}, "вход команды"},
        {DialogControl::label, IDC_COMMAND_INPUT, {182, 185, 12, 8}, "D1"},
        {DialogControl::label, IDC_COMMAND, {196, 182, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {238, 185, 60, 8}, "Уровень ген., В"},
        {DialogControl::edit, IDC_LEVEL, {298, 183, 32, 12}},
        {DialogControl::button, IDC_START_STOP, {12, 204, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {68, 207, 12, 8}, "|"},
    }});
    // The list can be fetched only once the template has built it. The rule's lambdas read
    // m_strCell and m_nRow at the time of the call, so a changed cell or row shows as soon as the
    // row is redrawn.
    m_pList = Item<CCommandList>(IDC_LIST);
    // The command being timed white on blue.
    m_pList->SetRule({.columns = {{"Команда", 60}, {"Частота", 190}, {"Результат", 190}},
                      .rowTexts = [this](int row) {
                          // Row 3, for instance, shows the number 4 and the texts of cells 6 and
                          // 7.
                          return std::vector<std::string>{std::to_string(row + 1), m_strCell[size_t(2 * row)],
                                                          m_strCell[size_t(2 * row + 1)]};
                      },
                      .isCurrent = [this](int row, int) { return IsRunning() && row == m_nRow; }});
}

// The level alone: the dispatcher moves the cells, the list shows them.
void CPageProv911::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Text(pDX, IDC_LEVEL, m_dLevel);
}

plat::BOOL CPageProv911::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == IDC_INVERT) {
        OnInvertSelection();
        return plat::TRUE;
    }
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CPageProv911::OnFirstActivation()
{
    // Each contact is laid over the label that marks its place, and stays idle and disabled until
    // SwitchOnInstruments enables it for a run.
    for (auto [contact, id] : {std::pair{&m_contactAlarm, IDC_ALARM}, std::pair{&m_contactCommand, IDC_COMMAND}}) {
        CreateContactOverControl(contact, plat::UINT(id));
        contact->SetOnOffContact(contact::CContact::kIdle);
        contact->SetBoType(1);
        contact->SetNumber(0);
        contact->setEnabled(false);
    }
    ReadHeader();
    for (int id : {int(IDC_F2_LABEL), int(IDC_GEN_F2), int(IDC_F2_UNIT)})
        GetDlgItem(id)->setVisible(TwoFrequencies());
    // Needs ReadHeader to have run. A sign of 0 would put the control signal and the commands on
    // the carrier itself, so Start stays disabled then.
    EnableDlgItem(IDC_START_STOP, HeaderReader().IsChannel(m_nCarrier) && m_nSign != 0);
    m_pList->Fill(m_nCommands);
}

void CPageProv911::ReadHeader()
{
    const CHeaderReader header = HeaderReader();
    // The cap bounds the row indices used below for m_dCmdFreq and m_strCell.
    m_nCommands = std::min(header.Whole(CHeaderField::commandCount), kMaxCommands);
    m_nCounterpart = header.Whole(CHeaderField::counterpartIndex);
    m_nCarrier = header.Whole(CHeaderField::carrier);
    m_nSign = header.CarrierSide(m_nCarrier);
    m_nOffset = header.Whole(CHeaderField::controlOffset);
    for (int i = 0; i < m_nCommands; ++i) {
        for (int which = 0; which < 2; ++which)
            m_dCmdFreq[size_t(i)][size_t(which)] = header.CommandTone(i, which);
        const auto& f = m_dCmdFreq[size_t(i)];
        // These are tones counted from the carrier, not the frequencies sent: 1000 and 1200 show
        // as "1000\1200". CommandFrequency adds the carrier.
        m_strCell[size_t(2 * i)] = TwoFrequencies() ? plat::Format("%0.0f\\%0.0f", f[0], f[1]) : plat::Format("%0.0f", f[0]);
    }
}

void CPageProv911::OnInvertSelection()
{
    m_pList->Invert();
}

// The list gets a reference to each result cell, so it can write there itself. The run starts only
// if FirstTicked answers true, and m_nRow is then the row to begin with.
bool CPageProv911::ValidateStart()
{
    m_pList->MarkTickedNotTested([this](int row) -> std::string& { return m_strCell[size_t(2 * row + 1)]; });
    return m_pList->FirstTicked(m_nRow);
}

void CPageProv911::ResetResults()
{
    m_pList->EnsureVisible(m_nRow);
    m_nState = arm;
    // The first command's input counts as used from the start: input 3 sets the mask to 8.
    // NextCommandTick compares later commands with this mask.
    m_nUsedInputs = 1 << m_nInput[size_t(m_nRow)];
    // Brings in the typed level before SwitchOnInstruments sends it to the generator.
    UpdateDataGuarded(plat::TRUE);
    // With sign -1, offset 500 and carrier 100000 the control signal lies at 99500 Hz.
    m_dHome = m_nOffset * m_nSign + m_nCarrier;
}

void CPageProv911::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(m_pSetup->m_nTizm[2].Get()));
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    SetDlgItemText(IDC_GEN_LEVEL, QString::fromStdString(plat::Format("%0.0f", m_dLevel)));
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dHome});
    SetDlgItemText(IDC_GEN_F1, QString::fromStdString(plat::Format("%0.0f", m_dHome)));
    if (TwoFrequencies())
        SendMessageToFrame(UM_HFGEN, CMD_ON, PART_FREQ_U);
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    // A Stop during this wait has already been through OnStopRun. Going on would disable the list
    // and enable the contacts after the run, with nothing to undo it.
    if (!WaitStillBusy(kSwitchOnWait))
        return;
    // Inputs are counted from 0 but labelled from 1, so input 0 shows as "D1".
    SetDlgItemText(IDC_COMMAND_INPUT, QString::fromStdString(plat::Format("D%d", m_nInput[size_t(m_nRow)] + 1)));
    m_pList->setEnabled(false);
    m_contactAlarm.setEnabled(true);
    m_contactCommand.setEnabled(true);
}

// Both the page timer and the arming's poll timer arrive here. A page tick asks for the inputs,
// while a poll tick works with the last ones recorded. The contacts are refreshed before the busy
// test, so they follow the inputs even while a step waits.
void CPageProv911::OnTimer(plat::UINT_PTR id)
{
    const bool pageTick = TurnSpinner(id, IDC_SPIN);
    const bool pollTick = m_arming.IsPollTick(id);
    if ((!pageTick && !pollTick) || !IsRunning())
        return;
    if (pageTick)
        SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    const uint32_t inputs = Records().Inputs();
    // Bit 1 is D2 and bit 0 is D1: a value of 2 means the alarm contact closed and the command
    // contact open.
    const bool alarmClosed = (inputs >> 1 & 1) != 0;
    ShowInputs(alarmClosed, (inputs & 1) != 0);
    if (m_bBusy)
        return;
    m_bBusy = 1;
    switch (m_nState) {
    case arm: ArmTick(alarmClosed); break;
    // Only poll ticks advance the timing; a page tick must give m_bBusy back at once, or the
    // following poll ticks would be turned away.
    case timing:
        if (pollTick)
            TimingTick(alarmClosed);
        else
            m_bBusy = 0;
        break;
    default: NextCommandTick(); break;
    }
}

// A contact is set only when its state differs, so the frequent ticks do not set it again without
// need.
void CPageProv911::ShowInputs(bool alarmClosed, bool commandClosed)
{
    for (auto [contact, closed] : {std::pair{&m_contactAlarm, alarmClosed}, std::pair{&m_contactCommand, commandClosed}})
        if (contact->GetOnOffContact() != short(closed))
            contact->SetOnOffContact(short(closed));
}

// With sign -1, tone 1200 and carrier 100000 the result is 98800 Hz.
double CPageProv911::CommandFrequency(int row, int which) const
{
    return m_nSign * m_dCmdFreq[size_t(row)][size_t(which)] + m_nCarrier;
}

// Both callers switch the second frequency off first, so that the control signal is left alone on
// the line.
void CPageProv911::ReturnToControlSignal()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dHome});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
}

// With the receiver running (D2 closed) the stop-watch is armed for the row's command; else the
// user is asked to start the receiver, the generator back on the control signal alone.
void CPageProv911::ArmTick(bool alarmClosed)
{
    if (!alarmClosed) {
        SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, 0);
        SendMessageToFrame(UM_HFGEN, CMD_OFF, PART_FREQ_U);
        ReturnToControlSignal();
        // A Stop while the box was shown has ended the run already.
        const bool cancelled = plat::AfxMessageBox(kPressStart, plat::MB_OKCANCEL) == plat::IDCANCEL;
        // After OK the state is still arm, so the next tick looks at D2 again and repeats the
        // question while it is open.
        if (IsRunning() && cancelled)
            OnStartStop();
        else if (IsRunning())
            m_bBusy = 0;
        return;
    }
    CStopwatchRequest request;
    request.nStartMode = kStartOnGenerator;
    request.nStopInput = m_nInput[size_t(m_nRow)];
    request.nStartInput = kGeneratorStart;
    request.dActionTime = kActionTime;
    request.nStopCondition = kCommandClosed;
    request.dGenFrequency = CommandFrequency(m_nRow, 0);
    request.dGenFrequency2 = TwoFrequencies() ? CommandFrequency(m_nRow, 1) : kNoSecondFrequency;
    request.dGenLevel = m_dLevel;
    // Cleared before arming, so a command that fails leaves no result and a time of -1 instead of
    // the previous command's.
    m_bResult = 0;
    m_dResult = -1.0;
    // A failed arming costs just this row: it is marked as failed and the run goes on with the
    // next command.
    if (!m_arming.Arm(request)) {
        SetResult(kFailed);
        m_nState = nextCommand;
        m_bBusy = 0;
        return;
    }
    SetDlgItemText(IDC_GEN_F1, QString::fromStdString(plat::Format("%0.0f", request.dGenFrequency)));
    if (TwoFrequencies())
        SetDlgItemText(IDC_GEN_F2, QString::fromStdString(plat::Format("%0.0f", request.dGenFrequency2)));
    m_nState = timing;
    m_bBusy = 0;
}

// The command fails when the waiting time runs out or the receiver's alarm opens D2; the count
// gives its time; meanwhile the row shows the time since the start.
void CPageProv911::TimingTick(bool alarmClosed)
{
    // Once abandoned the stop-watch is not polled; noStop is put in place of the poll's result, so
    // an open D2 takes the same failure branch as a timeout.
    if (!alarmClosed)
        m_arming.Abandon();
    const CStopwatchPoll::Result result = alarmClosed ? m_arming.Poll() : CStopwatchPoll::Result::noStop;
    if (result == CStopwatchPoll::Result::measured) {
        m_dResult = m_arming.Delay();
        m_bResult = 1;
        // The delay is in seconds: 0.0123 becomes "12.30" ms.
        SetResult(plat::Format("%0.2f мс", m_dResult * 1000.0));
        m_nState = nextCommand;
    } else if (result != CStopwatchPoll::Result::pending) {
        SetResult(kFailed);
        m_nState = nextCommand;
    } else if (m_arming.Started()) {
        // The unit's last letter is a Latin c: the time is still running.
        SetResult(plat::Format("%0.2f мc", m_arming.Delay() * 1000.0));
    }
    m_bBusy = 0;
}

void CPageProv911::SetResult(const std::string& text)
{
    m_strCell[size_t(2 * m_nRow + 1)] = text;
    m_pList->RedrawRow(m_nRow);
}

// The generator back on the control signal, the next ticked command, and the user asked to
// re-wire when its input was used since the last re-wiring.
void CPageProv911::NextCommandTick()
{
    SendMessageToFrame(UM_HFGEN, CMD_OFF, PART_FREQ_U);
    if (!WaitStillBusy(kSecondPartOffWait))
        return;
    ReturnToControlSignal();
    SetDlgItemText(IDC_GEN_F1, QString::fromStdString(plat::Format("%0.0f", m_dHome)));
    SetDlgItemText(IDC_GEN_F2, {});
    if (!WaitStillBusy(kHomeWait))
        return;
    // Kept so that the row just left can be redrawn without its highlight.
    const int previous = m_nRow;
    const int next = m_pList->NextTicked(m_nRow);
    if (next < 0) {
        OnStartStop();
        return;
    }
    if (!WaitStillBusy(kNextCommandWait))
        return;
    m_nRow = next;
    // With commands on inputs 0, 1 and 0 the mask goes from 1 to 3; the third command finds its
    // bit set, the user is asked to re-wire, and the mask restarts at 1.
    const int bit = 1 << m_nInput[size_t(m_nRow)];
    if (m_nUsedInputs & bit) {
        const bool cancelled = plat::AfxMessageBox(kRewire, plat::MB_OKCANCEL) == plat::IDCANCEL;
        // A Stop while the box was shown has ended the run, so OnStartStop must not be called a
        // second time.
        if (!IsRunning())
            return;
        if (cancelled) {
            OnStartStop();
            return;
        }
        m_nUsedInputs = bit;
    } else {
        m_nUsedInputs |= bit;
    }
    m_pList->EnsureVisible(m_nRow);
    // Both redraws come after m_nRow has changed, because the highlight compares each row with it.
    m_pList->RedrawRow(previous);
    m_pList->RedrawRow(m_nRow);
    SetDlgItemText(IDC_COMMAND_INPUT, QString::fromStdString(plat::Format("D%d", m_nInput[size_t(m_nRow)] + 1)));
    m_nState = arm;
    m_bBusy = 0;
}

// Returns the page to its idle look however the run ended. The result cells are left alone, so the
// times measured so far stay in the list.
void CPageProv911::OnStopRun()
{
    m_nState = arm;
    m_arming.Abandon();
    m_pList->setEnabled(true);
    for (int id : {int(IDC_GEN_LEVEL), int(IDC_GEN_F1), int(IDC_GEN_F2)})
        SetDlgItemText(id, {});
    for (contact::CContact* contact : {&m_contactAlarm, &m_contactCommand}) {
        contact->SetOnOffContact(contact::CContact::kIdle);
        contact->setEnabled(false);
    }
    // The highlight depends on the run's state, so the rows are drawn anew.
    m_pList->Repaint();
}

void CPageProv911::OnDestroy()
{
    // The poll timer and the stop-watch are stopped here, ahead of the base's own teardown, so
    // that no poll tick is left to reach a page being destroyed.
    m_arming.KillPollTimer();
    SendMessageToFrame(UM_STOPWATCH, CMD_OFF, 0);
    CPageProv::OnDestroy();
}

}  // namespace quilbrex
