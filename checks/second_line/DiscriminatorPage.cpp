// CDiscriminatorPage: the rows, the lead swap and the sign.
#include "DiscriminatorPage.h"

#include "ZemilMessages.h"
#include "platform/ui.h"

#include <cstdio>

namespace {

constexpr int kMeterTime = 1;  // the LF multimeter's element of the measurement times
constexpr int kGeneratorTime = 2;
constexpr int kRange = 2;

QString Formatted(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return QString::fromLatin1(text);
}

}  // namespace

CDiscriminatorPage::CDiscriminatorPage(plat::UINT templateId, CDiscriminatorRule rule, CHostConnection* host)
    : CPageProv(templateId, 2 * int(rule.frequencies.size()),
                {CPageTimerRule::MeasureTime(kMeterTime, 0.5), 10, {UM_LFMULT, UM_LFGEN}}, 70, host),
      m_discriminator(std::move(rule))
{
}

void CDiscriminatorPage::OnFirstActivation()
{
    CheckDlgButton(IDC_FIRST_ROW, 1);
    CheckDlgButton(IDC_FIRST_ROW + 1, 1);
}

bool CDiscriminatorPage::CheckPreconditions()
{
    return RowTicked(0) || RowTicked(1);
}

void CDiscriminatorPage::ResetRun()
{
    m_dFreq = m_discriminator.frequencies.front();
    m_dLevel = m_discriminator.dLevel;
    m_nPoint = RowTicked(0) ? 1 : RowLength() + 1;
}

void CDiscriminatorPage::SwitchOnInstruments()
{
    const bool firstRow = m_nPoint == 1;
    SendMessageToFrame(UM_LFMULT, CMD_ON, int(Records().MeasureTimeCode(kMeterTime)));
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, kRange);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, firstRow ? 0 : 1);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_LFGEN, CMD_ON, int(Records().MeasureTimeCode(kGeneratorTime)));
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, Volts{m_dLevel});
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, Hertz{m_dFreq});
    SetDlgItemText(IDC_LEVEL, Formatted("%0.2f", m_dLevel));
    SetDlgItemText(IDC_FREQUENCY, Formatted("%0.0f", m_dFreq));
    Repaint();
    plat::AfxMessageBox(m_discriminator.nFirstSocketsPrompt + (firstRow ? 0u : 1u));
    WaitStillBusy(MeterTimeMs(kMeterTime) / 100.0);
}

void CDiscriminatorPage::OnTick()
{
    if (!WaitStillBusy(MeterTimeMs(kMeterTime) / 200.0))
        return;
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
    m_dReading = Records().LfVoltage();
    if (m_dReading < 0) {
        // The point is read again once the user has swapped the leads.
        plat::AfxMessageBox(m_discriminator.nPolarityPrompt);
        m_bPositive = !m_bPositive;
        m_bBusy = 0;
        return;
    }
    StoreReading();
    ++m_nPoint;
    if (m_nPoint == RowLength() + 1) {
        if (!RowTicked(1)) {
            OnStartStop();
            return;
        }
        SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
        plat::AfxMessageBox(m_discriminator.nFirstSocketsPrompt + 1);
    } else if (m_nPoint > m_nCells) {
        OnStartStop();
        return;
    }
    Repaint();
    m_dFreq = m_discriminator.frequencies[size_t((m_nPoint - 1) % RowLength())];
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, Hertz{m_dFreq});
    SetDlgItemText(IDC_FREQUENCY, Formatted("%0.0f", m_dFreq));
    if (!WaitStillBusy(MeterTimeMs(kMeterTime) / 200.0 * 1.5))
        return;
    m_bBusy = 0;
}

void CDiscriminatorPage::StoreReading()
{
    const QString text = Formatted(m_bPositive ? "%0.3f" : "-%0.3f", m_dReading);
    SetDlgItemText(IDC_READING, text);
    m_strCell[size_t(m_nPoint - 1)] = text.toStdString();
    UpdateDataGuarded(plat::FALSE);
}

void CDiscriminatorPage::OnStopRun()
{
    m_nPoint = 0;
    for (int id : {IDC_LEVEL, IDC_FREQUENCY, IDC_READING})
        SetDlgItemText(id, QString());
    Repaint();
}

void CDiscriminatorPage::Repaint()
{
    m_painter.Paint(*this, IDC_FIRST_CELL, m_nCells, {}, m_nPoint - 1, {IDC_LEVEL, IDC_FREQUENCY, IDC_READING});
}
