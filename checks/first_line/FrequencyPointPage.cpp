// CFrequencyPointPage: a generator's frequencies by socket.
#include "FrequencyPointPage.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <algorithm>

namespace {

// The HF multimeter's voltage request carries the measurement time of the LF multimeter's
// element of the set-up's list.
constexpr int kLfMeasureTime = 1;

}  // namespace

// The base class is built before m_socketRule, so rule is still whole while its ids, points and
// meters are read; the move into the member comes last.
CFrequencyPointPage::CFrequencyPointPage(CFrequencyPointRule rule, CHostConnection* host)
    : CPointPage(rule.nDialog, rule.points.nGridCells, PointRule(rule.ids, Meters(rule), rule.ids.nHint, rule.ids.nMeasured),
                 rule.points, host),
      m_socketRule(std::move(rule))
{
}

std::vector<plat::UINT> CFrequencyPointPage::Meters(const CFrequencyPointRule& rule)
{
    // The result is the list of meters to switch off, so an LF multimeter with message 0 must stay
    // out of it or the stop would address message 0.
    if (rule.lf.message == 0)
        return {rule.hf.message};
    return {rule.lf.message, rule.hf.message};
}

void CFrequencyPointPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CPointPage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, m_socketRule.nFrequency, m_strFrequency);
}

void CFrequencyPointPage::SwitchOnInstruments()
{
    // OnRead, ReadLfSocket and FrequencyFormat all choose by m_nPoint, so a run begins by setting
    // it to the first socket.
    m_nPoint = 1;
    if (m_socketRule.lf.message != 0)
        SwitchOn(m_socketRule.lf);
    SwitchOn(m_socketRule.hf);
}

void CFrequencyPointPage::OnStopRun() { m_strFrequency.clear(); }

const char* CFrequencyPointPage::FrequencyFormat() const
{
    // Points count from 1 and formats from 0, so point 3 takes element 2. Point 0 is raised to 1
    // and uses the first format. at() throws when the rule holds fewer formats than points.
    return m_socketRule.formatOfPoint.at(size_t(std::max(m_nPoint, 1) - 1));
}

void CFrequencyPointPage::OnRead()
{
    if (m_nPoint == m_socketRule.nLfSocket) {
        // A stop during the LF waits ends the tick here, before the texts or m_bBusy are touched.
        if (!ReadLfSocket())
            return;
    } else {
        m_dVoltage = ReadVoltage(m_socketRule.hf.message, int(m_pSetup->m_nTizm[kLfMeasureTime].Get()));
        SendMessageToFrame(m_socketRule.hf.message, CMD_READ_F_U, 0);
        // The HF frequency is taken from the records right after its request, with no wait between
        // them.
        m_dMeasFreq = Records().HfFrequency();
    }
    m_strMeasured = plat::Format("%0.3f", m_dVoltage);
    m_strFrequency = plat::Format(FrequencyFormat(), m_dMeasFreq);
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
}

bool CFrequencyPointPage::ReadLfSocket()
{
    const int code = int(m_socketRule.lf.nOnCode);
    // Milliseconds divided by 400 give a wait in seconds of 2.5 measurement times: 1000 ms waits
    // 2.5 s.
    const double settle = halvorsk::GetTime(code) / 400.0;
    SendMessageToFrame(m_socketRule.lf.message, CMD_READ_U, code);
    if (!WaitStillBusy(settle))
        return false;
    SendMessageToFrame(m_socketRule.lf.message, CMD_READ_F_U, 0);
    if (!WaitStillBusy(settle))
        return false;
    // Both values are taken only after both waits, so a stop in either wait leaves the previous
    // voltage and frequency in place.
    m_dVoltage = Records().LfVoltage();
    m_dMeasFreq = Records().LfFrequency();
    return true;
}

void CFrequencyPointPage::Record(int point, double)
{
    const int sockets = m_points.nPoints;
    // A point outside 1 .. nPoints stores nothing. With both rows and three sockets, point 2 puts
    // its voltage into cell 1 and its frequency into cell 3 + 2 - 1 = 4.
    if (point >= 1 && point <= sockets && m_socketRule.frequencyOnlyFormat) {
        m_strCell[size_t(point - 1)] = RecordText(m_socketRule.frequencyOnlyFormat, m_dMeasFreq);
    } else if (point >= 1 && point <= sockets) {
        m_strCell[size_t(point - 1)] = RecordText("%0.3f", m_dVoltage);
        m_strCell[size_t(sockets + point - 1)] = RecordText(FrequencyFormat(), m_dMeasFreq);
    }
    UpdateDataGuarded(plat::FALSE);
}

void CFrequencyPointPage::SetCurrentPoint(int point)
{
    CPointPage::SetCurrentPoint(point);
    // Point 0 has no meter, so the label keeps its last text. As it returns here, an nLfSocket of
    // 0 matches no point and every label reads "ВЧ".
    if (point == 0)
        return;
    const QString meter = point == m_socketRule.nLfSocket ? QStringLiteral("НЧ") : QStringLiteral("ВЧ");
    SetDlgItemText(m_socketRule.nMeterLabel,
                   QString::fromStdString(plat::LoadString(m_socketRule.nMeterString)).replace(QStringLiteral("%s"), meter));
}
