// The HF channel attenuation with the far-end transmitter: the far-end values asked for, then
// the results from the selective voltmeter's reading.
#include "FarTransmitterChannelPage.h"

#include "MeasurementHelpers.h"
#include "PowerAttenuation.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "tagSetup.h"

namespace {

// Finds the HF channel's attenuation from the far end's typed current, voltage and impedance and
// the level read here by the selective voltmeter. TakeReadings leaves that level in m_dLevel and
// returns true only when it may be used. RunStage then asks for the typed values in stage 1 and
// has WriteResults calculate the rest in stage 2.
constexpr int kWidestBand = 0;  // 3100 Hz
constexpr int kFarImpedanceCell = 7;

CChannelPageRule FarTransmitterChannelRule(const CCheckPageIds& ids)
{
    CChannelPageRule rule;
    rule.ids = ids;
    rule.meter = UM_SELV;
    rule.nWaitMeter = kSelVMeter;
    rule.nLastStage = 2;
    rule.nResetCells = 7;
    rule.typedCells = {0, 1, kFarImpedanceCell};
    rule.nImpedanceCell = kFarImpedanceCell;
    return rule;
}

}  // namespace

CFarTransmitterChannelPage::CFarTransmitterChannelPage(plat::UINT templateId, const CFarTransmitterChannelRule& rule,
                                                       CHostConnection* host)
    : CHfChannelPage(templateId, 8, FarTransmitterChannelRule(rule.ids), host), m_far(rule)
{
}

void CFarTransmitterChannelPage::BuildTemplate()
{
    BuildChannelTemplate(false);
    // These cells are calculated by WriteResults, so the operator cannot type in them.
    MakeReadOnly({2, 3, 4, 5});
}

long CFarTransmitterChannelPage::SelVCode() const { return m_pSetup->m_nTizm[kSelVMeter].Get(); }

void CFarTransmitterChannelPage::SwitchOnInstruments()
{
    // The range, band, frequency and measuring time are handed over before the command that
    // switches the meter on.
    Records().RequestSelV(m_far.nSelVRange, kWidestBand, m_dFreq, SelVCode());
    SendMessageToFrame(UM_SELV, CMD_ON, 0);
}

bool CFarTransmitterChannelPage::TakeReadings()
{
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    // The wait comes from the same time code that was given to the meter, so a longer measuring
    // time also lengthens the wait.
    if (!WaitStillBusy(halvorsk::GetTime(SelVCode()) / 400.0))
        return false;
    m_dLevel = Records().SelVLevel();
    // Only a level below zero counts as missing; exactly 0 passes here and is stopped in
    // WriteResults.
    if (HoldForMissing(m_dLevel < 0.0))
        return false;
    if (AutoRange(UM_SELV, m_dLevel, CMD_READ_U)) {
        m_bBusy = 0;
        return false;
    }
    return true;
}

bool CFarTransmitterChannelPage::RunStage(int stage)
{
    if (stage == 1) {
        Ask(m_far.nFarEndPrompt, {0, 1, kFarImpedanceCell});
        m_bBusy = 0;
        return false;
    }
    if (stage == 2) {
        WriteResults();
        m_stages.Done();
        UpdateDataGuarded(plat::FALSE);
    }
    return true;
}

void CFarTransmitterChannelPage::WriteResults()
{
    // The current is typed in mA: 500 becomes 0.5 A, and with 40 V the sent power is 20.00 W.
    const double current = CellValue(0) / 1000.0;
    const double voltage = CellValue(1);
    EnableTypedEdits(false);
    // Without a level there is no received power to compare with, so the result cells are left
    // unchanged.
    if (m_dLevel <= 0.0)
        return;
    SetCell(5, plat::Format("%0.2f", m_dLevel));
    const double received = PowerIn(m_dLevel, CellValue(kFarImpedanceCell));
    SetCell(3, ResultText(received));
    const double sent = current * voltage;
    SetCell(2, plat::Format("%0.2f", sent));
    SetCell(4, ResultText(PowerAttenuation(sent, received)));
}
