// CReceiverCurrentPage: the LF multimeter's current in milliamperes.
#include "ReceiverCurrentPage.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/text.h"

// The base is built before m_current, so nDialog and page are read while `rule` is still whole;
// the move comes last.
CReceiverCurrentPage::CReceiverCurrentPage(CReceiverCurrentRule rule, CHostConnection* host)
    : CFirstLinePage(rule.nDialog, 1, rule.page, 50, host), m_current(std::move(rule))
{
    setWindowTitle(QString::fromUtf8(m_current.title));
}

void CReceiverCurrentPage::BuildTemplate() { plat::BuildDialogTemplate(*this, m_current.dialog); }

long CReceiverCurrentPage::MeterCode() { return Records().MeasureTimeCode(m_current.nMeter); }

void CReceiverCurrentPage::ResetResults() { m_strCell[0] = "не изм."; }

// The meter is switched on with its measurement time first, then gets its range, then its ammeter
// and frequency parts.
void CReceiverCurrentPage::SwitchOnInstruments()
{
    m_nPoint = 1;
    SendMessageToFrame(UM_LFMULT, CMD_ON, int(MeterCode()));
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_I, m_current.nRangeI);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_AMMETER);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_FREQ_I);
    SendMessageToFrame(UM_LFMULT, CMD_SET_FREQ_SOURCE, 1);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
}

void CReceiverCurrentPage::OnTick()
{
    SendMessageToFrame(UM_LFMULT, CMD_READ_I, int(MeterCode()));
    // The reading is taken whatever a stop did meanwhile.
    WaitStillBusy(halvorsk::GetTime(MeterCode()) / 500.0);
    m_dCurrent = Records().LfCurrent();
    // A trace reading leaves the label and the button as an earlier tick set them, although
    // m_dCurrent already holds the new value.
    if (m_dCurrent > m_current.dLeastCurrent) {
        m_strMeasured = plat::Format("%0.3f", m_dCurrent * 1000.0);
        UpdateDataGuarded(plat::FALSE);
        EnableDlgItem(m_rule.ids.nRecord, true);
    }
    m_bBusy = 0;
}

// The threshold is tested again because the button may still be enabled from an earlier tick when
// the latest reading is only a trace; the cell then keeps its text. The passed value is ignored in
// favour of m_dCurrent: 0.0125 A is stored as "12.500".
void CReceiverCurrentPage::Record(int point, double)
{
    if (point >= 1 && m_dCurrent > m_current.dLeastCurrent) {
        m_strMeasured = plat::Format("%0.3f", m_dCurrent * 1000.0);
        m_strCell[0] = m_strMeasured;
    }
    CFirstLinePage::Record(point, m_dCurrent);
}
