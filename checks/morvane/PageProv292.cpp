// The HF channel attenuation with the own transmitter: the far-end values asked for, then the
// results from the transmitter's readings.
#include "PageProv292.h"

#include "ZemilMessages.h"

namespace morvane {

namespace {

constexpr int kStartRangeU = 4;
constexpr int kReceivedCell = 5;
constexpr int kImpedanceCell = 7;

CChannelPageRule ChannelRule()
{
    CChannelPageRule rule;
    rule.meter = UM_HFMULT;
    rule.nLastStage = 2;
    rule.nResetCells = 7;
    rule.typedEdits = {1003, 1005};
    rule.nImpedanceCell = kImpedanceCell;
    return rule;
}

}  // namespace

CPageProv292::CPageProv292(CHostConnection* host) : CChannelPowerPage(IDD, 8, ChannelRule(), host)
{
    setWindowTitle(QStringLiteral("Проверка (с использованием своего прд)"));
}

void CPageProv292::BuildTemplate()
{
    BuildChannelTemplate(true);
    MakeReadOnly({0, 1, 2, 3, 4});
}

void CPageProv292::SwitchOnInstruments() { SwitchOnHfMultimeter(kStartRangeU); }

bool CPageProv292::RunStage(int stage)
{
    if (stage == 1) {
        Ask(IDS_FAR_END_RECEIVER, {1003, 1005});
        m_bBusy = 0;
        return false;
    }
    if (stage == 2) {
        WriteOwnTransmitter(0, kReceivedCell, kImpedanceCell);
        EnableTypedEdits(false);
        m_stages.Done();
        UpdateDataGuarded(plat::FALSE);
    }
    return true;
}

}  // namespace morvane
