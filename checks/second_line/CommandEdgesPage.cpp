// CCommandEdgesPage: the rows, the automatic edge search of the commands and the hand-tuned
// control frequencies.
#include "CommandEdgesPage.h"

#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>

namespace {

// The offsets above F0 (Hz) by table index: the commands, then the two control frequencies.
constexpr double kEdgeOffsets[CCommandEdgesPage::kTableSize] = {
    1140, 1260, 1380, 1500, 1620, 1740, 1860, 1980, 2100, 2220, 2340, 2460, 2580, 2700, 2820, 2940,
    1200, 1320, 1440, 1560, 1680, 1800, 1920, 2040, 2160, 2280, 2400, 2520, 2640, 2760, 3000, 2880,
    3060, 3180};

// Also the change of one spin step, and so the resolution of every recorded edge.
constexpr double kStepHz = 1.0;
constexpr double kStepWait = 0.5;    // s after each step of a search
constexpr double kTuneWait = 0.1;    // s after the first row's nominal frequency is set at Start
constexpr double kInputWait = 0.001;  // s after the inputs are asked for

constexpr unsigned kEdgesPressStart = 32854;
constexpr unsigned kWrongScheme = 32795;
constexpr unsigned kLowerByHand = 32858;
constexpr unsigned kRaiseByHand = 32859;

bool Unfilled(const std::string& cell)
{
    // A leading 'T' marks a placeholder. The test for empty comes first because front() needs a
    // character.
    return cell.empty() || cell.front() == 'T';
}

}  // namespace

CCommandEdgesPage::CCommandEdgesPage(CCommandEdgesRule rule, CHostConnection* host)
    : CPageProv(IDD, kCells, {.timer = CPageTimerRule::MeasureTime(2, 0.5), .instruments = {UM_HFGEN}, .extraInstruments = {UM_RELAYS}}, kCells, host),
      m_rule(std::move(rule))
{
    // Rows count as within the norm until a width is checked, so an unmeasured row is not painted
    // red.
    m_bNorm.fill(1);
    setWindowTitle(QString::fromUtf8(m_rule.title));
}

double CCommandEdgesPage::TableOffset(int t)
{
    return t >= 0 && t < kTableSize ? kEdgeOffsets[t] : 0.0;
}

// Both limits belong to the norm. Without norms in the rule every width passes. The result is only
// a flag for the list's colouring and is not kept in a cell.
void CCommandEdgesPage::CheckNorm(int t, double width)
{
    if (t < 0 || t >= kTableSize)
        return;
    if (!m_rule.norms) {
        m_bNorm[size_t(t)] = 1;
        return;
    }
    const CCommandEdgesRule::WidthNorm& norm = t < kFirstControlRow ? m_rule.norms->command : m_rule.norms->control;
    m_bNorm[size_t(t)] = width >= norm.low && width <= norm.high;
}

void CCommandEdgesPage::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, m_rule.dialog);
    m_pList = Item<CCommandList>(IDC_LIST);
    m_pList->SetRule(ListRule());
}

// The rows' texts from the cells of their table index; the edge sought white on blue while
// the run is on, a row outside its norm white on red.
CCommandListRule CCommandEdgesPage::ListRule()
{
    const std::array<int, 5>& widths = m_rule.columnWidths;
    return {.columns = {{"Команда", widths[0]},
                        {"Нижняя, Гц", widths[1], plat::LVCFMT_CENTER},
                        {"Средняя, Гц", widths[2], plat::LVCFMT_CENTER},
                        {"Верхняя, Гц", widths[3], plat::LVCFMT_CENTER},
                        {"Ширина полосы, Гц", widths[4], plat::LVCFMT_CENTER}},
            .rowTexts = [this](int row) { return RowTexts(row); },
            .itemData = [this](int row) { return SlotOfRow(row); },
            .isCurrent = [this](int row, int column) { return IsRunning() && row == m_nRow && column == m_nEdge + 1; },
            .outOfNorm = [this](int row) { return !m_bNorm[size_t(TableIndex(row))]; }};
}

// The page has no fields of its own: the dispatcher alone moves its cells.
void CCommandEdgesPage::DoDataExchange(plat::CDataExchange*) {}

plat::BOOL CCommandEdgesPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        switch (plat::LOWORD(wParam)) {
        case IDC_NEXT: OnNext(); return plat::TRUE;
        case IDC_INVERT: OnInvertSelection(); return plat::TRUE;
        default: break;
        }
    }
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CCommandEdgesPage::resizeEvent(QResizeEvent* e)
{
    CPageProv::resizeEvent(e);
    m_ties.Apply(*this);
}

void CCommandEdgesPage::OnFirstActivation()
{
    using Sides = CLayoutTies::Sides;
    m_ties.Start(*this);
    for (int id : {int(IDC_START_STOP), int(IDC_NEXT), int(IDC_SPIN)})
        m_ties.Tie(GetDlgItem(id), Sides::bottom);
    m_ties.Tie(m_pList, Sides::all);
    CreateContactOverControl(&m_contact, IDC_CONTACT);
    for (int id : {int(IDC_LEVEL), int(IDC_FREQ), 1136, 1137, 1138, int(IDC_UPDOWN), int(IDC_INPUT)})
        m_ties.Tie(GetDlgItem(id), Sides::bottomRight);
    m_ties.Tie(&m_contact, Sides::bottomRight);
    // The contact stays idle and disabled until ReadOutput has a state to show.
    m_contact.SetOnOffContact(contact::CContact::kIdle);
    m_contact.SetBoType(1);
    m_contact.SetNumber(0);
    m_contact.setEnabled(false);
    m_dBandFreq = HeaderReader().Hz(CHeaderField::bandLower);
    Item<QComboBox>(IDC_INPUT)->setCurrentIndex(0);
    SetDlgItemText(IDC_LEVEL, QStringLiteral("5"));
    // The norm flags are worked out again from the stored widths, before the list is filled with
    // rows that use them. Placeholders are skipped, as atof would turn them into a width of 0.
    for (int t = 0; t < kTableSize; ++t)
        if (const std::string& width = m_strCell[size_t(kWidthCell + t)]; !Unfilled(width))
            CheckNorm(t, std::atof(width.c_str()));
    FillList();
}

void CCommandEdgesPage::FillList()
{
    // The two extra rows are the control frequencies. m_nRows must be set before Fill, because the
    // list's callbacks compute the row's slot from it.
    m_nRows = HeaderReader().Whole(CHeaderField::commandCount) + 2;
    m_pList->Fill(m_nRows);
}

// Rows past the commands are the control frequencies.
int CCommandEdgesPage::SlotOfRow(int row) const
{
    // With 10 commands there are 12 rows: row 9 is slot 9, rows 10 and 11 are kFirstControlRow and
    // the slot after it. The control frequencies thus keep their cells whatever the number of
    // commands.
    const int commands = m_nRows - 2;
    return row < commands ? row : kFirstControlRow + row - commands;
}

int CCommandEdgesPage::TableIndex(int row) const
{
    return m_pList ? int(m_pList->GetItemData(row)) : 0;
}

// The row's name, then its cells.
std::vector<std::string> CCommandEdgesPage::RowTexts(int row) const
{
    const int commands = m_nRows - 2;
    const int t = SlotOfRow(row);
    std::vector<std::string> texts = {row >= commands ? plat::Format("КЧ%d", row - commands + 1) : plat::Format("ПА%d", row + 1)};
    // Each slot has three neighbouring cells for the lower, middle and upper frequency, and its
    // width in a separate block: slot 2 uses cells 6, 7, 8 and kWidthCell + 2.
    for (int cell : {3 * t, 3 * t + 1, 3 * t + 2, kWidthCell + t})
        texts.push_back(m_strCell[size_t(cell)]);
    return texts;
}

void CCommandEdgesPage::OnInvertSelection()
{
    m_pList->Invert();
}

bool CCommandEdgesPage::ValidateStart()
{
    // F0 is taken from the header again, as every frequency of the run is built on it. Without a
    // ticked row the run does not start.
    if (!HeaderChannel(CHeaderField::bandLower, m_dBandFreq))
        return false;
    return m_pList->FirstTicked(m_nRow);
}

void CCommandEdgesPage::ResetResults()
{
    m_pList->EnsureVisible(m_nRow);
    m_nEdge = 0;
    m_dLevel = std::atof(GetDlgItemText(IDC_LEVEL).toStdString().c_str());
    // No selection becomes input 0, since ReadOutput shifts by this number and it must not be
    // negative.
    m_nInput = std::max(Item<QComboBox>(IDC_INPUT)->currentIndex(), 0);
}

// A control row starts at its own nominal frequency and is handed to the user. A command row
// starts at the control offset, waits for the message to be confirmed, and only then goes to its
// nominal frequency, where the output must still be off.
void CCommandEdgesPage::SwitchOnInstruments()
{
    const int tizm = int(m_pSetup->m_nTizm[2].Get());
    SendMessageToFrame(UM_HFGEN, CMD_ON, tizm);
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    ShowLevel();
    const int t = TableIndex(m_nRow);
    SetFrequency(m_dBandFreq + (IsControlRow(m_nRow) ? TableOffset(t) : kControlOffset));
    EnableChoice(false);
    if (IsControlRow(m_nRow)) {
        EnableManual(true);
        AskManualTuning(kLowerByHand);
        return;
    }
    plat::AfxMessageBox(kEdgesPressStart);
    // The run can end while the message box is open, so this is tested before the generator is
    // touched again.
    if (!m_bBusy)
        return;
    SetFrequency(m_dBandFreq + TableOffset(t));
    if (WaitStillBusy(kTuneWait))
        OutputOffAtNominal();
}

void CCommandEdgesPage::ShowLevel()
{
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.3f", m_dLevel)));
}

// Keeps m_dFreq, the generator and the field equal. Code that changes m_dFreq alone relies on a
// later call to reach the generator.
void CCommandEdgesPage::SetFrequency(double hertz)
{
    m_dFreq = hertz;
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SetDlgItemText(IDC_FREQ, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
}

void CCommandEdgesPage::EnableChoice(bool enable)
{
    for (int id : {int(IDC_LIST), int(IDC_INPUT), int(IDC_INVERT)})
        EnableDlgItem(id, enable);
    Item<QLineEdit>(IDC_LEVEL)->setReadOnly(!enable);
}

void CCommandEdgesPage::EnableManual(bool enable)
{
    EnableDlgItem(IDC_UPDOWN, enable);
    EnableDlgItem(IDC_NEXT, enable);
    // Hand tuning does not read the output, so a state left from a command row is cleared.
    // Disabling leaves the contact alone.
    if (enable) {
        m_contact.SetOnOffContact(contact::CContact::kIdle);
        m_contact.setEnabled(false);
    }
}

void CCommandEdgesPage::AskManualTuning(unsigned stringId)
{
    plat::AfxMessageBox(stringId);
    if (QWidget* edit = GetDlgItem(IDC_FREQ))
        edit->setFocus();
}

// Passes through the control offset before going to the row's nominal frequency, for the second
// edge as well as for a new row. False means the run ended during a wait or the output check
// failed; the callers need not act on it, as the failed check stops the run itself.
bool CCommandEdgesPage::PrepareCommandRow()
{
    SetFrequency(m_dBandFreq + kControlOffset);
    // A rest time of 0 skips the wait, and the nominal frequency follows at once.
    if (m_rule.dRetuneRestWait > 0.0 && !WaitStillBusy(m_rule.dRetuneRestWait))
        return false;
    SetFrequency(m_dBandFreq + TableOffset(TableIndex(m_nRow)));
    return WaitStillBusy(m_rule.dRetuneWait) && OutputOffAtNominal();
}

bool CCommandEdgesPage::ReadOutput(bool& on)
{
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!WaitStillBusy(kInputWait))
        return false;
    // The chosen input's bit: for input 3 and inputs 8 the shift gives 1, so the output is on.
    // `on` is left untouched when the wait was cut short.
    on = (Records().Inputs() >> m_nInput & 1) != 0;
    m_contact.setEnabled(true);
    m_contact.SetOnOffContact(short(on));
    return true;
}

// On at the nominal frequency, the receiver is wired wrongly.
bool CCommandEdgesPage::OutputOffAtNominal()
{
    bool on = false;
    if (!ReadOutput(on))
        return false;
    if (!on)
        return true;
    plat::AfxMessageBox(kWrongScheme);
    // The run may have ended while the message was open; OnStartStop is called only if there is
    // still a run to stop.
    if (IsRunning())
        OnStartStop();
    return false;
}

void CCommandEdgesPage::OnTick()
{
    if (IsControlRow(m_nRow))
        ControlRowTick();
    else
        CommandRowTick();
}

void CCommandEdgesPage::ControlRowTick()
{
    // Sends the frequency the user has set with the spin since the last tick.
    SetFrequency(m_dFreq);
    m_bBusy = 0;
}

// One step of the edge search: the output read, the edge recorded once it switched, else the
// generator one step further from the nominal.
void CCommandEdgesPage::CommandRowTick()
{
    // The output is read before the step, so it belongs to the frequency set by the previous tick,
    // which has had kStepWait to settle.
    bool on = false;
    if (!ReadOutput(on))
        return;
    if (on) {
        OnNext();
        m_bBusy = 0;
        return;
    }
    // From a nominal 1140 Hz above F0 the lower search goes 1139, 1138 and so on, the upper one
    // 1141, 1142.
    SetFrequency(m_dFreq + (m_nEdge == 0 ? -kStepHz : kStepHz));
    if (WaitStillBusy(kStepWait))
        m_bBusy = 0;
}

void CCommandEdgesPage::OnDeltaPos(int id, int delta)
{
    if (id != IDC_UPDOWN)
        return;
    // Changes only the number and the field; ControlRowTick passes it to the generator.
    m_dFreq += delta * kStepHz;
    SetDlgItemText(IDC_FREQ, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
}

void CCommandEdgesPage::OnNext()
{
    if (!IsRunning())
        return;
    // The button's press may come between ticks: the ticks wait until it is done.
    const int wasBusy = m_bBusy;
    m_bBusy = 1;
    RecordEdge();
    // If recording the edge ended the run, m_bBusy is already 0 and must stay so; restoring the
    // old value would mark the page busy again.
    if (m_bBusy)
        m_bBusy = wasBusy;
}

// The first call for a row stores the lower edge and returns to the nominal frequency; the second
// stores the upper edge and derives the rest. With F0 at 100000 Hz and edges at 101100 and 101180,
// the cells get 1100, 1180, the middle 1140 and the width 80.
void CCommandEdgesPage::RecordEdge()
{
    const int t = TableIndex(m_nRow);
    m_strCell[size_t(3 * t + m_nEdge)] = plat::Format("%0.0f", m_dFreq - m_dBandFreq);
    if (m_nEdge == 0) {
        m_dFirstEdge = m_dFreq;
        // Skips 1, the middle frequency's cell.
        m_nEdge = 2;
        m_pList->RedrawRow(m_nRow);
        // A control row is tuned on from here and its next tick sends the value; for a command row
        // PrepareCommandRow sets the frequency itself.
        m_dFreq = m_dBandFreq + TableOffset(t);
        if (IsControlRow(m_nRow))
            AskManualTuning(kRaiseByHand);
        else
            PrepareCommandRow();
        return;
    }
    const double width = m_dFreq - m_dFirstEdge;
    m_strCell[size_t(3 * t + 1)] = plat::Format("%0.0f", (m_dFirstEdge + m_dFreq) / 2 - m_dBandFreq);
    m_strCell[size_t(kWidthCell + t)] = plat::Format("%0.0f", width);
    CheckNorm(t, width);
    UpdateDataGuarded(plat::FALSE);
    GoToNextRow();
}

void CCommandEdgesPage::GoToNextRow()
{
    const int previous = m_nRow;
    const int next = m_pList->NextTicked(m_nRow);
    if (next < 0) {
        // Nothing ticked is left, so the run is stopped from here.
        m_nRow = 0;
        m_pList->RedrawRow(previous);
        OnStartStop();
        return;
    }
    m_nRow = next;
    m_nEdge = 0;
    m_pList->EnsureVisible(m_nRow);
    // Both rows are redrawn after m_nRow and m_nEdge have changed, since the highlight is decided
    // from them.
    m_pList->RedrawRow(previous);
    m_pList->RedrawRow(m_nRow);
    m_dFreq = m_dBandFreq + TableOffset(TableIndex(m_nRow));
    if (!IsControlRow(m_nRow)) {
        PrepareCommandRow();
        return;
    }
    // Manual controls are switched on only when passing from a command to a control row; between
    // control rows they already are.
    if (!IsControlRow(previous))
        EnableManual(true);
    AskManualTuning(kLowerByHand);
}

void CCommandEdgesPage::OnStopRun()
{
    EnableChoice(true);
    // The level stays for the next run: an empty field would start it at 0 V.
    ShowLevel();
    SetDlgItemText(IDC_FREQ, {});
    EnableManual(false);
    // EnableManual(false) does not reset the contact, so that is done here.
    m_contact.SetOnOffContact(contact::CContact::kIdle);
    m_contact.setEnabled(false);
    // The list is painted again because the highlight of the edge sought depends on the run being
    // on.
    m_pList->Repaint();
}

