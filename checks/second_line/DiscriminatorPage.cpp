// CDiscriminatorPage: the rows, the lead swap and the sign.
#include "DiscriminatorPage.h"

#include "ZemilMessages.h"
#include "platform/ui.h"

namespace {

constexpr int kDiscriminatorRange = 2;

}  // namespace

CDiscriminatorPage::CDiscriminatorPage(plat::UINT templateId, CDiscriminatorRule rule, CHostConnection* host)
    : CLfGeneratorPage(templateId, 2 * int(rule.frequencies.size()), false, host), m_discriminator(std::move(rule))
{
}

void CDiscriminatorPage::OnFirstActivation()
{
    CheckDlgButton(IDC_FIRST_ROW, 1);
    CheckDlgButton(IDC_FIRST_ROW + 1, 1);
}

bool CDiscriminatorPage::ValidateStart()
{
    return RowTicked(0) || RowTicked(1);
}

void CDiscriminatorPage::ResetResults()
{
    m_dFreq = m_discriminator.frequencies.front();
    m_dLevel = m_discriminator.dLevel;
    m_nPoint = RowTicked(0) ? 1 : RowLength() + 1;
}

void CDiscriminatorPage::SwitchOnInstruments()
{
    const bool firstRow = m_nPoint == 1;
    // The sockets 1-6 are read on AC, 1-2 on DC.
    SwitchOnLf(kDiscriminatorRange, firstRow ? 0 : 1);
    Repaint();
    plat::AfxMessageBox(m_discriminator.nFirstSocketsPrompt + (firstRow ? 0u : 1u));
    RestartAfterRewiring();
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
        RestartAfterRewiring();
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
    Retune(m_discriminator.frequencies[size_t((m_nPoint - 1) % RowLength())]);
    if (!WaitStillBusy(MeterTimeMs(kMeterTime) / 200.0 * 1.5))
        return;
    m_bBusy = 0;
}

// The user has moved the probe or swapped the leads: the meter starts again on the row's
// coupling, and the host forgets what it measured before, so that the next reading is of after.
void CDiscriminatorPage::RestartAfterRewiring()
{
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, m_nPoint > RowLength() ? 1 : 0);
}

void CDiscriminatorPage::StoreReading()
{
    const QString text = Formatted(m_bPositive ? "%0.3f" : "-%0.3f", m_dReading);
    SetDlgItemText(IDC_READING, text);
    m_strCell[size_t(m_nPoint - 1)] = text.toStdString();
    UpdateDataGuarded(plat::FALSE);
}
