// The input impedance at a table of frequencies: the rows checked at Start, then R = U / I row
// by row.
#include "ImpedanceRowsPage.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <cmath>

CImpedanceRowsPage::CImpedanceRowsPage(CImpedanceRowsRule rule, CHostConnection* host)
    : CCheckPage(rule.nDialog, rule.nOutputCell + rule.nRows, rule.page, 100, host), m_rows(std::move(rule)),
      m_walk(*this, {m_rows.nRows, 1, [this](int row) { return RowValid(row); }})
{
    setWindowTitle(QString::fromUtf8(m_rows.title));
    for (int i = 0; i < m_nCells; ++i)
        m_strCell[size_t(i)].clear();
}

void CImpedanceRowsPage::BuildTemplate() { plat::BuildDialogTemplate(*this, m_rows.dialog); }

void CImpedanceRowsPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CCheckPage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, m_rows.nCurrent, m_strCurrent);
    plat::DDX_Text(pDX, m_rows.nLevel, m_strLevel);
    plat::DDX_Text(pDX, m_rows.nFreqKHz, m_strFreqKHz);
}

plat::BOOL CImpedanceRowsPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && int(plat::LOWORD(wParam)) == m_rows.nFillButton) {
        FillOutputColumn();
        return plat::TRUE;
    }
    return CCheckPage::OnPageCommand(wParam, lParam);
}

void CImpedanceRowsPage::FillOutputColumn()
{
    // Fetches what the user has typed first; otherwise the update at the end would overwrite it
    // with older cell texts.
    UpdateDataGuarded(plat::TRUE);
    // The old resistances were measured at the old voltages, so they do not outlive the change.
    ResetResistances();
    for (int row = 1; row < m_rows.nRows; ++row)
        m_strCell[size_t(m_rows.nOutputCell + row)] = m_strCell[size_t(m_rows.nOutputCell)];
    UpdateDataGuarded(plat::FALSE);
}

void CImpedanceRowsPage::ResetResistances()
{
    for (int row = 0; row < m_rows.nRows; ++row)
        m_strCell[size_t(m_rows.nResultCell + row)] = "не изм.";
}

int CImpedanceRowsPage::VoltageRange(double level) const
{
    // The limit itself belongs to the low range: with the default rule 2.0 V takes range 3 and 2.1
    // V range 4.
    return level <= m_rows.dLowRangeTop ? m_rows.nLowRange : m_rows.nHighRange;
}

bool CImpedanceRowsPage::RowValid(int row) const
{
    // The cell holds kHz and the set-up's limits are compared in Hz. Both band limits are allowed;
    // the tiny lower bound on the level shuts out zero and negative voltages.
    const double hertz = CellNumber(m_strCell[size_t(row)]) * 1000.0;
    const double level = CellNumber(m_strCell[size_t(m_rows.nOutputCell + row)]);
    return hertz <= double(m_pSetup->m_dHFreqMax) && hertz >= double(m_pSetup->m_dHFreqMin) && level >= 1e-12
        && level <= double(m_pSetup->m_dHGenUMax);
}

bool CImpedanceRowsPage::ValidateStart()
{
    // Refusal comes before the reset, so a refused start leaves the previous resistances in place.
    // With passOver the walk itself skips such rows.
    if (m_rows.badRow == CImpedanceRowsRule::BadRow::refuseStart) {
        for (int row = 0; row < m_rows.nRows; ++row) {
            if (RowValid(row))
                continue;
            ShowMessage(m_rows.badRows);
            StayStopped();
            return false;
        }
    }
    ResetResistances();
    UpdateDataGuarded(plat::FALSE);
    // Every row passed over: nothing to measure.
    if (!m_walk.Start()) {
        StayStopped();
        return false;
    }
    const int first = m_walk.Row();
    // Frequency and level are set here because SwitchOnInstruments sends them for the first row;
    // SendRowOutput serves the later ones.
    m_dFreq = CellNumber(m_strCell[size_t(first)]) * 1000.0;
    m_dLevel = CellNumber(m_strCell[size_t(m_rows.nOutputCell + first)]);
    m_noValue.Hit();
    return true;
}

void CImpedanceRowsPage::StayStopped()
{
    // Point 0 also makes Record ignore a result, as its rows begin at 1.
    m_bRunning = 0;
    m_nPoint = 0;
    SetDlgItemText(m_rule.ids.nStartStop, QStringLiteral("Старт"));
}

long CImpedanceRowsPage::MeasureTimeCode()
{
    // A fixed code takes precedence; 0 means the element of the set-up's list decides.
    return m_rows.nMeasureCode != 0 ? m_rows.nMeasureCode : Records().MeasureTimeCode(m_rows.nMeasureTime);
}

void CImpedanceRowsPage::SwitchOnInstruments()
{
    const int tizm = int(MeasureTimeCode());
    SendMessageToFrame(UM_HFMULT, CMD_ON, tizm);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, 1);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_AMMETER);
    // The voltmeter's range is chosen from the level about to be output, before the generator is
    // switched on.
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, VoltageRange(m_dLevel));
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, tizm);
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    m_strLevel = plat::Format("%0.3f", m_dLevel);
    m_strFreqKHz = plat::Format("%0.3f", m_dFreq / 1000.0);
}

void CImpedanceRowsPage::OnStopRun()
{
    m_noValue.Hit();
    m_strFreqKHz.clear();
    m_strCurrent.clear();
    m_strLevel.clear();
}

double CImpedanceRowsPage::MeasureTimes(double times)
{
    // Converts milliseconds to seconds: two times of 500 ms make 1.0 s.
    return halvorsk::GetTime(MeasureTimeCode()) * times / 1000.0;
}

void CImpedanceRowsPage::AfterStartWait()
{
    if (m_rows.dStartWaitTimes > 0.0)
        WaitStillBusy(MeasureTimes(m_rows.dStartWaitTimes));
}

void CImpedanceRowsPage::OnTick()
{
    if (!WaitStillBusy(MeasureTimes(m_rows.dTickWaitTimes)))
        return;
    UpdateDataGuarded(plat::FALSE);
    if (!ReadRow())
        return;
    // Negative marks a missing reading. When no retry is left, control falls through to the walk
    // without recording anything.
    if (m_dCurrent < 0.0 || m_dVoltage < 0.0) {
        // The row is read again on the next ticks; after the rule's misses it keeps "не изм.".
        if (m_noValue.Miss() == CNoValueRule::Then::retry) {
            m_bBusy = 0;
            return;
        }
    } else {
        m_noValue.Hit();
        m_strMeasured = plat::Format("%0.3f", m_dVoltage);
        // Amperes are shown as mA: 0.04 A reads 40.000, and with 2 V the row's resistance becomes
        // 50.000.
        m_strCurrent = plat::Format("%0.3f", m_dCurrent * 1000.0);
        UpdateDataGuarded(plat::FALSE);
        // A current of exactly 0 gives no resistance.
        Record(m_nPoint, m_dCurrent == 0.0 ? NAN : m_dVoltage / m_dCurrent);
    }
    // The walk sends the next row's output through the lambda and waits for it to settle. After a
    // stop during that wait the tick returns without touching m_bBusy.
    switch (m_walk.Advance([this](int row) { SendRowOutput(row); }, MeasureTimes(m_rows.dOutputWaitTimes))) {
    case CRowWalk::Next::pastLast:
        OnStartStop();
        m_bBusy = 0;
        return;
    case CRowWalk::Next::stopped:
        return;
    case CRowWalk::Next::retuned:
        UpdateDataGuarded(plat::FALSE);
        m_bBusy = 0;
        return;
    }
}

bool CImpedanceRowsPage::ReadRow()
{
    const int tizm = int(MeasureTimeCode());
    SendMessageToFrame(UM_HFMULT, CMD_READ_I, tizm);
    // Each value is fetched only after its own request and wait. If the second wait is cut short,
    // m_dCurrent is already new while m_dVoltage is still the previous row's or attempt's.
    if (!WaitStillBusy(MeasureTimes(m_rows.dCurrentWaitTimes)))
        return false;
    m_dCurrent = Records().HfCurrent();
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, tizm);
    if (!WaitStillBusy(MeasureTimes(m_rows.dVoltageWaitTimes)))
        return false;
    m_dVoltage = Records().HfVoltage();
    return true;
}

void CImpedanceRowsPage::SendRowOutput(int row)
{
    m_dFreq = CellNumber(m_strCell[size_t(row)]) * 1000.0;
    m_dLevel = CellNumber(m_strCell[size_t(m_rows.nOutputCell + row)]);
    // The typed texts are shown as they stand, whereas the first row's are formatted from the
    // numbers.
    m_strLevel = m_strCell[size_t(m_rows.nOutputCell + row)];
    m_strFreqKHz = m_strCell[size_t(row)];
    // The range goes out before the new level, so the voltmeter is ready for it.
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, VoltageRange(m_dLevel));
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
}

void CImpedanceRowsPage::Record(int row, double ohms)
{
    if (row < 1 || row > m_rows.nRows)
        return;  // no row is being measured
    // The -1 turns the row counted from 1 into a cell: row 1 lands in nResultCell itself.
    m_strCell[size_t(m_rows.nResultCell - 1 + row)] = std::isnan(ohms) ? m_rows.noResistance : plat::Format("%0.3f", ohms);
    UpdateDataGuarded(plat::FALSE);
}
