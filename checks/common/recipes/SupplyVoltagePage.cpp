// CSupplyVoltagePage: the columns of points, "Дальше", the norms and the two ways of reading.
#include "SupplyVoltagePage.h"

#include "ZemilMessages.h"
#include "platform/ui.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMeterTime = 1;  // the LF multimeter's element of the measurement times
constexpr double kNoMeterValue = -9999.0;  // what the host leaves for a meter without a value
constexpr int kLfVoltageRange = 3;
// The worker's reading, sent to the page for the GUI thread to show.
constexpr plat::UINT UM_SUPPLY_READING = plat::WM_USER + 0x5A1;

QString VoltsText(double volts)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0.2f", volts);
    return QString::fromLatin1(text);
}

}  // namespace

CSupplyVoltagePage::CSupplyVoltagePage(plat::UINT templateId, CSupplyVoltageRule rule, CCheckPageRule page,
                                       CHostConnection* host)
    : CCheckPage(templateId, rule.nPointsPerColumn * rule.nColumns, std::move(page), 70, host),
      m_supply(std::move(rule)), m_bNorm(size_t(m_nCells), 1)
{
}

void CSupplyVoltagePage::CheckNorm(int row, int column, double value)
{
    const bool byRow = !m_supply.rowNorms.empty();
    const auto& norms = byRow ? m_supply.rowNorms : m_supply.columnNorms;
    const int index = byRow ? row : column;
    if (index < 0 || index >= int(norms.size()) || row < 0 || row >= m_supply.nPointsPerColumn || column < 0 ||
        column >= m_supply.nColumns)
        return;
    const auto [low, high] = norms[size_t(index)];
    m_bNorm[size_t(column * m_supply.nPointsPerColumn + row)] = value >= low && value <= high;
}

void CSupplyVoltagePage::OnFirstActivation()
{
    for (int cell = 0; cell < m_nCells; ++cell)
        if (m_strCell[size_t(cell)].rfind('T', 0) != 0)
            CheckNorm(cell % m_supply.nPointsPerColumn, cell / m_supply.nPointsPerColumn,
                      std::atof(m_strCell[size_t(cell)].c_str()));
    for (int column = 0; column < m_supply.nColumns; ++column)
        CheckDlgButton(m_supply.ids.nFirstSupply + column, 1);
    if (QWidget* warning = m_supply.nPolarityWarning ? GetDlgItem(m_supply.nPolarityWarning) : nullptr) {
        QPalette colours = warning->palette();
        colours.setColor(QPalette::WindowText, QColor(255, 0, 0));
        warning->setPalette(colours);
    }
    Repaint();
}

plat::BOOL CSupplyVoltagePage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && int(plat::LOWORD(wParam)) == m_supply.ids.nNext) {
        OnNext();
        return plat::TRUE;
    }
    return CCheckPage::OnPageCommand(wParam, lParam);
}

int CSupplyVoltagePage::NextTickedColumn(int column) const
{
    for (int next = column + 1; next < m_supply.nColumns; ++next)
        if (IsDlgButtonChecked(m_supply.ids.nFirstSupply + next) != 0)
            return next;
    return -1;
}

bool CSupplyVoltagePage::ValidateStart()
{
    const int column = NextTickedColumn(-1);
    if (column < 0) {
        // Nothing to measure: the page stops at once, the meter switched off (a worker has
        // switched nothing on).
        if (!m_supply.bWorker)
            SwitchOff({UM_LFMULT});
        return false;
    }
    m_nPoint = FirstPointOf(column);
    m_bReadingValid = false;
    if (m_supply.bWorker)
        EnableSheetButtons(false);
    if (m_supply.bColumnPrompts)
        plat::AfxMessageBox(kFirstSupplyPrompt + unsigned(column), plat::MB_ICONINFORMATION);
    return true;
}

void CSupplyVoltagePage::SwitchOnInstruments()
{
    // A worker switches the meter on itself, through the host's control window.
    if (!m_supply.bWorker) {
        const int time = int(Records().MeasureTimeCode(kMeterTime));
        SendMessageToFrame(UM_LFMULT, CMD_ON, time);
        SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, kLfVoltageRange);
        SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
        SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
        if (m_supply.bReadAtOnce)
            SendMessageToFrame(UM_LFMULT, CMD_ON, PART_FREQ_U);
    }
    EnableDlgItem(m_supply.ids.nNext, true);
    EnableSupplyBoxes(false);
    Repaint();
    if (!m_supply.bWorker && !m_supply.bReadAtOnce)
        WaitStillBusy(MeterTimeMs(kMeterTime) / 500.0);
}

void CSupplyVoltagePage::AfterStartWait()
{
    if (!m_supply.bWorker)
        return;
    m_nMeterCode = int(Records().MeasureTimeCode(kMeterTime));
    m_nReadPauseMs = std::max(1, int(MeterTimeMs(kMeterTime) / 2.0));
    if (StartMeasureThread() != 0)
        OnStartStop();  // no worker: the page stops again, its buttons back
}

// The worker: the meter on in the host's remote mode, read until the stop, then off again.
int CSupplyVoltagePage::Measure()
{
    SendToControlWindow(UM_REMOTE_MODE, CMD_ON, 0);
    SendToControlWindow(UM_LFMULT, CMD_ON, m_nMeterCode);
    SendToControlWindow(UM_LFMULT, CMD_SET_RANGE_U, kLfVoltageRange);
    SendToControlWindow(UM_LFMULT, CMD_RESTART_FREQ, 1);
    SendToControlWindow(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    while (!StopMeasureRequested()) {
        SendToControlWindow(UM_LFMULT, CMD_READ_U, 0);
        plat::SendMessage(GetSafeHwnd(), UM_SUPPLY_READING, 0, 0);
        WaitMeasure(m_nReadPauseMs);
    }
    SendToControlWindow(UM_LFMULT, CMD_OFF, CMD_OFF);
    SendToControlWindow(UM_REMOTE_MODE, CMD_OFF, 0);
    return 0;
}

plat::LRESULT CSupplyVoltagePage::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (message != UM_SUPPLY_READING)
        return CCheckPage::WindowProc(message, wParam, lParam);
    if (m_bRunning)
        StoreLiveReading(Records().LfVoltage());
    return 0;
}

void CSupplyVoltagePage::OnTick()
{
    if (m_supply.bWorker) {
        m_bBusy = 0;  // the ticks only turn the busy indicator
        return;
    }
    double volts = 0.0;
    if (m_supply.bReadAtOnce) {
        SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
        volts = Records().LfVoltage();
    } else if (!ReadLfVoltageSettled(int(Records().MeasureTimeCode(kMeterTime)), MeterTimeMs(kMeterTime) / 500.0,
                                     volts)) {
        return;
    }
    StoreLiveReading(volts);
    m_bBusy = 0;
}

void CSupplyVoltagePage::StoreLiveReading(double volts)
{
    m_bReadingValid = m_supply.nPolarityWarning != 0 || volts > kNoMeterValue;
    m_dReading = m_supply.bNegativeCountsAsZero && volts < 0.0 ? 0.0 : volts;
    if (m_supply.bNegativeCountsAsZero) {
        ShowDlgItem(m_supply.nPolarityWarning, volts < 0.0);
        SetTextIfChanged(m_supply.ids.nReading, volts < 0.0 ? QString() : VoltsText(volts));
        return;
    }
    ShowReading();
}

// A negative reading of a page that warns of the polarity shows the warning and dashes; none
// changes nothing.
void CSupplyVoltagePage::ShowReading()
{
    const double reading = m_dReading;
    if (m_supply.nPolarityWarning != 0 && reading < 0.0) {
        ShowDlgItem(m_supply.nPolarityWarning, true);
        SetDlgItemText(m_supply.ids.nReading, QString::fromUtf8(kNoReading));
        return;
    }
    if (m_supply.nPolarityWarning != 0 && reading == 0.0)
        return;
    if (m_supply.nPolarityWarning != 0)
        ShowDlgItem(m_supply.nPolarityWarning, false);
    SetDlgItemText(m_supply.ids.nReading, VoltsText(reading));
}

void CSupplyVoltagePage::SetTextIfChanged(int id, const QString& text)
{
    if (GetDlgItemText(id) != text)
        SetDlgItemText(id, text);
}

bool CSupplyVoltagePage::IsReversed(int column) const
{
    return std::find(m_supply.reversedColumns.begin(), m_supply.reversedColumns.end(), column) !=
           m_supply.reversedColumns.end();
}

void CSupplyVoltagePage::OnNext()
{
    if (!m_bRunning || m_nPoint < 1)
        return;
    const int cell = m_nPoint - 1;
    const double reading = m_dReading;
    if (!m_bReadingValid) {
        // Nothing read yet, or the meter had no value: the cell keeps what it held, never a
        // number the meter did not read.
    } else if (m_supply.nPolarityWarning != 0 && reading <= kNoMeterValue) {
        // The host had no value from the meter: the point keeps the dashes shown and fails,
        // never a number the meter did not read. A real negative reading is stored as read.
        m_strCell[size_t(cell)] = kNoReading;
        m_bNorm[size_t(cell)] = 0;
    } else {
        const double value = IsReversed(cell / m_supply.nPointsPerColumn) ? -reading : reading;
        char text[32];
        std::snprintf(text, sizeof text, "%0.2f", value);
        m_strCell[size_t(cell)] = text;
        CheckNorm(cell % m_supply.nPointsPerColumn, cell / m_supply.nPointsPerColumn, value);
    }
    if (m_nPoint == m_nCells) {
        OnStartStop();
        return;
    }
    const int column = cell / m_supply.nPointsPerColumn;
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
    Repaint();
    UpdateDataGuarded(plat::FALSE);
}

void CSupplyVoltagePage::OnStopRun()
{
    if (m_supply.bWorker) {
        StopMeasureThread();
        EnableSheetButtons(true);
    }
    m_nPoint = 0;
    SetDlgItemText(m_supply.ids.nReading, QString());
    if (m_supply.nPolarityWarning != 0)
        ShowDlgItem(m_supply.nPolarityWarning, false);
    EnableDlgItem(m_supply.ids.nNext, false);
    EnableSupplyBoxes(true);
    Repaint();
}

void CSupplyVoltagePage::EnableSupplyBoxes(bool enable)
{
    for (int column = 0; column < m_supply.nColumns; ++column)
        EnableDlgItem(m_supply.ids.nFirstSupply + column, enable);
}

void CSupplyVoltagePage::Repaint()
{
    m_painter.Paint(*this, m_rule.ids.nFirstCell, m_nCells, m_bNorm, m_nPoint - 1, {m_supply.ids.nReading});
}
