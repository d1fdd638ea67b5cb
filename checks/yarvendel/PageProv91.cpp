// CPageProv91: the rows from the header, the run from row to row with the user's connection of
// each command, the power and its verdict.
#include "PageProv91.h"

#include "CommandList.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <algorithm>
#include <cmath>

namespace yarvendel {

namespace {

constexpr int kPage91CurrentRange = 2, kCommandRange = 5, kControlRange = 4;
constexpr int kDrive = 5000;  // mV, the amplifier's drive
constexpr double kSwitchOnWait = 2.0, kConnectWait = 5.0;  // s
// Counts ticks in a row with a negative reading; one tick without a negative reading starts the
// count again.
constexpr int kInvalidLimit = 10;
constexpr double kDashesBelow = -20.0;  // dBm
constexpr double kTolerance = 1.0;  // dB

CPageProvRule Page91Rule()
{
    CPageProvRule rule;
    rule.timer = CPageTimerRule::MeasureTime(kHfMeter, 1.0);
    rule.instruments = {UM_HFMULT, UM_LFGEN};
    return rule;
}

}  // namespace

CPageProv91::CPageProv91(CHostConnection* host) : CPageProv(IDD, kCells, Page91Rule(), 200, host)
{
    setWindowTitle(QStringLiteral("Параметры команд"));
    m_rule.dStartWaitTimes = 0.0;
}

// The floor keeps the logarithm finite: 0 W gives 10·log10(1e-9) = -90 dBm, while 10 W gives 40
// dBm.
double CPageProv91::LevelDbm(double watts) { return 10.0 * std::log10(std::max(watts, 1e-12) / 0.001); }

std::string CPageProv91::PowerText(double watts)
{
    const double dbm = LevelDbm(watts);
    // Dashes replace the level alone; the watts are still printed. 10 W gives "40.000  /  10.000",
    // and exactly -20 dBm (0.00001 W) is still shown as a number.
    return dbm < kDashesBelow ? plat::Format("---  /  %0.3f", watts) : plat::Format("%0.3f  /  %0.3f", dbm, watts);
}

void CPageProv91::BuildTemplate()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    constexpr plat::UINT readOnly = plat::ES_READONLY, disabled = plat::WS_DISABLED;
    plat::BuildDialogTemplate(*this, {460, 270, {
        {DialogControl::group, IDC_FRAME, {4, 4, 452, 262}},
        {DialogControl::custom, IDC_LIST, {12, 14, 436, 150}, "", nullptr, 0, CCommandList::New},
        {DialogControl::button, IDC_INVERT, {12, 170, 100, 14}, "Инвертировать выделение"},
        {DialogControl::group, 1201, {12, 190, 200, 30}, "ВЧ мультиметр"},
        {DialogControl::label, IDC_STATIC, {20, 204, 8, 8}, "I"},
        {DialogControl::edit, IDC_CURRENT, {30, 202, 60, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {94, 204, 14, 8}, "мА"},
        {DialogControl::label, IDC_STATIC, {114, 204, 8, 8}, "U"},
        {DialogControl::edit, IDC_VOLTAGE, {124, 202, 60, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {188, 204, 10, 8}, "В"},
        {DialogControl::group, 1207, {220, 190, 228, 30}, "Выходная мощность"},
        {DialogControl::label, IDC_STATIC, {228, 204, 8, 8}, "P"},
        {DialogControl::edit, IDC_POWER, {238, 202, 60, 12}, "", nullptr, disabled},
        {DialogControl::label, IDC_STATIC, {302, 204, 14, 8}, "Вт,"},
        {DialogControl::edit, IDC_POWER_DBM, {320, 202, 60, 12}, "", nullptr, disabled},
        {DialogControl::label, IDC_STATIC, {384, 204, 20, 8}, "дБм"},
        {DialogControl::label, IDC_STATIC, {120, 168, 328, 18},
         "Внимание!!! Измерить мощность возможно у КС и у команд, передающихся в длительном режиме."},
        {DialogControl::button, IDC_START_STOP, {12, 244, 60, 16}, "Старт"},
        {DialogControl::label, IDC_SPIN, {78, 248, 12, 8}, "|"},
    }});
    m_pList = Item<CCommandList>(IDC_LIST);
    // Row 0 is the control signal, always measured.
    m_pList->SetRule({.columns = {{"Команда", 60},
                                  {"Iвых, мА", 60, plat::LVCFMT_CENTER},
                                  {"Uвых, В", 60, plat::LVCFMT_CENTER},
                                  {"Измер. Pвых, дБм/Вт", 130, plat::LVCFMT_CENTER},
                                  {"Ном. вых. уровень Pном, дБм", 170, plat::LVCFMT_CENTER},
                                  {"Допуск dPдоп, дБм", 120, plat::LVCFMT_CENTER},
                                  {"Результат", 80, plat::LVCFMT_CENTER}},
                      .rowTexts = [this](int row) {
                          // Each row owns four consecutive cells: current, voltage, power text and
                          // verdict. Row 3, for example, uses cells 12 to 15. Row 32 ends at cell
                          // 131, just before the two nominal cells, so a higher kMaxCommands would
                          // also need those moved and kCells enlarged.
                          const size_t first = size_t(4 * row);
                          return std::vector<std::string>{
                              row == 0 ? "KC" : std::to_string(row), m_strCell[first], m_strCell[first + 1],
                              m_strCell[first + 2], m_strCell[row == 0 ? kControlNominalCell : kCommandNominalCell],
                              "±1", m_strCell[first + 3]};
                      },
                      .isCurrent = [this](int row, int) { return IsRunning() && row == m_nRow; },
                      .nPinnedRow = 0});
}

plat::BOOL CPageProv91::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == IDC_INVERT) {
        OnInvertSelection();
        return plat::TRUE;
    }
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CPageProv91::OnFirstActivation()
{
    const CHeaderReader header = HeaderReader();
    // The clamp keeps every row's cells inside the page's array whatever the header holds: 14
    // commands give 15 rows with "KC", and 40 give 33.
    m_nRows = std::clamp(header.Whole(CHeaderField::commandCount), 0, kMaxCommands) + 1;
    m_dControlNominal = header.Hz(CHeaderField::controlLevel);
    m_dCommandNominal = header.Hz(CHeaderField::automationLevel);
    m_nLongCommand = header.Whole(CHeaderField::longCommand);
    m_strCell[kControlNominalCell] = plat::Format("%0.2f", double(header.Whole(CHeaderField::controlLevel)));
    m_strCell[kCommandNominalCell] = plat::Format("%0.2f", double(header.Whole(CHeaderField::automationLevel)));
    m_pList->Fill(m_nRows);
}

void CPageProv91::OnInvertSelection() { m_pList->Invert(); }

bool CPageProv91::ValidateStart()
{
    // Clears the result cells of all 33 possible rows, not just the m_nRows listed, so no result
    // of an earlier run survives. The loop stops at cell 131 and leaves the nominal levels, which
    // are filled once in OnFirstActivation.
    for (int cell = 0; cell < 4 * (kMaxCommands + 1); ++cell)
        m_strCell[size_t(cell)] = "не изм";
    for (int row = 0; row < m_nRows; ++row)
        m_pList->RedrawRow(row);
    return m_pList->FirstTicked(m_nRow);
}

void CPageProv91::ResetResults()
{
    m_pList->EnsureVisible(m_nRow);
    m_dControlLevel = 0.0;
    m_nInvalid = 0;
    m_bRangeChanged = false;
}

// The generator is left at level 0, as row 0 is measured without a driven command input.
// ConnectCommand alone raises it to kDrive, once the user has confirmed the connection.
void CPageProv91::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_FREQ_U);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, kPage91CurrentRange);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_AMMETER);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, kCommandRange);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_LFGEN, CMD_SWITCH_OPTION, CMD_ON);
    SendMessageToFrame(UM_LFGEN, CMD_ON, int(Records().MeasureTimeCode(kLfMeter)));
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, kMainsFrequency);
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, 0);
}

void CPageProv91::AfterStartWait()
{
    // The list is locked only if the run outlived the wait. Locking it after a stop would undo the
    // unlocking in OnStopRun and leave the user unable to tick rows.
    if (WaitStillBusy(kSwitchOnWait))
        m_pList->setEnabled(false);
}

// Empties the live reading boxes but keeps m_strCell, so the finished rows stay readable in the
// list until ValidateStart clears them.
void CPageProv91::OnStopRun()
{
    m_nRow = 0;
    for (int id : {IDC_POWER, IDC_POWER_DBM, IDC_CURRENT, IDC_VOLTAGE})
        SetDlgItemText(id, QString());
    m_pList->setEnabled(true);
    m_pList->Repaint();
}

// One tick handles one attempt at the current row: connect if needed, read current and voltage,
// then either retry the same row or record it and move on. Paths that want another tick clear
// m_bBusy; a false from ConnectCommand or Read means the run has ended, so the tick just returns.
void CPageProv91::OnTick()
{
    // Both retry causes leave a trace, a nonzero m_nInvalid or a set m_bRangeChanged, so the user
    // is asked once per command and not at each retry. Row 0 needs no connection and never asks.
    const bool firstTickOfCommand = m_nRow >= 1 && m_nInvalid == 0 && !m_bRangeChanged;
    if (firstTickOfCommand && !ConnectCommand())
        return;
    double amperes = 0.0, volts = 0.0;
    if (!Read(CMD_READ_I, amperes))
        return;
    if (amperes > 0.0)
        SetDlgItemText(IDC_CURRENT, QString::fromStdString(plat::Format("%0.3f", amperes * 1000.0)));
    if (!Read(CMD_READ_U, volts))
        return;
    if (volts > 0.0)
        SetDlgItemText(IDC_VOLTAGE, QString::fromStdString(plat::Format("%0.3f", volts)));
    // Only negative values count as failed readings. Zero passes and is recorded as a row with
    // dashes for its level.
    if (volts < 0.0 || amperes < 0.0) {
        m_bBusy = 0;
        if (++m_nInvalid >= kInvalidLimit) {
            m_nInvalid = 0;
            OnStartStop();
        }
        return;
    }
    m_nInvalid = 0;
    // A new range measures the row again, without asking for the connection.
    m_bRangeChanged = AutoRange(UM_HFMULT, volts, CMD_READ_U);
    // The readings taken before the range change are dropped. The flag stays set until a later
    // valid reading needs no change, and then the row is written.
    if (m_bRangeChanged) {
        m_bBusy = 0;
        return;
    }
    WriteRow(volts, amperes);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, m_nRow == m_nLongCommand ? kCommandRange : kControlRange);
    GoToNextRow();
}

bool CPageProv91::ConnectCommand()
{
    // The drive goes to 0 and gets time to settle before the prompt, because the user moves the
    // amplifier's output by hand. Asking first would have them rewire a driven output.
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, 0);
    if (!WaitStillBusy(kConnectWait))
        return false;
    if (plat::AfxMessageBox(plat::Format(kConnectPrompt, m_nRow), plat::MB_OKCANCEL) == plat::IDCANCEL) {
        // The level is already 0 here, so cancelling ends the run without the command having been
        // driven.
        m_bBusy = 0;
        OnStartStop();
        return false;
    }
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, kDrive);
    // Each command starts from the same voltage range, whatever range the previous row ended in;
    // OnTick then adjusts it from the reading.
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, kCommandRange);
    return WaitStillBusy(kConnectWait);
}

bool CPageProv91::Read(int code, double& value)
{
    SendMessageToFrame(UM_HFMULT, plat::WPARAM(code), 0);
    // The wait must lie between the request and the look into Records(), or an older reading could
    // be taken. It is 2.5 measuring times: 1000 ms / 400 gives 2.5 s. On a stop, value is left
    // untouched.
    if (!WaitStillBusy(MeterTimeMs(kHfMeter) / 400.0))
        return false;
    value = code == CMD_READ_I ? Records().HfCurrent() : Records().HfVoltage();
    return true;
}

// Fills the row's four cells and the power boxes from one pair of readings. The verdict uses the
// unrounded level, so a value at the edge may look equal to the limit in the list and still fail.
void CPageProv91::WriteRow(double volts, double amperes)
{
    const double watts = volts * amperes;
    const double dbm = LevelDbm(watts);
    SetDlgItemText(IDC_POWER, QString::fromStdString(plat::Format("%0.3f", watts)));
    SetDlgItemText(IDC_POWER_DBM, QString::fromStdString(plat::Format("%0.3f", dbm)));
    const size_t first = size_t(4 * m_nRow);
    m_strCell[first] = plat::Format("%0.3f", amperes * 1000.0);
    m_strCell[first + 1] = plat::Format("%0.3f", volts);
    m_strCell[first + 2] = PowerText(watts);
    m_strCell[first + 3] = Verdict(dbm);
}

// The long-mode command's level may exceed the control signal's by 6 dB and a hundredth of it.
std::string CPageProv91::Verdict(double dbm)
{
    bool within = false;
    if (m_nRow == 0) {
        // Kept for the long-mode command later in the run, which is why row 0 has to be measured
        // before it.
        m_dControlLevel = dbm;
        // The limit itself passes: with a nominal of 40 dBm, 39.2 is within and 41.3 is not.
        within = std::fabs(m_dControlNominal - dbm) <= kTolerance;
    } else if (m_nRow == m_nLongCommand) {
        // With the control signal at 40 dBm the limit is 40 + 6 + 0.4 = 46.4 dBm, so 46.3 passes
        // and 46.5 fails. If m_nLongCommand is 0, row 0 has already taken the first branch and
        // every command is judged by its nominal level instead.
        within = dbm - m_dControlLevel - 6.0 <= 0.01 * m_dControlLevel;
    } else {
        within = std::fabs(m_dCommandNominal - dbm) <= kTolerance;
    }
    return within ? "в допуске" : "не в допуске";
}

void CPageProv91::GoToNextRow()
{
    const int row = m_nRow;
    const int next = m_pList->NextTicked(row);
    if (next < 0) {
        // Shows the last row's results before the run is stopped.
        m_pList->RedrawRow(row);
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    m_nRow = next;
    m_pList->EnsureVisible(next);
    // m_nRow has already moved, so redrawing the old row shows its results and removes its current
    // mark, while the new row gains it. Going from 3 to 7 redraws 3 to 7, the skipped rows
    // included.
    for (int redrawn = row; redrawn <= next; ++redrawn)
        m_pList->RedrawRow(redrawn);
    m_bBusy = 0;
}

}  // namespace yarvendel
