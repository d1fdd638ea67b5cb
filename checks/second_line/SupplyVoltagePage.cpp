// CSupplyVoltagePage: the columns of points, "Дальше" and the norms.
#include "SupplyVoltagePage.h"

#include "ZemilMessages.h"
#include "platform/ui.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMeterTime = 1;  // the LF multimeter's element of the measurement times
constexpr int kRange = 3;

}  // namespace

// The base is initialised first, so it takes the cell count from the rule before the rule is moved
// into m_supply, and m_nCells is ready when the norm flags are sized. Each flag starts as "in
// norm".
CSupplyVoltagePage::CSupplyVoltagePage(plat::UINT templateId, CSupplyVoltageRule rule, CHostConnection* host)
    : CPageProv(templateId, rule.nPointsPerColumn * rule.nColumns, {CPageTimerRule::MeasureTime(2, 0.5), 10, {UM_LFMULT}},
                70, host),
      m_supply(std::move(rule)), m_bNorm(size_t(m_nCells), 1)
{
}

void CSupplyVoltagePage::CheckNorm(int row, int column, double value)
{
    // Row norms win when a program gives them; column norms count only when there are none.
    const bool byRow = !m_supply.rowNorms.empty();
    const auto& norms = byRow ? m_supply.rowNorms : m_supply.columnNorms;
    const int index = byRow ? row : column;
    // An index without a norm, or a row or column outside the table, leaves the flags as they are.
    if (index < 0 || index >= int(norms.size()) || row < 0 || row >= m_supply.nPointsPerColumn || column < 0 ||
        column >= m_supply.nColumns)
        return;
    const auto [low, high] = norms[size_t(index)];
    // Both limits belong to the norm. Cells run column by column: with 4 points per column, row 2
    // of column 1 is cell 6.
    m_bNorm[size_t(column * m_supply.nPointsPerColumn + row)] = value >= low && value <= high;
}

void CSupplyVoltagePage::OnFirstActivation()
{
    for (int cell = 0; cell < m_nCells; ++cell)
        if (m_strCell[size_t(cell)].rfind('T', 0) != 0)
            CheckNorm(cell % m_supply.nPointsPerColumn, cell / m_supply.nPointsPerColumn,
                      std::atof(m_strCell[size_t(cell)].c_str()));
    for (int column = 0; column < m_supply.nColumns; ++column)
        CheckDlgButton(IDC_FIRST_SUPPLY + column, 1);
    Repaint();
}

plat::BOOL CSupplyVoltagePage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == IDC_NEXT) {
        OnNext();
        return plat::TRUE;
    }
    return CPageProv::OnPageCommand(wParam, lParam);
}

// Starts after the given column, so -1 searches from the first. With columns 0 and 2 ticked, -1
// gives 0, 0 gives 2, and 2 gives -1 for none left.
int CSupplyVoltagePage::NextTickedColumn(int column) const
{
    for (int next = column + 1; next < m_supply.nColumns; ++next)
        if (IsDlgButtonChecked(IDC_FIRST_SUPPLY + next) != 0)
            return next;
    return -1;
}

bool CSupplyVoltagePage::ValidateStart()
{
    const int column = NextTickedColumn(-1);
    if (column < 0) {
        // Nothing to measure: the page stops at once, the meter switched off.
        SwitchOff({UM_LFMULT});
        return false;
    }
    // Points count from 1 and 0 means no point is current, hence the "- 1" wherever a point
    // becomes a cell.
    m_nPoint = FirstPointOf(column);
    if (m_supply.bColumnPrompts)
        plat::AfxMessageBox(kFirstSupplyPrompt + unsigned(column), plat::MB_ICONINFORMATION);
    return true;
}

void CSupplyVoltagePage::SwitchOnInstruments()
{
    const int time = int(Records().MeasureTimeCode(kMeterTime));
    SendMessageToFrame(UM_LFMULT, CMD_ON, time);
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, kRange);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    if (m_supply.bReadAtOnce)
        SendMessageToFrame(UM_LFMULT, CMD_ON, PART_FREQ_U);
    EnableDlgItem(IDC_NEXT, true);
    // OnNext looks up the next ticked column during the run, so the boxes must not change until it
    // ends.
    EnableSupplyBoxes(false);
    Repaint();
    // Milliseconds divided by 500 give a wait in seconds of twice the metering time: 400 ms
    // becomes 0.8 s. A page that reads at once goes without it.
    if (!m_supply.bReadAtOnce)
        WaitStillBusy(MeterTimeMs(kMeterTime) / 500.0);
}

void CSupplyVoltagePage::OnTick()
{
    // One kind of page asks for the voltage and takes it from the records directly; the other goes
    // through the settled reading, and when that returns false the tick ends with nothing shown.
    if (m_supply.bReadAtOnce) {
        SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
        m_dReading = Records().LfVoltage();
    } else if (!ReadLfVoltageSettled(int(Records().MeasureTimeCode(kMeterTime)), MeterTimeMs(kMeterTime) / 500.0,
                                     m_dReading)) {
        return;
    }
    ShowReading();
    m_bBusy = 0;
}

// A negative reading of a page that warns of the polarity shows the warning and dashes; none
// changes nothing.
void CSupplyVoltagePage::ShowReading()
{
    if (m_supply.nPolarityWarning != 0 && m_dReading < 0.0) {
        ShowDlgItem(m_supply.nPolarityWarning, true);
        SetDlgItemText(IDC_READING, QString::fromUtf8(kNoReading));
        return;
    }
    if (m_supply.nPolarityWarning != 0 && m_dReading == 0.0)
        return;
    if (m_supply.nPolarityWarning != 0)
        ShowDlgItem(m_supply.nPolarityWarning, false);
    char text[32];
    std::snprintf(text, sizeof text, "%0.2f", m_dReading);
    SetDlgItemText(IDC_READING, QString::fromLatin1(text));
}

bool CSupplyVoltagePage::IsReversed(int column) const
{
    return std::find(m_supply.reversedColumns.begin(), m_supply.reversedColumns.end(), column) !=
           m_supply.reversedColumns.end();
}

// Stores the last reading in the current point's cell, judges it and moves to the next point. At
// the end of a column it jumps to the next ticked one, and after the last ticked column it ends
// the run.
void CSupplyVoltagePage::OnNext()
{
    if (!m_bRunning || m_nPoint < 1)
        return;
    const int cell = m_nPoint - 1;
    if (m_supply.nPolarityWarning != 0 && m_dReading < 0.0) {
        // The meter has no value for a negative voltage: the point keeps the dashes shown and
        // fails, never a number the meter did not read.
        m_strCell[size_t(cell)] = kNoReading;
        m_bNorm[size_t(cell)] = 0;
    } else {
        // In a reversed column the sign is turned before both storing and judging: a reading of
        // -12.1 is kept as "12.10" and compared with positive limits.
        const double value = IsReversed(cell / m_supply.nPointsPerColumn) ? -m_dReading : m_dReading;
        char text[32];
        std::snprintf(text, sizeof text, "%0.2f", value);
        m_strCell[size_t(cell)] = text;
        CheckNorm(cell % m_supply.nPointsPerColumn, cell / m_supply.nPointsPerColumn, value);
    }
    // The table's last point ends the run before a following column is looked for.
    if (m_nPoint == m_nCells) {
        OnStartStop();
        return;
    }
    const int column = cell / m_supply.nPointsPerColumn;
    // The point just before the next column's first one closes this column. Columns that are not
    // ticked are passed over and their cells keep what they held.
    if (m_nPoint == FirstPointOf(column + 1) - 1) {
        const int next = NextTickedColumn(column);
        if (next < 0) {
            OnStartStop();
            return;
        }
        m_nPoint = FirstPointOf(next);
        if (m_supply.bColumnPrompts)
            plat::AfxMessageBox(kFirstSupplyPrompt + unsigned(next), plat::MB_ICONINFORMATION);
    } else {
        ++m_nPoint;
    }
    // Painted after the point has moved, so the highlight is already on the cell to be measured
    // next.
    Repaint();
    UpdateDataGuarded(plat::FALSE);
}

void CSupplyVoltagePage::OnStopRun()
{
    // With no current point OnNext does nothing, and the Repaint below passes -1, which matches no
    // cell.
    m_nPoint = 0;
    SetDlgItemText(IDC_READING, QString());
    if (m_supply.nPolarityWarning != 0)
        ShowDlgItem(m_supply.nPolarityWarning, false);
    EnableDlgItem(IDC_NEXT, false);
    EnableSupplyBoxes(true);
    Repaint();
}

void CSupplyVoltagePage::EnableSupplyBoxes(bool enable)
{
    for (int column = 0; column < m_supply.nColumns; ++column)
        EnableDlgItem(IDC_FIRST_SUPPLY + column, enable);
}

void CSupplyVoltagePage::Repaint()
{
    m_painter.Paint(*this, IDC_FIRST_CELL, m_nCells, m_bNorm, m_nPoint - 1, {IDC_READING});
}
