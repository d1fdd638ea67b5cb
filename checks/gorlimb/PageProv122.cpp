// CPageProv122: the sockets as data, the walk over the ticked boards, the prompts and the norms.
#include "PageProv122.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QLineEdit>

#include <cstdlib>
#include <limits>

namespace gorlimb {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// Leads the user through the measuring sockets of the ticked boards and judges the voltage at
// each, in one of two modes with a column of cells each. A socket is numbered from 1, m_nPoint is
// m_nModeBase + socket, and the cell is m_nPoint - 1; in the second column socket 5 is point 26
// and cell 25. On arrival at a socket OnRead first asks the user through AskSocket, then goes on
// showing live readings. LeaveSocket stores or skips and MoveOn finds the next ticked socket,
// until FinishCheck judges the last socket and ends the run.
constexpr int kPage122Cells = 2 * CPageProv122::kSockets;
constexpr int kStartRange = 3;
// As a bound for "at most" it switches that clause off, since no finite value is at or below minus
// infinity.
constexpr double kNever = -std::numeric_limits<double>::infinity();
// Held in m_dValue from arrival at a socket until a reading replaces it; StoreReading takes this
// value or anything below it as no measurement.
constexpr double kNoValue = -9999.0;

struct SocketRule {
    int node;
    const char* sockets;  // on the board
    int range;            // the LF voltmeter's range on arriving at the socket (0: kept)
    bool bRestartAc;      // the frequency count restarted on alternating voltage there
    double low, high;     // the norm, bounds included
    double orAtMost;      // a reading this low passes too
    const char* norm;     // as the dialog shows it
};

constexpr double kOpen = std::numeric_limits<double>::infinity();

// Socket s at s − 1. The first socket's range is the one the start sets.
const SocketRule kSocketRules[CPageProv122::kSockets] = {
    {0, "Гн1 - Гн3", kStartRange, false, 3.0, kOpen, 0.8, "≥ 3,0 или ≤ 0,8"},
    {0, "Гн1 - Гн7", 2, true, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {0, "Гн1 - Гн2", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {1, "Гн1 - Гн2", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {1, "Гн1 - Гн3", 1, false, 0.22, 0.26, kNever, "0,22 - 0,26"},
    {2, "Гн1 - Гн2", 2, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {2, "Гн1 - Гн3", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {3, "Гн1 - Гн2", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {3, "Гн1 - Гн3", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {4, "Гн1 - Гн2", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {4, "Гн1 - Гн3", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {5, "Гн1 - Гн2", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {5, "Гн1 - Гн3", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {6, "Гн1 - Гн2", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {6, "Гн1 - Гн3", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {7, "Гн1 - Гн2", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {7, "Гн1 - Гн3", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {8, "Гн1 - Гн2", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {8, "Гн1 - Гн3", 0, false, 0.5, 0.8, kNever, "0,5 - 0,8"},
    {9, "Гн1 - Гн6", 3, false, 3.0, 4.5, kNever, "3,0 - 4,5"},
    {10, "", 2, false, 20.0, 40.0, kNever, "20 - 40"},
};

const char* const kNodeNames[CPageProv122::kNodes] = {"Ус.-Огр.", "Ф3.12", "Фвых1", "Фвых2", "Фвых3", "Фвых4",
                                           "Фвых5",    "Фвых6", "Фвых7", "Дискр.", "Прибор БП, дел"};

constexpr double kSignalLevel = 1.4;    // V
constexpr double kSignalFrequency = 3120.0;  // Hz

// Marks a cell still without a result, which JudgeStored passes over instead of failing.
bool IsPlaceholder(const std::string& text) { return !text.empty() && text.front() == 'T'; }

CPointPageRule Points()
{
    CPointPageRule points;
    // A point is a cell: the socket of the mode, numbered from the mode's first cell.
    points.nPoints = kPage122Cells;
    points.nGridCells = kPage122Cells;
    points.nCapacity = kPage122Cells;
    // Every cell is listed as a typed edit, since the user may type over the socket being read.
    for (int cell = 0; cell < kPage122Cells; ++cell)
        points.typedEdits.push_back(CCheckPageIds::SecondLine().Cell(cell));
    points.timer = CPageTimerRule::MeasureTime(kLfMeter, 0.5);
    return points;
}

constexpr int kPage122FirstRow = 38, kRowPitch = 12;

// Lays out one row per socket, 12 units apart, with the node's box on its first row only. The left
// column holds cells 0 to 20 for the mode with the signal, the right one 21 to 41 for the real
// circuit. The edits start disabled; EnableSocketEdit opens the current one during a run.
void AddSocketRows(std::vector<plat::DialogItem>& items)
{
    constexpr CCheckPageIds ids = CCheckPageIds::SecondLine();
    for (int i = 0; i < CPageProv122::kSockets; ++i) {
        const SocketRule& socket = kSocketRules[i];
        const int y = kPage122FirstRow + kRowPitch * i;
        if (i == 0 || kSocketRules[i - 1].node != socket.node)
            items.push_back({DialogControl::check, CPageProv122::IDC_FIRST_NODE + socket.node, {10, y, 78, 10},
                             kNodeNames[socket.node]});
        items.push_back({DialogControl::label, IDC_STATIC, {90, y + 1, 44, 8}, socket.sockets});
        for (int mode = 0; mode < 2; ++mode)
            items.push_back({DialogControl::edit, ids.Cell(mode * CPageProv122::kSockets + i), {136 + 56 * mode, y, 50,
                                                                                                11}, "", nullptr,
                             plat::WS_DISABLED});
        items.push_back({DialogControl::label, IDC_STATIC, {250, y + 1, 62, 8}, socket.norm});
    }
}

}  // namespace

// Runs while the base class is still being constructed, so it must not use any state of the page
// object.
CCheckPageRule CPageProv122::Rule()
{
    CCheckPageIds ids = CCheckPageIds::SecondLine();
    ids.nBack = ids.nNext = ids.nRecord = 0;  // "Дальше" and "Пропустить" walk the sockets themselves
    CCheckPageRule rule = PointRule(ids, {UM_LFMULT, UM_LFGEN}, 0, IDC_READING);
    rule.setupControls = {IDC_WITH_SIGNAL, IDC_IN_CIRCUIT};
    for (int node = 0; node < kNodes; ++node)
        rule.setupControls.push_back(IDC_FIRST_NODE + node);
    return rule;
}

CPageProv122::CPageProv122(CHostConnection* host)
    : CPointPage(IDD, kPage122Cells, Rule(), Points(), host), m_bNorm(size_t(kPage122Cells), 1)
{
    setWindowTitle(QString::fromStdString(plat::LoadString(142)));
}

bool CPageProv122::Passes(int socket, double value)
{
    const SocketRule& rule = kSocketRules[socket - 1];
    return (value >= rule.low && value <= rule.high) || value <= rule.orAtMost;
}

// Here the socket counts from 0 and nBase is the first cell of the mode, 0 or kSockets. A socket
// out of range changes nothing. The repaint at the end shows the new flag at once.
void CPageProv122::CheckNorm(int nType, int nBase, double dValue)
{
    if (nType < 0 || nType >= kSockets)
        return;
    m_bNorm[size_t(nBase + nType)] = Passes(nType + 1, dValue) ? 1 : 0;
    SetCurrentPoint(m_nPoint);
}

// Gives the first socket after the given one whose board is ticked, or kSockets + 1 when none is
// left; 0 asks for the first of all. With only nodes 1 and 3 ticked the walk goes 4, 5, 8, 9, then
// 22. The boxes are read afresh on each call.
int CPageProv122::NextSocket(int socket) const
{
    for (int next = socket + 1; next <= kSockets; ++next)
        if (IsDlgButtonChecked(IDC_FIRST_NODE + kSocketRules[next - 1].node))
            return next;
    return kSockets + 1;
}

void CPageProv122::BuildTemplate()
{
    constexpr CCheckPageIds ids = CCheckPageIds::SecondLine();
    plat::DialogTemplate dialog{440, 300, {
        {DialogControl::group, ids.nFrame, {4, 4, 432, 292}, "Проверка напряжений в измерительных гнездах узлов"},
        {DialogControl::label, IDC_STATIC, {10, 26, 78, 8}, "Узел"},
        {DialogControl::label, IDC_STATIC, {90, 26, 44, 8}, "Гнезда"},
        {DialogControl::label, IDC_STATIC, {136, 26, 50, 8}, "Uвх=1,4 В", nullptr, plat::SS_CENTER},
        {DialogControl::label, IDC_STATIC, {192, 18, 50, 16}, "В реальной схеме", nullptr, plat::SS_CENTER},
        {DialogControl::label, IDC_STATIC, {250, 26, 62, 8}, "Норма, В"},
        {DialogControl::group, IDC_STATIC, {320, 24, 108, 44}, "Режим проверки"},
        {DialogControl::radio, IDC_WITH_SIGNAL, {328, 36, 92, 10}, "Uвх=1,4 В", nullptr, plat::WS_GROUP},
        {DialogControl::radio, IDC_IN_CIRCUIT, {328, 50, 92, 10}, "В реальной схеме"},
        {DialogControl::group, IDC_STATIC, {320, 76, 108, 34}, "Измерено НЧ вольтметром"},
        {DialogControl::edit, IDC_READING, {328, 90, 60, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, IDC_STATIC, {392, 92, 10, 8}, "В"},
        {DialogControl::button, IDC_NEXT, {328, 226, 60, 14}, "Дальше", nullptr, plat::WS_DISABLED},
        {DialogControl::button, IDC_SKIP, {328, 246, 60, 14}, "Пропустить", nullptr, plat::WS_DISABLED},
        {DialogControl::button, ids.nStartStop, {328, 272, 60, 14}, "Старт"},
        {DialogControl::label, ids.nSpin, {396, 275, 12, 8}, ""},
    }};
    AddSocketRows(dialog.items);
    plat::BuildDialogTemplate(*this, dialog);
}

plat::BOOL CPageProv122::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        const int id = int(plat::LOWORD(wParam));
        // Handled here because Rule sets the base class's own Next, Back and Record ids to 0.
        if (id == IDC_NEXT || id == IDC_SKIP) {
            LeaveSocket(id == IDC_NEXT);
            return plat::TRUE;
        }
    }
    return CPointPage::OnPageCommand(wParam, lParam);
}

void CPageProv122::OnFirstActivation()
{
    CPointPage::OnFirstActivation();
    CheckDlgButton(IDC_WITH_SIGNAL, 1);
    for (int node = 0; node < kNodes; ++node)
        CheckDlgButton(IDC_FIRST_NODE + node, 1);
    // Both modes' columns are judged from their stored texts, whichever mode is selected; point 0
    // then leaves no cell shown as current.
    for (int base : {0, kSockets})
        for (int socket = 1; socket <= kSockets; ++socket)
            JudgeStored(socket, base);
    SetCurrentPoint(0);
}

// Sets the flag from the cell's text: a placeholder counts as within the norm, a text with no
// leading number fails, and a number goes to CheckNorm. The test of end matters at socket 1, where
// the 0 that strtod returns for "не изм." would pass as at most 0.8.
void CPageProv122::JudgeStored(int socket, int base)
{
    const std::string& text = m_strCell[size_t(base + socket - 1)];
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (IsPlaceholder(text))
        m_bNorm[size_t(base + socket - 1)] = 1;
    else if (end == text.c_str())
        m_bNorm[size_t(base + socket - 1)] = 0;  // "не изм.", or what is no voltage
    else
        CheckNorm(socket - 1, base, value);
}

void CPageProv122::SwitchOnInstruments()
{
    // The mode is read once here and kept for the run, so every cell of the run falls into one
    // column.
    m_nModeBase = IsDlgButtonChecked(IDC_WITH_SIGNAL) ? 0 : kSockets;
    const int socket = NextSocket(0);
    if (socket > kSockets) {
        // No board ticked: the start ends at once, everything switched off.
        OnStartStop();
        return;
    }
    m_bAskSocket = true;
    const int measureTime = int(m_pSetup->m_nTizm[kLfMeter].Get());
    SendMessageToFrame(UM_LFMULT, CMD_ON, measureTime);
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, kStartRange);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    // The generator is switched on for the signal mode only; the real circuit is measured without
    // it.
    if (m_nModeBase == 0) {
        SendMessageToFrame(UM_LFGEN, CMD_ON, measureTime);
        SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, Volts{kSignalLevel});
        SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, Hertz{kSignalFrequency});
    }
    m_dValue = kNoValue;
    m_nPoint = m_nModeBase + socket;
    // Must follow the assignment of m_nPoint, from which the edit's id is worked out.
    EnableSocketEdit(true);
    EnableDlgItem(IDC_NEXT, true);
    EnableDlgItem(IDC_SKIP, true);
}

void CPageProv122::OnStopRun()
{
    UpdateDataGuarded(plat::TRUE);
    // Point 0 has no cell, and EnableSocketEdit would work out its id from -1.
    if (m_nPoint != 0)
        EnableSocketEdit(false);
    m_bAskSocket = false;
    EnableDlgItem(IDC_NEXT, false);
    EnableDlgItem(IDC_SKIP, false);
}

// While m_bAskSocket is set the prompt comes before any reading, so no voltage is shown for a
// socket the user has not confirmed.
void CPageProv122::OnRead()
{
    if (m_bAskSocket && !AskSocket())
        return;
    const double volts = ReadVoltage(UM_LFMULT, 0);
    if (!m_bBusy || !m_bRunning)
        return;  // stopped while the read was sent: the reading is not taken
    ShowReading(volts);
}

bool CPageProv122::AskSocket()
{
    // Cleared before the box opens, so the question is put once per arrival. MoveOn sets it again,
    // so if the page moved on meanwhile the new socket still gets its own prompt.
    m_bAskSocket = false;
    const int socket = Socket();
    const std::string text = plat::LoadString(kFirstPrompt + unsigned(socket)) + plat::LoadString(kAnswerKeys);
    const int answer = plat::AfxMessageBox(text, plat::MB_YESNOCANCEL);
    if (!m_bRunning || Socket() != socket) {
        m_bBusy = 0;  // stopped or moved on while the box showed
        return false;
    }
    if (answer == plat::IDNO) {
        m_bBusy = 0;
        LeaveSocket(false);
        return false;
    }
    // Cancel ends the whole check, whereas "Нет" above only passes over this socket.
    if (answer != plat::IDYES) {
        FinishCheck();
        m_bBusy = 0;
        return false;
    }
    // The power unit's value is typed by the user from the unit's own instrument. Its flag is
    // reset to 1 so an old failure does not show while typing, and the text is selected so that
    // typing replaces it.
    if (socket == kSockets) {
        m_bNorm[size_t(m_nPoint - 1)] = 1;
        if (auto* edit = dynamic_cast<QLineEdit*>(CellEdit(m_nPoint - 1))) {
            edit->setFocus();
            edit->selectAll();
        }
        SetCurrentPoint(m_nPoint);
    }
    return true;
}

// "Дальше" stores the live reading into the socket's cell and judges it, "Пропустить" and "Нет"
// leave the cell as it is; at the power unit's socket both end the check.
void CPageProv122::LeaveSocket(bool store)
{
    if (!m_bRunning)
        return;
    const int socket = Socket();
    if (socket == kSockets) {
        FinishCheck();
        return;
    }
    // Typed text is taken into the cells first; otherwise StoreReading's write back to the dialog
    // would undo it, and a skipped socket would be judged by its old text.
    UpdateDataGuarded(plat::TRUE);
    if (store)
        StoreReading(socket);
    else
        JudgeStored(socket, m_nModeBase);
    MoveOn();
}

void CPageProv122::StoreReading(int socket)
{
    // The host's mark of a meter without a value is no voltage: it fails every norm.
    const bool noValue = m_dValue <= kNoValue;
    m_strCell[size_t(m_nPoint - 1)] = noValue ? std::string("не изм.") : plat::Format("%0.3f", m_dValue);
    UpdateDataGuarded(plat::FALSE);
    // The mark must not reach CheckNorm: -9999 would pass socket 1's "at most 0.8" clause.
    if (noValue)
        m_bNorm[size_t(m_nPoint - 1)] = 0;
    else
        CheckNorm(socket - 1, m_nModeBase, m_dValue);
}

void CPageProv122::MoveOn()
{
    // The old edit is closed before m_nPoint changes and the new one opened after, since both
    // calls find the edit through m_nPoint.
    EnableSocketEdit(false);
    const int next = NextSocket(Socket());
    if (next > kSockets) {
        // With no ticked socket left, the point is set to the last socket, the one FinishCheck
        // judges.
        m_nPoint = m_nModeBase + kSockets;
        FinishCheck();
        return;
    }
    m_nPoint = m_nModeBase + next;
    m_dValue = kNoValue;  // "Дальше" before the socket's first reading stores none
    SetRangeForSocket(next);
    m_bAskSocket = true;
    EnableSocketEdit(true);
    SetCurrentPoint(m_nPoint);
}

// The typed value is taken in before it is judged, as the power unit's cell is filled by hand and
// no reading is stored for it. The run is ended only if it is still on.
void CPageProv122::FinishCheck()
{
    UpdateDataGuarded(plat::TRUE);
    JudgeStored(kSockets, m_nModeBase);
    if (m_bRunning)
        OnStartStop();
}

void CPageProv122::SetRangeForSocket(int socket)
{
    const SocketRule& rule = kSocketRules[socket - 1];
    // Range 0 sends nothing, so on the way through sockets 8 to 19 the meter gets no range
    // command.
    if (rule.range != 0)
        SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, rule.range);
    if (rule.bRestartAc)
        SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 0);
}

void CPageProv122::EnableSocketEdit(bool enable) { EnableDlgItem(m_rule.ids.Cell(m_nPoint - 1), enable); }

// The socket's cell and the live reading white on blue while it is read, a cell outside its
// norm white on red.
void CPageProv122::SetCurrentPoint(int point)
{
    // The point counts from 1 and the painter's cell from 0, so point 0 becomes -1 and no cell is
    // marked as current.
    CPointPage::SetCurrentPoint(point);
    m_painter.Paint(*this, m_rule.ids.nFirstCell, kPage122Cells, m_bNorm, point - 1, {IDC_READING});
}

}  // namespace gorlimb
