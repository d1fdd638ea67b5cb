// CResidualVoltagePage: the selective voltmeter on the stopped transmitter's frequency.
#include "ResidualVoltagePage.h"

#include "ZemilMessages.h"
#include "platform/text.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

// The base takes its parts of `rule` before m_residual moves the rest away.
CResidualVoltagePage::CResidualVoltagePage(CResidualVoltageRule rule, CHostConnection* host)
    : CFirstLinePage(rule.nDialog, 1, rule.page, 50, host), m_residual(std::move(rule))
{
    setWindowTitle(QString::fromUtf8(m_residual.title));
}

void CResidualVoltagePage::BuildTemplate() { plat::BuildDialogTemplate(*this, m_residual.dialog); }

void CResidualVoltagePage::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, m_residual.nFrequency, m_dFreq);
}

plat::BOOL CResidualVoltagePage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::EN_KILLFOCUS && int(plat::LOWORD(wParam)) == m_residual.nFrequency) {
        OnKillFocusFrequency();
        return plat::TRUE;
    }
    return CFirstLinePage::OnPageCommand(wParam, lParam);
}

// Focus entering the edit suspends the readings, and OnPageCommand resumes them when the edit is
// left. The event is passed on, so the edit still handles its focus as usual.
bool CResidualVoltagePage::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && watched == GetDlgItem(m_residual.nFrequency))
        OnSetFocusFrequency();
    return CFirstLinePage::eventFilter(watched, e);
}

void CResidualVoltagePage::OnFirstActivation()
{
    m_dFreq = HeaderReader().Hz(CHeaderField::transmit);
    UpdateDataGuarded(plat::FALSE);
}

// The last reading is forgotten first, so a new run cannot count ticks settled in the run before
// it.
void CResidualVoltagePage::SwitchOnInstruments()
{
    m_nPoint = 1;
    ForgetLastReading();
    Records().RequestSelV(m_residual.nRange, m_residual.nBand, m_dFreq, Records().MeasureTimeCode(m_residual.nMeter));
    SendMessageToFrame(UM_SELV, CMD_ON, 0);
    SendMessageToFrame(UM_SELV, CMD_OUTPUT_ON, 0);
}

void CResidualVoltagePage::OnStopRun() { SwitchOffInstruments(); }

void CResidualVoltagePage::SwitchOffInstruments()
{
    SendMessageToFrame(UM_SELV, CMD_OFF, CMD_OFF);
    SendMessageToFrame(UM_SELV, CMD_OUTPUT_OFF, 0);
}

// The mark of -999 lies so far from any accepted reading, which is 0 or more, that the next one
// always counts as unsettled.
void CResidualVoltagePage::ForgetLastReading()
{
    m_dLastValue = kNoLastValue;
    m_nStableCount = 0;
}

void CResidualVoltagePage::OnTick()
{
    // While the frequency is being typed, the voltmeter is still tuned to the old one, so the tick
    // ends without a reading.
    if (m_bEditing) {
        m_bBusy = 0;
        return;
    }
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    m_dValue = Records().SelVLevel();
    // NaN needs its own test because comparing it with 0 is false. Neither kind of bad reading is
    // shown, and the settling starts over.
    if (m_dValue < 0.0 || std::isnan(m_dValue)) {
        ForgetLastReading();
    } else {
        m_strMeasured = plat::Format(m_residual.shownFormat, m_dValue * m_residual.dShownScale);
        // After a range change the old reading no longer counts: recording is switched off, the
        // count restarts, and a read on the new range gets time to finish before the next tick.
        if (m_residual.bAutoRange && AutoRange(UM_SELV, m_dValue, CMD_READ_U, m_residual.dRangeSettle)) {
            EnableDlgItem(m_rule.ids.nRecord, false);
            ForgetLastReading();
            SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
            WaitStillBusy(m_residual.dRangeSettle);
            m_bBusy = 0;
            return;
        }
        if (m_residual.bSettle)
            CountSettling();
        else
            EnableDlgItem(m_rule.ids.nRecord, true);
    }
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
}

// The tolerance is 5 % by default but at least 2.5 mV: 5 mV at 0.1 V, and 2.5 mV at 0.02 V, where
// 5 % would be only 1 mV. With six settled ticks required, a steady voltage enables recording on
// the eighth tick: one sets the reference, six are counted and the next turns the button on.
void CResidualVoltagePage::CountSettling()
{
    const bool settled =
        std::fabs(m_dLastValue - m_dValue) < std::max(m_dValue * m_residual.dSettleFraction, m_residual.dSettleLeast);
    QWidget* record = GetDlgItem(m_rule.ids.nRecord);
    const bool enabled = record && record->isEnabled();
    if (!settled) {
        EnableDlgItem(m_rule.ids.nRecord, false);
        m_dLastValue = m_dValue;
        m_nStableCount = 0;
    } else if (enabled) {
        // With the button already on, the reference follows the reading, so a slow drift within
        // the tolerance does not switch it off.
        m_dLastValue = m_dValue;
        m_nStableCount = m_residual.nSettledTicks;
    } else if (m_nStableCount < m_residual.nSettledTicks) {
        m_dLastValue = m_dValue;
        ++m_nStableCount;
    } else {
        EnableDlgItem(m_rule.ids.nRecord, true);
    }
}

// Volts become whole millivolts with the default format: 0.0127 V is stored as "13".
void CResidualVoltagePage::Record(int point, double volts)
{
    // A reading the host could not take is negative: it is no residual voltage.
    m_strCell[0] = volts < 0.0 ? "не изм." : plat::Format(m_residual.recordFormat, volts * 1000.0);
    CFirstLinePage::Record(point, volts);
}

void CResidualVoltagePage::SetCurrentPoint(int point)
{
    if (point == 0) {
        SetDlgItemText(m_residual.nPointBox, QString());
        EnableDlgItem(m_rule.ids.nRecord, false);
    } else {
        EnableDlgItem(m_residual.nFrequency, true);
    }
}

void CResidualVoltagePage::OnSetFocusFrequency()
{
    UpdateDataGuarded(plat::TRUE);
    m_bEditing = 1;
}

// The edit is read before the voltmeter is retuned, and m_bEditing is cleared last, so readings
// resume only after the new frequency has been sent.
void CResidualVoltagePage::OnKillFocusFrequency()
{
    UpdateDataGuarded(plat::TRUE);
    SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    m_bEditing = 0;
}

void CResidualVoltagePage::OnDestroy()
{
    // A page closed in the middle of a run still switches the voltmeter off, before the base class
    // takes the page down.
    SwitchOffInstruments();
    CFirstLinePage::OnDestroy();
}
