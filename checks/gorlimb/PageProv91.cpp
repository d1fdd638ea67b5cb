// CPageProv91: the rows' states, the relay search, the sweep and its band, the two views.
#include "PageProv91.h"

#include "BandEdgeSearch.h"
#include "MillivoltCell.h"
#include "PageRecords.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

namespace gorlimb {

namespace {

constexpr int kSwitchOnTime = 2;    // the element of the measurement times the instruments start with
// The fourth reading at a frequency is the one that goes into the graph and the peak; SweepTick()
// then starts the count again.
constexpr int kSettlingReadings = 3;  // readings only shown at each frequency of the sweep
// Nine table labels are "Ком." and the 8 column heads; 16 frequency labels are the head and the 15
// rows. A change of kRows or kRowCells must be carried over here.
constexpr int kTableLabels = 9, kFrequencyLabels = 16, kResults = 6;

// A column's norm, bounds included; none where the low bound lies above the high one.
struct ColumnNorm {
    double low, high;
};
// No value can meet these bounds, so Norm() tests for them first and answers -1 instead of 0.
constexpr ColumnNorm kNoNorm = {1.0, 0.0};
// Fн, Fср and Fв share the centre's norm: within 5 Hz of the channel's frequency.
constexpr ColumnNorm kCommandNorms[CPageProv91::kRowCells] = {{-5, 5},     {-5, 5},     {-5, 5},    {140, 180},
                                                             {140, 180}, {100, 130}, {1.1, 1.8}, kNoNorm};
constexpr ColumnNorm kControlNorms[CPageProv91::kRowCells] = {kNoNorm,    kNoNorm, kNoNorm,    {220, 260},
                                                             {220, 260}, kNoNorm, {2.0, 2.2}, kNoNorm};

// Command 1 at 1380 Hz is swept from 1310 to 1450 Hz in 29 points, on a graph from 1300 to 1460.
// The control channel at 3120 Hz gets 33 points from 2960 to 3280.
constexpr CPageProv91::SweepRule kCommandSweep = {70.0, 5.0, 80.0};
constexpr CPageProv91::SweepRule kControlSweep = {160.0, 10.0, 180.0};

const char* const kPage91RowLabels[CPageProv91::kRows] = {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8",
                                                    " 9", "10", "11", "12", "13", "14", " к"};
const char* const kPage91ColumnHeads[CPageProv91::kRowCells] = {
    "Fн, Гц", "Fср, Гц", "Fв, Гц", "Uф.вых, мВ", "Uф.вых макс, мВ", "Uф.вых сраб, мВ", "К зап", "Iвых, дел"};
const char* const kResultHeads[kResults] = {"Fн, Гц", "Fср, Гц", "Fв, Гц", "Uф.вых макс, мВ", "Uф.вых сраб, мВ", "К зап"};

CPageProvRule Page91Rule()
{
    return {.timer = CPageTimerRule::MeasureTime(kLfMeter, 1.0), .instruments = {UM_LFMULT, UM_LFGEN, UM_RELAYS}};
}

// 0.1 V a tick, a hundredth down a tick while operated and up after the release, five held
// ticks; a relay operated at 0 V leaves the bounds.
CTripSearchRule Page91SearchRule()
{
    return {.bEveryOtherTick = false, .dFineDivisor = 10.0, .nHeldTicks = 5, .nCheckedInputs = 1,
            .bCoarseStepBack = false, .bStopAtLowerBound = false};
}

// A cell's verdict from the text it is judged by: a cell never filled ("T…"), one without a
// number ("не изм.") or in a column without a norm counts as within.
int Verdict(int row, int column, const std::string& judged)
{
    char* end = nullptr;
    const double value = std::strtod(judged.c_str(), &end);
    // The empty test must stay first, as front() needs a character; strtod leaves end at the start
    // of the text when it finds no number.
    if (judged.empty() || judged.front() == 'T' || end == judged.c_str())
        return 1;
    // The test is against 0 and not for 1, because Norm() answers -1 where the column has no norm.
    return CPageProv91::Norm(row, column, value) != 0 ? 1 : 0;
}

}  // namespace

// The page has 120 cells, 15 rows of 8, and m_bNorm holds their verdicts in the order of Cell().
// They start at 1, so nothing is painted red before its text has been judged.
CPageProv91::CPageProv91(CHostConnection* host)
    : CPageProv(IDD, kRows * kRowCells, Page91Rule(), kRows * kRowCells, host), m_search(Page91SearchRule()),
      m_rows(*this, {IDC_FIRST_ROW, kRows, IDC_ALL, IDC_NONE, IDC_START_STOP}), m_bNorm(size_t(kRows * kRowCells), 1)
{
    setWindowTitle(QStringLiteral("Проверка совместной работы Ф.ВЫХ с выходными узлами УВ"));
}

std::string CPageProv91::Caption(int row)
{
    return row == kControlRow ? std::string("Контрольная команда")
                              : plat::Format(plat::LoadString(kCommandCaption).c_str(), row + 1);
}

std::string CPageProv91::WiringPrompt(int row)
{
    if (row == kControlRow)
        return "Подключите НЧВ на Ф3.12(1-3), D1 на УС.ОГР(1-3)";
    // Rows count from 0, so an even row is an odd command: row 0, command 1, takes sockets 1-5 and
    // 1-3.
    return row % 2 == 0 ? "Подключите НЧВ на Ф.ВЫХ(1-5), D1 на УВ(1-3)" : "Подключите НЧВ на Ф.ВЫХ(1-4), D1 на УВ(1-6)";
}

int CPageProv91::Norm(int row, int column, double value)
{
    const ColumnNorm& norm = (row == kControlRow ? kControlNorms : kCommandNorms)[column];
    if (norm.low > norm.high)
        return -1;
    // The three frequency columns come first in Column, and their norm is an offset from the
    // channel. In row 2, at 1620 Hz, 1623.0 gives 3 and passes, while 1627.5 gives 7.5 and fails.
    const double v = column <= upperEdge ? value - RowFrequency(row) : value;
    return v >= norm.low && v <= norm.high ? 1 : 0;
}

// Both views are laid out in one dialog: the table's controls start visible and the graph's
// hidden, and ShowView() swaps them.
void CPageProv91::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY, hidden = plat::WS_HIDDEN;
    constexpr int kTop = 34, kRowStep = 14, kCellLeft = 66, kCellStep = 44;
    std::vector<plat::DialogItem> items = {
        {DialogControl::group, IDC_FRAME, {4, 4, 432, 292}},
        {DialogControl::label, IDC_FIRST_TABLE_LABEL, {8, 18, 28, 8}, "Ком."},
        {DialogControl::label, IDC_FIRST_FREQUENCY_LABEL, {36, 14, 26, 16}, "Fком, Гц", nullptr, plat::SS_CENTER},
        {DialogControl::label, IDC_CAPTION, {10, 14, 120, 8}, "", nullptr, hidden},
        {DialogControl::frame, IDC_GRAPH, {10, 26, 300, 222}, "", nullptr, hidden},
        {DialogControl::label, plat::IDC_STATIC, {8, 258, 76, 8}, "Состояние входа D1"},
        {DialogControl::frame, IDC_CONTACT, {86, 255, 20, 14}},
        {DialogControl::label, plat::IDC_STATIC, {116, 258, 84, 8}, "Выдаем генератор НЧ "},
        {DialogControl::edit, IDC_LEVEL, {202, 256, 36, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {240, 258, 12, 8}, "мВ"},
        {DialogControl::label, plat::IDC_STATIC, {260, 258, 100, 8}, "Измерено НЧ вольтметром"},
        {DialogControl::edit, IDC_READING, {362, 256, 36, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {400, 258, 12, 8}, "мВ"},
        {DialogControl::button, IDC_START_STOP, {8, 276, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {62, 279, 12, 8}, "|"},
        {DialogControl::button, IDC_ALL, {116, 276, 44, 14}, "Все"},
        {DialogControl::button, IDC_NONE, {164, 276, 44, 14}, "Сбросить"},
        {DialogControl::button, 1177, {272, 276, 50, 14}, "Назад", nullptr, hidden},
        {DialogControl::button, 1178, {326, 276, 50, 14}, "Записать", nullptr, hidden},
        {DialogControl::button, IDC_NEXT, {380, 276, 50, 14}, "Дальше", nullptr, hidden},
    };
    for (int column = 0; column < kRowCells; ++column)
        items.push_back({DialogControl::label, IDC_FIRST_TABLE_LABEL + 1 + column,
                         {kCellLeft + kCellStep * column, 14, 42,
                          16}, kPage91ColumnHeads[column], nullptr, plat::SS_CENTER});
    for (int row = 0; row < kRows; ++row) {
        const int y = kTop + kRowStep * row;
        items.push_back({DialogControl::check, IDC_FIRST_ROW + row, {8, y + 1, 26, 10}, kPage91RowLabels[row]});
        items.push_back({DialogControl::label, IDC_FIRST_FREQUENCY_LABEL + 1 + row, {36, y + 2, 26, 8}, "", nullptr,
                         plat::SS_CENTER});
        // The cells start disabled. The current's column alone lacks the read-only style, so
        // enabling a cell lets the user type there and nowhere else in the table.
        for (int column = 0; column < kRowCells; ++column)
            items.push_back({DialogControl::edit, IDC_FIRST_CELL + Cell(row, column),
                             {kCellLeft + kCellStep * column, y, 42, 12}, "", nullptr,
                             plat::WS_DISABLED | (column == current ? 0u : readOnly)});
    }
    for (int i = 0; i < kResults; ++i) {
        const int y = 40 + 26 * i;
        items.push_back({DialogControl::label, IDC_FIRST_RESULT_LABEL + i, {318, y, 110, 8}, kResultHeads[i], nullptr, hidden});
        items.push_back({DialogControl::edit, IDC_FIRST_RESULT + i, {318, y + 10, 60, 12}, "", nullptr, readOnly | hidden});
    }
    plat::BuildDialogTemplate(*this, {440, 300, items});
    // The labels must exist before their texts can be set, hence a second pass once the template
    // is built.
    for (int row = 0; row < kRows; ++row)
        SetDlgItemText(IDC_FIRST_FREQUENCY_LABEL + 1 + row,
                       QString::fromStdString(plat::Format("%0.0f", RowFrequency(row))));
}

plat::BOOL CPageProv91::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) != plat::BN_CLICKED)
        return CPageProv::OnPageCommand(wParam, lParam);
    const int id = plat::LOWORD(wParam);
    if (m_rows.OnClick(id))
        return plat::TRUE;
    if (id != IDC_NEXT)
        return CPageProv::OnPageCommand(wParam, lParam);
    OnNextButton();
    return plat::TRUE;
}

// While the current is typed, "Дальше" is the page's default button.
void CPageProv91::keyPressEvent(QKeyEvent* e)
{
    if (m_nState == currentEntry && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->accept();
        OnNextButton();
        return;
    }
    CPageProv::keyPressEvent(e);
}

void CPageProv91::EnableRowCells(std::initializer_list<int> columns, bool enable)
{
    for (int column : columns)
        EnableDlgItem(IDC_FIRST_CELL + Cell(m_nRow, column), enable);
}

// The stored results judged, each Fср against its own row's channel.
void CPageProv91::OnFirstActivation()
{
    PlaceResponseGraph(m_graph, IDC_GRAPH);
    m_graph.ShowGraph();
    CreateContactOverControl(&m_contact, IDC_CONTACT);
    m_contact.SetOnOffContact(contact::CContact::kIdle);
    m_contact.SetBoType(1);
    m_contact.SetNumber(0);
    m_contact.setEnabled(false);
    m_rows.TickAll(true);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kRowCells; ++column) {
            // Fн and Fв take the verdict of the row's Fср cell. Judged by itself, an Fн of 1355 Hz
            // in command 1 would be 25 Hz off the channel and fail beside a good centre.
            const int judgedBy = column <= upperEdge ? Cell(row, centre) : Cell(row, column);
            m_bNorm[size_t(Cell(row, column))] = Verdict(row, column, m_strCell[size_t(judgedBy)]);
        }
    m_rows.OnClick(IDC_FIRST_ROW);
    Repaint();
}

bool CPageProv91::GraphShown() const { return m_graph.isVisible(); }

void CPageProv91::ShowView(bool graph)
{
    for (int id = IDC_FIRST_CELL; id < IDC_FIRST_CELL + kRows * kRowCells; ++id)
        ShowDlgItem(id, !graph);
    // The ids run without a gap from the 15 boxes at 1254 through "Все" at 1269 to "Сбросить" at
    // 1270, so one loop covers them.
    for (int id = IDC_FIRST_ROW; id <= IDC_NONE; ++id)
        ShowDlgItem(id, !graph);
    for (int i = 0; i < kTableLabels; ++i)
        ShowDlgItem(IDC_FIRST_TABLE_LABEL + i, !graph);
    for (int i = 0; i < kFrequencyLabels; ++i)
        ShowDlgItem(IDC_FIRST_FREQUENCY_LABEL + i, !graph);
    m_graph.setVisible(graph);
    for (int i = 0; i < kResults; ++i) {
        ShowDlgItem(IDC_FIRST_RESULT_LABEL + i, graph);
        ShowDlgItem(IDC_FIRST_RESULT + i, graph);
    }
    ShowDlgItem(IDC_CAPTION, graph);
    if (!graph)
        return;
    for (int i = 0; i < kResults; ++i)
        SetDlgItemText(IDC_FIRST_RESULT + i, QString());
    // The operate voltage is known before the sweep, so it is shown at once; ComputeBand() fills
    // in the other fields. Index 4 follows kResultHeads, not Column, where operate is 5.
    SetDlgItemText(IDC_FIRST_RESULT + 4, QString::fromStdString(m_strCell[size_t(Cell(m_nRow, operate))]));
    SetDlgItemText(IDC_CAPTION, QString::fromStdString(m_nRow == kControlRow ? std::string("Контр.")
                                                                             : plat::Format("%d-я ком.", m_nRow + 1)));
}

double CPageProv91::PaceMs() { return MeterTimeMs(kLfMeter); }

bool CPageProv91::ValidateStart()
{
    m_nRow = m_rows.NextTicked(0);
    // A result of kRows means that no ticked row was found, and the start is refused.
    return m_nRow < kRows;
}

void CPageProv91::SwitchOnInstruments()
{
    m_graph.ClearColl();
    const int code = int(Records().MeasureTimeCode(kSwitchOnTime));
    SendMessageToFrame(UM_LFMULT, CMD_ON, code);
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 1);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 0);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_LFGEN, CMD_ON, code);
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    // The relay search is entered only if the run outlives this wait; otherwise the row boxes stay
    // unlocked and the state is unchanged.
    if (!WaitStillBusy(PaceMs() / 500.0) || !IsRunning())
        return;
    m_rows.Enable(false);
    m_contact.setEnabled(true);
    Enter(relaySearch);
}

void CPageProv91::OnStopRun()
{
    // The state is tested before it is reset, since it tells whether the graph view is up. It must
    // be idle by the time Repaint() runs, or the searched cells would stay blue.
    if (m_nState == sweep || m_nState == sweepDone)
        ShowView(false);
    m_nState = idle;
    // After the last ticked row EnterNextRow() ends the run with m_nRow at kRows, for which Cell()
    // would give ids past the table.
    if (m_nRow < kRows)
        EnableRowCells({lowerEdge, centre, upperEdge, output, peak, operate, reserve, current}, false);
    Item<QPushButton>(IDC_NEXT)->setDefault(false);
    ShowDlgItem(IDC_NEXT, false);
    m_contact.SetOnOffContact(contact::CContact::kIdle);
    m_contact.setEnabled(false);
    SetDlgItemText(IDC_LEVEL, QString());
    SetDlgItemText(IDC_READING, QString());
    m_rows.Enable(true);
    Repaint();
}

void CPageProv91::Enter(int state)
{
    // The state is set before its entry code runs: Repaint() depends on it, and EnterNextRow()
    // calls Enter(relaySearch) in turn, whose state must be the one that remains.
    m_nState = state;
    switch (state) {
    case relaySearch: EnterRelaySearch(); break;
    case currentEntry: EnterCurrentEntry(); break;
    case sweep: EnterSweep(); break;
    case nextRow: EnterNextRow(); break;
    default: break;
    }
}

void CPageProv91::OnNextButton()
{
    switch (m_nState) {
    case relaySearch: Enter(currentEntry); break;
    case currentEntry: Enter(sweep); break;
    case sweep:  // the sweep abandoned
    case sweepDone: Enter(nextRow); break;
    default: break;
    }
}

void CPageProv91::SendLevel(double volts)
{
    // The page shows whole millivolts while the generator gets volts: 1.44 V appears as 1440.
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.0f", volts * 1000.0)));
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, Volts{volts});
}

void CPageProv91::SetFrequency(double hertz)
{
    // SweepTick() plots its reading at this frequency and derives the next one from it.
    m_dFreq = hertz;
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, Hertz{m_dFreq});
}

void CPageProv91::ShowReading(double volts)
{
    SetDlgItemText(IDC_READING, QString::fromStdString(plat::Format("%0.1f", volts * 1000.0)));
}

void CPageProv91::EnterRelaySearch()
{
    // Busy is held through the modal prompt, so that the search does not start before the user has
    // connected the leads. The generator is already at 0 V by then.
    m_bBusy = 1;
    ShowDlgItem(IDC_NEXT, false);
    SetDlgItemText(IDC_READING, QString());
    // The relay counts as operated once D1 leaves its state at 0 V: a command's node closes it,
    // the control channel's limiter opens it.
    m_search.m_nInit[0] = m_nRow == kControlRow ? 0 : 1;
    m_search.Start(0.0, 0.1, 0.0, double(m_pSetup->m_dLGenUMax));
    SetFrequency(RowFrequency(m_nRow));
    SendLevel(0.0);
    EnableRowCells({operate, output}, true);
    Repaint();
    plat::MessageBox(this, WiringPrompt(m_nRow), Caption(m_nRow), plat::MB_ICONINFORMATION);
    m_bBusy = 0;
}

void CPageProv91::EnterCurrentEntry()
{
    // Busy stays set on return, so ticks do no work while the user types; EnterSweep() clears it.
    m_bBusy = 1;
    EnableRowCells({operate, output}, false);
    EnableRowCells({current}, true);
    Repaint();
    ShowMessage(kTypeCurrent);
    ShowDlgItem(IDC_NEXT, true);
    auto* edit = Item<QLineEdit>(IDC_FIRST_CELL + Cell(m_nRow, current));
    edit->setFocus();
    edit->selectAll();
    Item<QPushButton>(IDC_NEXT)->setDefault(true);
}

void CPageProv91::EnterSweep()
{
    // The typed current is taken from its edit into the cell texts first; otherwise the
    // UpdateDataGuarded(FALSE) below would write the old text over it.
    UpdateDataGuarded(plat::TRUE);
    Item<QPushButton>(IDC_NEXT)->setDefault(false);
    // This lies far below a real voltage, so the first recorded reading becomes the peak.
    m_dPeak = -9999.0;
    EnableRowCells({current}, false);
    ShowView(true);
    m_graph.ClearColl();
    m_graph.SetMinMaxY(0, 0);
    m_nSettle = 0;
    const double channel = RowFrequency(m_nRow);
    const SweepRule& sweep = Sweep();
    m_graph.SetMinMaxX(channel - sweep.dView, channel + sweep.dView);
    // Frequency and level are both set before the wait, so the first reading meets a signal that
    // has had time to settle.
    SetFrequency(channel - sweep.dSpan);
    SendLevel(kLevel);
    UpdateDataGuarded(plat::FALSE);
    if (!WaitStillBusy(PaceMs() / 500.0))
        return;
    m_graph.ShowGraph();
    m_graph.update();
    m_bBusy = 0;
}

void CPageProv91::EnterNextRow()
{
    m_bBusy = 1;
    ShowView(false);
    // The old row's cells must be disabled before m_nRow moves on, because EnableRowCells() works
    // on m_nRow.
    EnableRowCells({lowerEdge, centre, upperEdge, output, peak, operate, reserve, current}, false);
    m_nRow = m_rows.NextTicked(m_nRow + 1);
    if (m_nRow >= kRows) {
        OnStartStop();
        return;
    }
    Enter(relaySearch);
}

// ±70 Hz in 5 Hz steps around a command's channel, ±160 Hz in 10 Hz steps around the control
// channel's.
const CPageProv91::SweepRule& CPageProv91::Sweep() const { return m_nRow == kControlRow ? kControlSweep : kCommandSweep; }

// Ticks do work in two states. A tick clears m_bBusy when another may follow, and leaves it set
// when it hands over to a step that clears it later or waits for the user.
void CPageProv91::OnTick()
{
    if (m_nState == relaySearch)
        RelaySearchTick();
    else if (m_nState == sweep)
        SweepTick();
    else
        m_bBusy = 0;
}

void CPageProv91::RelaySearchTick()
{
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    // The inputs are taken from the records after this wait, so that they can hold the answer to
    // the request just sent and not the previous one.
    if (!WaitStillBusy(0.001) || !IsRunning())
        return;
    const uint32_t inputs = Records().Inputs();
    m_contact.SetOnOffContact(short(inputs & 1));
    switch (m_search.OnTick(m_search.IsTripped(inputs, 1))) {
    // Busy stays set here, so no tick cuts into the waits of the measurement.
    case CTripSearch::Action::measure: MeasureOperatePoint(); return;
    case CTripSearch::Action::outOfRange:
        // The run is stopped first, so that it does not go on behind the open message.
        OnStartStop();
        ShowMessage(kOverVoltage);
        return;
    case CTripSearch::Action::lowered:
    case CTripSearch::Action::raised: SendLevel(m_search.m_dLevel); break;
    case CTripSearch::Action::held:
    case CTripSearch::Action::waited: break;
    }
    m_bBusy = 0;
}

void CPageProv91::Store(int column, const std::string& text, const std::string& judgedBy)
{
    m_strCell[size_t(Cell(m_nRow, column))] = text;
    // The verdict rests on the rounded text: a reserve factor of 1.804 stored as "1.80" is still
    // within 1.1 to 1.8.
    m_bNorm[size_t(Cell(m_nRow, column))] = Verdict(m_nRow, column, judgedBy);
}

void CPageProv91::MeasureOperatePoint()
{
    m_nState = currentEntry;
    double volts = 0.0;
    if (!ReadLfVoltageSettled(0, PaceMs() / 500.0, volts))
        return;
    ShowReading(volts);
    // The unrounded volts are kept as the divisor of the reserve factor in ComputeBand().
    m_dOperate = volts;
    Store(operate, MillivoltCell(volts));
    UpdateDataGuarded(plat::FALSE);
    // The level may jump far from the operate point here, so the wait that follows is 2.5 times
    // the usual one: PaceMs() / 200 against PaceMs() / 500.
    SendLevel(kLevel);
    if (!WaitStillBusy(PaceMs() / 200.0) || !ReadLfVoltageSettled(0, PaceMs() / 500.0, volts))
        return;
    ShowReading(volts);
    Store(output, MillivoltCell(volts));
    UpdateDataGuarded(plat::FALSE);
    Enter(currentEntry);
}

void CPageProv91::SweepTick()
{
    double volts = 0.0;
    if (!ReadLfVoltageSettled(int(Records().MeasureTimeCode(kLfMeter)), PaceMs() / 500.0, volts))
        return;
    ShowReading(volts);
    // Readings 1 to 3 are shown and dropped and the 4th falls through, so a command's 29 points
    // take 116 readings.
    if (++m_nSettle <= kSettlingReadings) {
        m_bBusy = 0;
        return;
    }
    m_nSettle = 0;
    m_graph.AddPointToColl(m_dFreq, volts, 1, 1, 0, 0);
    m_graph.update();
    m_dPeak = std::max(m_dPeak, volts);
    const double next = m_dFreq + Sweep().dStep;
    // Past the sweep's end the timer rests, busy, until "Дальше".
    if (next > RowFrequency(m_nRow) + Sweep().dSpan) {
        ComputeBand();
        m_nState = sweepDone;
        return;
    }
    SetFrequency(next);
    if (!WaitStillBusy(PaceMs() / 500.0))
        return;
    m_bBusy = 0;
}

// The band at 0.707 of the peak, its edges the first points reaching it from either end; an
// edge at the sweep's end has no point outside before it and is not found.
void CPageProv91::ComputeBand()
{
    // A peak of 160 mV gives a threshold of 113.12 mV, which the graph also shows as a marker.
    const double threshold = 0.707 * m_dPeak;
    m_graph.SetMarker(threshold, 0, 0);
    CBandEdgeRule rule;
    rule.dLimit = threshold;
    rule.walk = CBandEdgeRule::Walk::fromEnds;
    const CBandEdges edges = FindBandEdges(m_graph, RowFrequency(m_nRow), rule);
    // Without the edges nothing is stored: the row's earlier texts and verdicts stay, the result
    // fields other than the operate voltage remain blank, and no message appears.
    if (!edges.Found())
        return;
    // Edges at 1355 and 1410 Hz give 1382.5, which is 2.5 Hz from command 1's channel, so all
    // three frequency cells pass.
    const double middle = (edges.dLower + edges.dUpper) / 2.0;
    // A peak of 160 mV over an operate voltage of 115 mV gives a factor of 1.39. Without a
    // positive operate voltage there is no division; the text is empty and the reserve cell keeps
    // what it had.
    const std::string texts[kResults] = {plat::Format("%0.1f", edges.dLower), plat::Format("%0.1f", middle),
                                         plat::Format("%0.1f", edges.dUpper), MillivoltCell(m_dPeak),
                                         m_strCell[size_t(Cell(m_nRow, operate))],
                                         m_dOperate > 0.0 ? plat::Format("%0.2f", m_dPeak / m_dOperate) : std::string()};
    for (int column : {lowerEdge, centre, upperEdge})
        Store(column, texts[column], texts[centre]);
    // The first three texts match Column by index, but the peak is text 3 and column 4, so the
    // rest are stored one by one.
    Store(peak, texts[3]);
    if (!texts[5].empty())
        Store(reserve, texts[5]);
    for (int i = 0; i < kResults; ++i)
        SetDlgItemText(IDC_FIRST_RESULT + i, QString::fromStdString(texts[i]));
    UpdateDataGuarded(plat::FALSE);
    m_graph.update();
    plat::AfxMessageBox(kSweepDone, plat::MB_ICONINFORMATION);
}

// The cells of the relay search white on blue, the results out of their norms white on red.
void CPageProv91::Repaint()
{
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kRowCells; ++column) {
            const int cell = Cell(row, column);
            QWidget* edit = GetDlgItem(IDC_FIRST_CELL + cell);
            // Blue goes before red, so an old failure does not show in the two cells being
            // measured anew. The last branch takes back a colour painted earlier.
            if (m_nState == relaySearch && row == m_nRow && (column == output || column == operate))
                m_colours.Paint(edit, CPointColours::blue, CPointColours::kWhite);
            else if (!m_bNorm[size_t(cell)])
                m_colours.Paint(edit, CPointColours::red, CPointColours::kWhite);
            else
                edit->setPalette(QPalette());
        }
}

}  // namespace gorlimb
