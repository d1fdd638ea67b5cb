// CPageProv102: the rows, the step machine over them, the stop-watch's poll and the edge search.
#include "PageProv102.h"

#include "MeasurementHelpers.h"
#include "PageRecords.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QPalette>

namespace gorlimb {

namespace {

// The stop-watch's states of both contacts: open before the operate delay (both close on the
// command's tone), closed before the release delay (both open at the control frequency).
constexpr int kOpenBefore = 1, kClosedBefore = 0;
// The numbers below ten carry a leading space so that all the labels are two characters long.
const char* const kPage102RowLabels[CPageProv102::kRows] = {" 1", " 2", " 3", " 4", " 5", " 6", " 7",
                                                     " 8", " 9", "10", "11", "12", "13", "14"};
const char* const kPage102ColumnHeads[CPageProv102::kRowCells] = {"Tсраб, мс", "Tвозв, мс", "Fн, Гц", "Fср, Гц",
                                                                  "Fв, Гц"};
// The order matters: the index of the chosen entry is used directly as the input's number, so
// index 0 must be D1 and index 15 D16.
constexpr char kSixteenInputs[] = "D1\nD2\nD3\nD4\nD5\nD6\nD7\nD8\nD9\nD10\nD11\nD12\nD13\nD14\nD15\nD16";

CPageProvRule Page102Rule()
{
    return {.timer = CPageTimerRule::MeasureTime(kLfMeter, 0.5), .instruments = {UM_LFGEN, UM_RELAYS},
            .extraInstruments = {UM_STOPWATCH}};
}

// Inputs are counted from 0 here, as the combo boxes do, while GetBit is given the number from 1:
// index 2, shown as D3, asks for bit 3. A result of 1 is an open contact, 0 a closed one.
int Bit(uint32_t inputs, int input) { return halvorsk::GetBit(inputs, input + 1); }

}  // namespace

// The 14 rows of 5 cells make the 70 cells of step 9. The page itself is handed to the row ticks
// and to the stop-watch arming, which work through it.
CPageProv102::CPageProv102(CHostConnection* host)
    : CPageProv(IDD, kRows * kRowCells, Page102Rule(), kRows * kRowCells, host),
      m_rows(*this, {IDC_FIRST_ROW, kRows, IDC_ALL, IDC_NONE, IDC_START_STOP}),
      m_arming(*this, *this, {.onArgument = CStopwatchArmingRule::OnArgument::recordAddress})
{
    setWindowTitle(QStringLiteral("Проверка выходных узлов (УВ) и выходных реле"));
}

void CPageProv102::BuildTemplate()
{
    using plat::DialogControl;
    // Column c begins at 46 + 40c, so the last one spans 206 to 242 and stays clear of the stop
    // combo at 248. Row 13 lies at 24 + 15 * 13 = 219 and ends above the generator's frequency at
    // 248.
    constexpr int kTop = 24, kRowStep = 15, kCellLeft = 46, kCellStep = 40, kRight = 290;
    std::vector<plat::DialogItem> items = {
        {DialogControl::group, IDC_FRAME, {4, 4, 337, 277}},
        {DialogControl::label, plat::IDC_STATIC, {8, 12, 36, 8}, "Команда"},
        {DialogControl::label, plat::IDC_STATIC, {248, 12, 40, 8}, "Стоп по D"},
        {DialogControl::label, plat::IDC_STATIC, {kRight, 24, 48, 8}, "Старт по D"},
        {DialogControl::combo, IDC_START_INPUT, {kRight, 34, 36, 12}, "D1\nD2"},
        {DialogControl::frame, IDC_START_CONTACT, {kRight, 58, 20, 14}},
        {DialogControl::label, plat::IDC_STATIC, {kRight + 22, 61, 28, 8}, "Dстарт"},
        {DialogControl::frame, IDC_STOP_CONTACT, {kRight, 78, 20, 14}},
        {DialogControl::label, plat::IDC_STATIC, {kRight + 22, 81, 28, 8}, "Dстоп"},
        {DialogControl::button, IDC_ALL, {kRight, 160, 46, 14}, "Все"},
        {DialogControl::button, IDC_NONE, {kRight, 178, 46, 14}, "Сбросить"},
        {DialogControl::button, IDC_START_STOP, {kRight, 214, 46, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {kRight + 20, 232, 12, 8}, "|"},
        {DialogControl::label, plat::IDC_STATIC, {10, 250, 100, 8}, "Выдаем НЧ генератор"},
        {DialogControl::edit, IDC_FREQUENCY, {112, 248, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {156, 250, 12, 8}, "Гц"},
    };
    for (int column = 0; column < kRowCells; ++column)
        items.push_back({DialogControl::label, plat::IDC_STATIC, {kCellLeft + kCellStep * column, 12, 38, 8},
                         kPage102ColumnHeads[column], nullptr, plat::SS_CENTER});
    for (int row = 0; row < kRows; ++row) {
        const int y = kTop + kRowStep * row;
        items.push_back({DialogControl::check, IDC_FIRST_ROW + row, {10, y + 1, 26, 10}, kPage102RowLabels[row]});
        // The cells start disabled; EnableRowCells opens just those of the step being measured.
        for (int column = 0; column < kRowCells; ++column)
            items.push_back({DialogControl::edit, IDC_FIRST_CELL + Cell(row, column),
                             {kCellLeft + kCellStep * column, y, 36, 12}, "", nullptr, plat::WS_DISABLED});
        items.push_back({DialogControl::combo, IDC_FIRST_STOP_INPUT + row, {248, y, 36, 12}, kSixteenInputs});
    }
    plat::BuildDialogTemplate(*this, {345, 285, items});
}

plat::BOOL CPageProv102::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // The row ticks and the buttons that set or clear them all get the click first; what they
    // don't take goes on to the base page.
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && m_rows.OnClick(plat::LOWORD(wParam)))
        return plat::TRUE;
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CPageProv102::OnFirstActivation()
{
    // The contacts are drawn over the template's two frames, so this needs the dialog's controls
    // to exist. They stay idle and disabled until a run switches the instruments on.
    for (auto [contact, id] : {std::pair{&m_contactStart, IDC_START_CONTACT}, std::pair{&m_contactStop, IDC_STOP_CONTACT}}) {
        CreateContactOverControl(contact, plat::UINT(id));
        contact->SetOnOffContact(contact::CContact::kIdle);
        contact->SetBoType(1);
        contact->setEnabled(false);
    }
    m_contactStart.SetNumber(0);
    m_contactStop.SetNumber(1);
    // Row k stops by the relay of its command on D(k + 2).
    for (int row = 0; row < kRows; ++row)
        Item<QComboBox>(IDC_FIRST_STOP_INPUT + row)->setCurrentIndex(row + 2);
    Item<QComboBox>(IDC_START_INPUT)->setCurrentIndex(0);
    m_rows.TickAll(true);
    m_rows.OnClick(IDC_FIRST_ROW);
}

// Locks the choice of rows and inputs for the length of a run, and opens it again afterwards.
void CPageProv102::EnableSetup(bool enable)
{
    m_rows.Enable(enable);
    for (int row = 0; row < kRows; ++row)
        EnableDlgItem(IDC_FIRST_STOP_INPUT + row, enable);
    EnableDlgItem(IDC_START_INPUT, enable);
}

// Works on the current row, so m_nRow must be below kRows when this is called.
void CPageProv102::EnableRowCells(int first, int last, bool enable)
{
    for (int column = first; column <= last; ++column)
        EnableDlgItem(IDC_FIRST_CELL + Cell(m_nRow, column), enable);
}

bool CPageProv102::ValidateStart()
{
    // With no row ticked the search ends at kRows and the start is refused. m_nRow keeps that
    // value, which is why OnStopRun tests it before touching the row's cells.
    m_nRow = m_rows.NextTicked(0);
    UpdateDataGuarded(plat::TRUE);
    return m_nRow < kRows;
}

double CPageProv102::PaceMs() { return MeterTimeMs(kLfMeter); }

void CPageProv102::SwitchOnInstruments()
{
    m_nStep = operateDelay;
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    SendMessageToFrame(UM_LFGEN, CMD_ON, int(Records().MeasureTimeCode(kLfMeter)));
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, Volts{kLevel});
    // Milliseconds divided by 500 give twice the meter's time in seconds: 400 ms become 0.8. The
    // run may end during the wait, so nothing more is done unless it still goes on.
    if (!WaitStillBusy(PaceMs() / 500.0) || !IsRunning())
        return;
    EnableSetup(false);
    m_contactStart.setEnabled(true);
    m_contactStop.setEnabled(true);
    RunStep();
}

void CPageProv102::OnStopRun()
{
    // The step goes idle first, because the Repaint at the end takes its colours from it and so
    // clears the highlight.
    m_nStep = idle;
    m_arming.Abandon();
    EnableSetup(true);
    if (m_nRow < kRows)
        EnableRowCells(0, kRowCells - 1, false);
    for (contact::CContact* contact : {&m_contactStart, &m_contactStop}) {
        contact->SetOnOffContact(contact::CContact::kIdle);
        contact->setEnabled(false);
    }
    SetDlgItemText(IDC_FREQUENCY, QString());
    Repaint();
}

// Starts the current step. The delay steps are then finished by PollTick and the edge steps by
// EdgeTick, which raise m_nStep by one and come back here, so the steps' values must follow each
// other in the order they are run.
void CPageProv102::RunStep()
{
    Repaint();
    switch (m_nStep) {
    case operateDelay: OperateDelayStep(); break;
    case releaseDelay: ReleaseDelayStep(); break;
    case lowerEdge: EdgeStep(-1); break;
    case upperEdge: EdgeStep(1); break;
    case nextRow: NextRowStep(); break;
    default: m_bBusy = 0; break;
    }
}

void CPageProv102::GiveFrequency(double hertz)
{
    // The value is kept as well as sent: EdgeStep starts its search from it.
    m_dFreq = hertz;
    SetDlgItemText(IDC_FREQUENCY, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, Hertz{m_dFreq});
}

// Asks the relays for their inputs and takes them from the records after a brief wait. On false
// the run has ended or the wait was broken off, and the caller must return at once without using
// the inputs.
bool CPageProv102::ReadInputsNow(uint32_t& inputs)
{
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!WaitStillBusy(0.001) || !IsRunning())
        return false;
    inputs = Records().Inputs();
    return true;
}

// Waits twice the meter's time before reading, so that the relays can follow a frequency just
// given.
bool CPageProv102::ReadInputsSettled(uint32_t& inputs)
{
    return WaitStillBusy(PaceMs() / 500.0) && IsRunning() && ReadInputsNow(inputs);
}

void CPageProv102::StopWithMessage(const std::string& text)
{
    // The run is ended before the box opens, since the box keeps handling events, timer ticks
    // among them, until it is answered.
    OnStartStop();
    plat::AfxMessageBox(QString::fromStdString(text), plat::MB_ICONINFORMATION);
}

// Both contacts must stand open at the control frequency before the command's tone comes.
void CPageProv102::OperateDelayStep()
{
    m_bBusy = 1;
    const int start = Item<QComboBox>(IDC_START_INPUT)->currentIndex();
    const int stop = Item<QComboBox>(IDC_FIRST_STOP_INPUT + m_nRow)->currentIndex();
    // An index of -1 means that nothing is chosen in the combo box; without both inputs the row
    // can't be measured.
    if (start < 0 || stop < 0) {
        OnStartStop();
        return;
    }
    m_nStartInput = start;
    m_nStopInput = stop;
    GiveFrequency(kControlFrequency);
    uint32_t inputs = 0;
    if (!ReadInputsSettled(inputs))
        return;
    if (Bit(inputs, m_nStartInput) != 1 || Bit(inputs, m_nStopInput) != 1) {
        StopWithMessage(plat::LoadString(kWrongConnection));
        return;
    }
    // The stop-watch is armed before the tone is given; the other way round the contacts could
    // close before it was waiting for them.
    if (!Arm(kOpenBefore))
        return;
    GiveFrequency(RowFrequency(m_nRow));
    EnableRowCells(0, 0, true);
    Repaint();
    m_bBusy = 0;
}

void CPageProv102::ReleaseDelayStep()
{
    m_bBusy = 1;
    // The stop-watch is switched off after the operate delay and armed anew. The row's tone is
    // still on, so both contacts are closed, and going back to the control frequency is what opens
    // them.
    SendMessageToFrame(UM_STOPWATCH, CMD_OFF, CMD_OFF);
    EnableRowCells(0, 0, false);
    if (!Arm(kClosedBefore))
        return;
    GiveFrequency(kControlFrequency);
    EnableRowCells(1, 1, true);
    Repaint();
    m_bBusy = 0;
}

// The state passed is the one both contacts have before the event, and it serves as the start and
// the stop condition alike. If arming fails the run is ended here, so callers simply return.
bool CPageProv102::Arm(int contactState)
{
    CStopwatchRequest request;
    request.nStopInput = m_nStopInput;
    request.nStartInput = m_nStartInput;
    request.dActionTime = kTimeOut;
    request.nStartCondition = contactState;
    request.nStopCondition = contactState;
    if (m_arming.Arm(request))
        return true;
    OnStartStop();
    return false;
}

// At the nominal frequency the relay must stand operated (closed) before an edge is searched.
void CPageProv102::EdgeStep(int direction)
{
    m_bBusy = 1;
    UpdateDataGuarded(plat::TRUE);
    // Done once per row, on entering the downward search: the stop-watch's part is over, so its
    // poll timer is stopped and the three frequency cells are opened together.
    if (direction < 0) {
        m_contactStart.SetOnOffContact(contact::CContact::kIdle);
        EnableRowCells(1, 1, false);
        EnableRowCells(2, 4, true);
        m_arming.KillPollTimer();
    }
    // Each search sets out from the row's nominal frequency, so the upward one doesn't begin at
    // the lower edge just found.
    GiveFrequency(RowFrequency(m_nRow));
    uint32_t inputs = 0;
    if (!ReadInputsSettled(inputs))
        return;
    if (Bit(inputs, m_nStopInput) == 1) {
        StopWithMessage(plat::LoadString(kWrongConnection));
        return;
    }
    m_edge.Start(m_dFreq, direction);
    m_bBusy = 0;
}

void CPageProv102::NextRowStep()
{
    UpdateDataGuarded(plat::TRUE);
    // The finished row's cells are closed before m_nRow moves on, as EnableRowCells sees only the
    // current row.
    EnableRowCells(2, 4, false);
    m_nRow = m_rows.NextTicked(m_nRow + 1);
    if (m_nRow >= kRows) {
        // Past the last ticked row the index returns to 0, a valid row for OnStopRun, and the run
        // ends.
        m_nRow = 0;
        OnStartStop();
        return;
    }
    m_nStep = operateDelay;
    RunStep();
}

void CPageProv102::OnTimer(plat::UINT_PTR id)
{
    // The page has two timers: the poll of the stop-watch is handled here, any other tick by the
    // base page. A poll that finds the page busy or the run over is dropped.
    if (!m_arming.IsPollTick(id)) {
        CPageProv::OnTimer(id);
        return;
    }
    if (m_bBusy || !IsRunning())
        return;
    m_bBusy = 1;
    PollTick();
}

void CPageProv102::OnDestroy()
{
    // The poll timer is stopped before the base page is torn down.
    m_arming.KillPollTimer();
    CPageProv::OnDestroy();
}

void CPageProv102::OnTick()
{
    // Only the edge search moves on with the page's own tick. The delays are followed by the poll
    // timer, so there the tick just gives up the busy mark.
    if (m_nStep == lowerEdge || m_nStep == upperEdge)
        EdgeTick();
    else
        m_bBusy = 0;
}

void CPageProv102::ShowContact(contact::CContact& contact, uint32_t inputs, int input)
{
    // The contact is set only when its state has changed.
    const short state = short(Bit(inputs, input));
    if (contact.GetOnOffContact() != state)
        contact.SetOnOffContact(state);
}

void CPageProv102::WriteCell(int column, const std::string& text)
{
    // The text goes into the current row's stored cell first, and the FALSE update then carries it
    // from there to the dialog.
    m_strCell[size_t(Cell(m_nRow, column))] = text;
    UpdateDataGuarded(plat::FALSE);
}

// Shows both contacts and then acts on the stop-watch's answer. A pending one frees the page for
// the next poll, a measured one writes the delay and starts the next step, and a missing start or
// stop ends the run with a message.
void CPageProv102::PollTick()
{
    uint32_t inputs = 0;
    if (!ReadInputsNow(inputs))
        return;
    ShowContact(m_contactStart, inputs, m_nStartInput);
    ShowContact(m_contactStop, inputs, m_nStopInput);
    // The operate delay gives column 0 and the release delay column 1.
    const int column = m_nStep - operateDelay;
    switch (m_arming.Poll()) {
    case CStopwatchPoll::Result::pending:
        // The process runs: its time so far.
        if (m_arming.Started())
            WriteCell(column, plat::Format("%0.1f", m_arming.Delay() * 1000.0));
        m_bBusy = 0;
        return;
    case CStopwatchPoll::Result::measured:
        // Seconds become milliseconds to a tenth: 0.0123 is written as 12.3.
        WriteCell(column, plat::Format("%0.1f", m_arming.Delay() * 1000.0));
        ++m_nStep;
        RunStep();
        return;
    case CStopwatchPoll::Result::noStart:
        // The message names the input as the lists show it, so index 0 is told as D1.
        StopWithMessage(plat::Format(plat::LoadString(kNoStart).c_str(), m_nStartInput + 1));
        return;
    case CStopwatchPoll::Result::noStop:
        StopWithMessage(plat::Format(plat::LoadString(kNoStop).c_str(), m_nStopInput + 1));
        return;
    }
}

void CPageProv102::EdgeTick()
{
    uint32_t inputs = 0;
    if (!ReadInputsNow(inputs))
        return;
    ShowContact(m_contactStop, inputs, m_nStopInput);
    // The search is told whether the stop contact is open. True means the edge is found and
    // Frequency() gives it; otherwise Frequency() is the next point to try.
    if (m_edge.OnReading(Bit(inputs, m_nStopInput) == 1)) {
        const double edge = m_edge.Frequency();
        if (m_nStep == lowerEdge) {
            m_dLowerEdge = edge;
            WriteCell(2, plat::Format("%0.0f", edge));
        } else {
            WriteCell(4, plat::Format("%0.0f", edge));
            // The middle frequency needs both edges, so it is written only after the upper one:
            // 1000 and 1040 Hz give 1020. The lower edge comes from m_dLowerEdge rather than from
            // the rounded text of its cell.
            WriteCell(3, plat::Format("%0.0f", (m_dLowerEdge + edge) / 2.0));
        }
        ++m_nStep;
        RunStep();
        m_bBusy = 0;
        return;
    }
    // The new frequency is given and waited for in this tick, so the reading at the start of the
    // next one belongs to it.
    GiveFrequency(m_edge.Frequency());
    if (!WaitStillBusy(PaceMs() / 500.0))
        return;
    m_bBusy = 0;
}

// The cell measured now and the generator's frequency white on blue.
void CPageProv102::Repaint()
{
    // In any other step first and last stay at -1, no column falls between them, and every cell
    // gets its ordinary colours back.
    int first = -1, last = -1;
    if (m_nStep == operateDelay || m_nStep == releaseDelay)
        first = last = m_nStep - operateDelay;
    else if (m_nStep == lowerEdge || m_nStep == upperEdge)
        first = 2, last = 4;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kRowCells; ++column) {
            QWidget* edit = GetDlgItem(IDC_FIRST_CELL + Cell(row, column));
            if (row == m_nRow && column >= first && column <= last)
                m_colours.Paint(edit, CPointColours::blue, CPointColours::kWhite);
            else
                edit->setPalette(QPalette());
        }
    if (first >= 0)
        m_colours.Paint(GetDlgItem(IDC_FREQUENCY), CPointColours::blue, CPointColours::kWhite);
    else
        GetDlgItem(IDC_FREQUENCY)->setPalette(QPalette());
}

}  // namespace gorlimb
