// CPageProv53: the command list, the transit test of each ticked command and its return delay
// by the stop-watch.
#include "PageProv53.h"

#include "CommandList.h"
#include "MeasurementHelpers.h"
#include "QuilbrexStrings.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QLineEdit>

#include <algorithm>

namespace quilbrex {

namespace {

// Sends each ticked command to the receiver as tones from the HF generator, checks that its output
// closes and times how long it takes to open again. Timer ticks drive the steps in m_nStep: send
// the command, poll the stop-watch, go on to the next ticked row; a command that does not pass
// skips the timing. The list draws its rows from m_strCell, four cells to a command. ReadHeader
// must come before a run, as it supplies the carrier, its side and the tones.
constexpr double kStartWait = 1.5;    // s for the inputs' scanning to come up
constexpr double kTransitWait = 0.2;  // s from the command to the reading of its output
constexpr double kNextWait = 1.0;     // s between a command and the next
constexpr double kReturnTimeout = 10.0;  // s the stop-watch is given

constexpr unsigned kSwitchInputs = 32867;

// The stop-watch started by relay output 0 going off, which takes the command away, and
// stopped by the command output opening again: state 0 names the closed output (the 0 that
// showed the command passing) the stop waits to see leave.
constexpr int kRelayOff = 0;
constexpr int kOutputOpening = 0;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

// m_arming gets no poll timer of its own, since TimeReturnStep polls it from the page's ticks.
CPageProv53::CPageProv53(CHostConnection* host)
    : CPageProv(IDD, kCells, {.timer = CPageTimerRule::Fixed(0), .instruments = {UM_HFGEN, UM_RELAYS}, .extraInstruments = {UM_STOPWATCH}}, kCells, host),
      m_arming(*this, *this, {.bPollTimer = false, .onArgument = CStopwatchArmingRule::OnArgument::recordAddress})
{
    setWindowTitle(QStringLiteral("Прохождение команд"));
}

void CPageProv53::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    plat::BuildDialogTemplate(*this, {342, 226, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 218}},
        {DialogControl::custom, IDC_LIST, {12, 14, 318, 132}, "", nullptr, 0, CCommandList::New},
        {DialogControl::button, IDC_INVERT, {12, 150, 100, 14}, "Инвертировать выделение"},
        {DialogControl::label, plat::IDC_STATIC, {122, 164, 8, 8}, "U"},
        {DialogControl::edit, IDC_LEVEL, {132, 162, 26, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {160, 164, 8, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {172, 164, 10, 8}, "F1"},
        {DialogControl::edit, IDC_F1, {184, 162, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {226, 164, 12, 8}, "Гц"},
        {DialogControl::label, IDC_F2_LABEL, {242, 164, 10, 8}, "F2"},
        {DialogControl::edit, IDC_F2, {254, 162, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_F2_UNIT, {296, 164, 12, 8}, "Гц"},
        {DialogControl::label, IDC_D2_LABEL, {122, 188, 12, 8}, "D2"},
        {DialogControl::label, IDC_D2, {136, 184, 24, 14}, "contact"},
        {DialogControl::label, IDC_INPUT_LABEL, {172, 188, 14, 8}, "D1"},
        {DialogControl::label, IDC_D1, {188, 184, 24, 14}, "contact"},
        {DialogControl::button, IDC_START_STOP, {12, 202, 50, 14}, "Старт"},
        {DialogControl::button, IDC_NEXT, {68, 202, 50, 14}, "Дальше", nullptr, plat::WS_HIDDEN | plat::WS_DISABLED},
        {DialogControl::label, IDC_SPIN, {68, 205, 12, 8}, "|"},
    }});
    m_pList = Item<CCommandList>(IDC_LIST);
    // The command under test white on blue.
    m_pList->SetRule({.columns = {{"Команда", 60}, {"Частота", 110}, {"Результат", 270}},
                      .rowTexts = [this](int k) {
                          // The rows are built from the cells when they are drawn, so a changed
                          // cell needs only RedrawRow. Row 2 shows number 3, cell 8 and that
                          // command's result cell.
                          return std::vector<std::string>{std::to_string(k + 1), m_strCell[size_t(4 * k)],
                                                          m_strCell[size_t(ResultCell(k))]};
                      },
                      .isCurrent = [this](int k, int) { return IsRunning() && k == m_nCmd; }});
}

// The cells are seen only through the list.
void CPageProv53::DoDataExchange(plat::CDataExchange*) {}

plat::BOOL CPageProv53::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == IDC_INVERT) {
        OnInvertSelection();
        return plat::TRUE;
    }
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CPageProv53::resizeEvent(QResizeEvent* e)
{
    CPageProv::resizeEvent(e);
    m_ties.Apply(*this);
}

void CPageProv53::OnFirstActivation()
{
    // The order matters: TieLayout ties the children it finds, so the contacts must be in place,
    // and the list can be filled only when ReadHeader has set m_nCommands.
    PlaceContacts();
    TieLayout();
    ReadHeader();
    m_pList->Fill(m_nCommands);
}

void CPageProv53::PlaceContacts()
{
    for (int i = 0; i < 2; ++i) {
        CreateContactOverControl(&m_contact[i], i == 0 ? IDC_D2 : IDC_D1);
        m_contact[i].SetOnOffContact(contact::CContact::kIdle);
        m_contact[i].SetBoType(1);
        m_contact[i].SetNumber(0);
        m_contact[i].setEnabled(false);
    }
}

// The list grows with the page; the buttons under it keep to the bottom left, the generator's
// fields and the inputs to the bottom right.
void CPageProv53::TieLayout()
{
    using Sides = CLayoutTies::Sides;
    m_ties.Start(*this);
    m_ties.Tie(m_pList, Sides::all);
    const int listBottom = m_pList->geometry().bottom();
    const int buttonsRight = GetDlgItem(IDC_INVERT)->geometry().right();
    // Controls below the list are split by the right edge of the invert button: the level's label
    // at 122 lies beyond 112 and goes right, the start button at 12 stays left. The frame starts
    // above the list's bottom and is not tied.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->geometry().top() > listBottom)
            m_ties.Tie(child, child->geometry().left() > buttonsRight ? Sides::bottomRight : Sides::bottom);
}

void CPageProv53::ReadHeader()
{
    const CHeaderReader header = HeaderReader();
    // Capped, because this count bounds the indexing of the tones and the cells in the loop below.
    m_nCommands = std::min(header.Whole(CHeaderField::commandCount), kMaxCommands);
    m_nCounterpart = header.Whole(CHeaderField::counterpartIndex);
    for (int id : {int(IDC_F2_LABEL), int(IDC_F2_UNIT), int(IDC_F2)})
        ShowDlgItem(id, TwoFrequency());
    m_nCarrier = header.Whole(CHeaderField::carrier);
    m_nSide = header.CarrierSide(m_nCarrier);
    m_nCtrlOffset = header.Whole(CHeaderField::controlOffset);
    // The side of a carrier on neither band edge is unknown: the check cannot run.
    EnableDlgItem(IDC_START_STOP, header.IsChannel(m_nCarrier) && m_nSide != 0);
    for (int k = 0; k < m_nCommands; ++k) {
        m_dCmdFreq[k][0] = header.CommandTone(k, 0);
        m_dCmdFreq[k][1] = header.CommandTone(k, 1);
        m_strCell[size_t(4 * k)] = TwoFrequency() ? plat::Format("%0.0f\\%0.0f", m_dCmdFreq[k][0], m_dCmdFreq[k][1])
                                                  : plat::Format("%0.0f", m_dCmdFreq[k][0]);
    }
}

void CPageProv53::OnInvertSelection()
{
    m_pList->Invert();
}

bool CPageProv53::ValidateStart()
{
    m_nStep = sendCommand;
    // Done before the run for the ticked rows together, so that a run stopped early leaves those
    // it did not reach marked as untested.
    m_pList->MarkTickedNotTested([this](int k) -> std::string& { return m_strCell[size_t(ResultCell(k))]; });
    return m_pList->FirstTicked(m_nCmd);
}

void CPageProv53::ResetResults()
{
    m_pList->EnsureVisible(m_nCmd);
    // Only the first command's input counts as used; InputsSwitched adds the others as the run
    // reaches them.
    m_nInputMask = 1 << m_nCmdInput[m_nCmd];
}

void CPageProv53::SwitchOnInstruments()
{
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_ON, 0);
    m_dLevel = 1.0;
    // The control signal's frequency, to which the generator returns between commands: carrier
    // 100000, side -1 and offset 3000 give 97000 Hz.
    m_dFreq = m_nCarrier + m_nSide * m_nCtrlOffset;
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(m_pSetup->m_nTizm[2].Get()));
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    SetDlgItemText(IDC_LEVEL, Text(plat::Format("%0.0f", m_dLevel)));
    SetFrequency(CMD_SET_FREQ_HF, m_dFreq, IDC_F1);
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    if (!WaitStillBusy(kStartWait))
        return;
    ShowInput();
    for (contact::CContact& contact : m_contact)
        contact.setEnabled(true);
    // Locked so that the ticks cannot change under NextTicked during the run.
    EnableDlgItem(IDC_LIST, false);
}

void CPageProv53::SetFrequency(plat::WPARAM code, double hertz, int edit)
{
    SendMessageToFrame(UM_HFGEN, int(code), Hertz{hertz});
    SetDlgItemText(edit, Text(plat::Format("%0.0f", hertz)));
}

// The name of the input the command under test is read on.
void CPageProv53::ShowInput()
{
    // Inputs are counted from 0 and labelled from 1, so input 0 is D1.
    SetDlgItemText(IDC_INPUT_LABEL, Text(plat::Format("D%d", m_nCmdInput[m_nCmd] + 1)));
}

// Every tick, busy or not, shows the inputs.
void CPageProv53::OnTimer(plat::UINT_PTR id)
{
    if (!TurnSpinner(id, IDC_SPIN))
        return;
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!IsRunning())
        return;
    ShowInputs();
    if (m_bBusy)
        return;
    // Ticks may arrive while a step waits; with the flag set they only refresh the contacts and do
    // not start a second step.
    m_bBusy = 1;
    OnTick();
}

void CPageProv53::ShowInputs()
{
    const uint32_t inputs = Records().Inputs();
    m_contact[0].SetOnOffContact(short(halvorsk::GetBit(inputs, 2)));
    m_contact[1].SetOnOffContact(short(halvorsk::GetBit(inputs, 1)));
}

void CPageProv53::OnTick()
{
    switch (m_nStep) {
    case sendCommand: SendCommandStep(); break;
    case timeReturn: TimeReturnStep(); break;
    default: NextCommandStep(); break;
    }
    // The steps return here also when they leave early, so the next tick is let in whatever the
    // outcome.
    m_bBusy = 0;
}

void CPageProv53::SendCommandStep()
{
    // No command goes out while input D2 reads 0. After OK the step is unchanged and the next tick
    // tests the input again.
    if (halvorsk::GetBit(Records().Inputs(), 2) == 0) {
        // IsRunning is asked again because the run may have ended while the box was open, and
        // there would be nothing left to stop.
        if (plat::AfxMessageBox(kPressStart, plat::MB_OKCANCEL) == plat::IDCANCEL && IsRunning())
            OnStartStop();
        return;
    }
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_ON, 0);
    SendMessageToFrame(UM_HFGEN, CMD_ON, PART_FREQ_U);
    // Tones are offsets from the carrier on its known side: carrier 100000, side 1 and tone 850
    // give 100850 Hz.
    SetFrequency(CMD_SET_FREQ_HF, m_nCarrier + m_nSide * m_dCmdFreq[m_nCmd][0], IDC_F1);
    if (TwoFrequency())
        SetFrequency(CMD_SET_FREQ_LF, m_nCarrier + m_nSide * m_dCmdFreq[m_nCmd][1], IDC_F2);
    if (!WaitStillBusy(kTransitWait))
        return;
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    // A closed output reads 0: with input 2 and the inputs at binary 011 the command has passed,
    // with 111 it has not.
    const bool passed = (Records().Inputs() >> m_nCmdInput[m_nCmd] & 1) == 0;
    SetResult(passed ? "Прошла" : "Не прошла");
    if (!passed) {
        m_nStep = nextCommand;
        return;
    }
    ArmStopwatch();
    m_nStep = timeReturn;
}

void CPageProv53::ArmStopwatch()
{
    // Armed while the command is still on, since its removal is the start event. The stop input
    // changes with the command, so the request is made anew each time.
    CStopwatchRequest request;
    request.nStartMode = 1;
    request.nStopInput = m_nCmdInput[m_nCmd];
    request.nStartInput = 0;
    request.dActionTime = kReturnTimeout;
    request.nStartCondition = kRelayOff;
    request.nStopCondition = kOutputOpening;
    m_arming.Arm(request);
}

void CPageProv53::TimeReturnStep()
{
    switch (m_arming.Poll()) {
    case CStopwatchPoll::Result::pending: return;
    case CStopwatchPoll::Result::measured:
        m_dDelay = m_arming.Delay();
        // The delay is in seconds: 0.0123 is written as 12.30 мс.
        SetResult(plat::Format("Прошла. Задержка на возврат %0.2f мс", m_dDelay * 1000.0));
        break;
    default:  // switched off by the arming
        SetResult("Прошла. Задержка на возврат не определена");
        break;
    }
    m_nStep = nextCommand;
}

void CPageProv53::NextCommandStep()
{
    // Turns the relay output on again after the timing; with the generator back at the control
    // frequency, each command starts from the same state.
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_ON, 0);
    SendMessageToFrame(UM_HFGEN, CMD_OFF, PART_FREQ_U);
    SetFrequency(CMD_SET_FREQ_HF, m_dFreq, IDC_F1);
    SetDlgItemText(IDC_F2, {});
    if (!WaitStillBusy(kNextWait))
        return;
    const int previous = m_nCmd;
    const int next = m_pList->NextTicked(m_nCmd);
    if (next < 0) {
        OnStartStop();
        return;
    }
    m_nCmd = next;
    m_pList->EnsureVisible(m_nCmd);
    // Takes the highlight off the old row and puts it on the new one; rows skipped between them
    // are redrawn too.
    for (int row = previous; row <= m_nCmd; ++row)
        m_pList->RedrawRow(row);
    // False here means the run has ended, and OnStopRun has already set the step for the next one.
    if (!InputsSwitched())
        return;
    ShowInput();
    m_nStep = sendCommand;
}

bool CPageProv53::InputsSwitched()
{
    const int bit = 1 << m_nCmdInput[m_nCmd];
    // m_nInputMask holds the inputs used since the user was last asked to switch. For commands on
    // inputs 0, 1 and 0 it goes from 1 to 3, and the third command finds its bit set, so the user
    // is asked.
    if (!(m_nInputMask & bit)) {
        m_nInputMask |= bit;
        return true;
    }
    const std::string text = plat::Format("Следующая проверяемая команда %d.\n%s.", m_nCmd + 1,
                                          plat::LoadString(kSwitchInputs).c_str());
    if (plat::AfxMessageBox(text, plat::MB_OKCANCEL) == plat::IDCANCEL) {
        if (IsRunning())
            OnStartStop();
        return false;
    }
    m_nInputMask = bit;
    return IsRunning();
}

void CPageProv53::SetResult(const std::string& text)
{
    m_strCell[size_t(ResultCell(m_nCmd))] = text;
    m_pList->RedrawRow(m_nCmd);
}

// The stop-watch and relay output 0 are switched off too, so that nothing stays armed or
// closed behind a stopped page.
void CPageProv53::OnStopRun()
{
    m_nStep = sendCommand;
    m_arming.Abandon();
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, 0);
    EnableDlgItem(IDC_LIST, true);
    for (int id : {int(IDC_LEVEL), int(IDC_F1), int(IDC_F2)})
        SetDlgItemText(id, {});
    for (contact::CContact& contact : m_contact) {
        contact.SetOnOffContact(contact::CContact::kIdle);
        contact.setEnabled(false);
    }
    SetDlgItemText(IDC_INPUT_LABEL, QStringLiteral("D"));
    m_pList->Repaint();
}

void CPageProv53::OnDestroy()
{
    // The timer goes first so that no tick starts a step while the stop-watch and the relay are
    // being switched off. Both are dealt with here because the page can be closed in the middle of
    // a run.
    KillPageTimer();
    m_arming.Abandon();
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, 0);
    CPageProv::OnDestroy();
}

}  // namespace quilbrex
