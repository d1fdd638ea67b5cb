// The HF channel attenuation with the far-end transmitter: the far-end values asked for, then
// the results from the selective voltmeter's reading.
#include "PageProv293.h"

#include "MeasurementHelpers.h"
#include "PowerAttenuation.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "tagSetup.h"

namespace morvane {

namespace {

constexpr int kSelVMeter = 3;
constexpr int kSelVRange = 4;
constexpr int kWidestBand = 0;  // 3100 Hz
constexpr int kImpedanceCell = 7;

CChannelPageRule ChannelRule()
{
    CChannelPageRule rule;
    rule.meter = UM_SELV;
    rule.nWaitMeter = kSelVMeter;
    rule.nLastStage = 2;
    rule.nResetCells = 7;
    rule.typedEdits = {998, 999, 1005};
    rule.nImpedanceCell = kImpedanceCell;
    return rule;
}

}  // namespace

CPageProv293::CPageProv293(CHostConnection* host) : CChannelPowerPage(IDD, 8, ChannelRule(), host)
{
    setWindowTitle(QStringLiteral("Проверка (прд на другом конце линии)"));
}

void CPageProv293::BuildTemplate()
{
    BuildChannelTemplate(false);
    MakeReadOnly({2, 3, 4, 5});
}

long CPageProv293::SelVCode() const { return m_pSetup->m_nTizm[kSelVMeter].Get(); }

void CPageProv293::SwitchOnInstruments()
{
    Records().RequestSelV(kSelVRange, kWidestBand, m_dFreq, SelVCode());
    SendMessageToFrame(UM_SELV, CMD_ON, 0);
}

bool CPageProv293::TakeReadings()
{
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    if (!WaitStillBusy(halvorsk::GetTime(SelVCode()) / 400.0))
        return false;
    m_dLevel = Records().SelVLevel();
    if (HoldForMissing(m_dLevel < 0.0))
        return false;
    if (AutoRange(UM_SELV, m_dLevel, CMD_READ_U)) {
        m_bBusy = 0;
        return false;
    }
    return true;
}

bool CPageProv293::RunStage(int stage)
{
    if (stage == 1) {
        Ask(IDS_FAR_END_TRANSMITTER, {998, 999, 1005});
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

void CPageProv293::WriteResults()
{
    const double current = CellValue(0) / 1000.0;
    const double voltage = CellValue(1);
    EnableTypedEdits(false);
    if (m_dLevel <= 0.0)
        return;
    SetCell(5, plat::Format("%0.2f", m_dLevel));
    const double received = PowerIn(m_dLevel, CellValue(kImpedanceCell));
    SetCell(3, ResultText(received));
    const double sent = current * voltage;
    SetCell(2, plat::Format("%0.2f", sent));
    SetCell(4, ResultText(PowerAttenuation(sent, received)));
}

}  // namespace morvane
