// The HF channel attenuation with the own transmitter: the far-end values asked for, then the
// results from the transmitter's readings.
#include "OwnTransmitterChannelPage.h"

#include "ZemilMessages.h"

namespace {

// Derives the HF channel's results from the own transmitter's readings and two values the user
// types. The page's own rule is turned into a CChannelPageRule for the base class, with 2 as the
// last stage. RunStage asks for the typed cells in stage 1 and calculates from them in stage 2, so
// the order of the stages matters.
constexpr int kReceivedCell = 5;
constexpr int kOwnImpedanceCell = 7;

CChannelPageRule OwnTransmitterChannelRule(const COwnTransmitterChannelRule& own)
{
    CChannelPageRule rule;
    rule.ids = own.ids;
    rule.meter = UM_HFMULT;
    rule.nLastStage = 2;
    rule.nResetCells = own.nResetCells;
    rule.typedCells = {kReceivedCell, kOwnImpedanceCell};
    rule.nImpedanceCell = kOwnImpedanceCell;
    return rule;
}

}  // namespace

COwnTransmitterChannelPage::COwnTransmitterChannelPage(plat::UINT templateId, const COwnTransmitterChannelRule& rule,
                                                       CHostConnection* host)
    : CHfChannelPage(templateId, 8, OwnTransmitterChannelRule(rule), host), m_own(rule)
{
}

void COwnTransmitterChannelPage::BuildTemplate()
{
    BuildChannelTemplate(true);
    // The two typed cells, 5 and 7, are left out so that the user can fill them.
    MakeReadOnly({0, 1, 2, 3, 4});
}

void COwnTransmitterChannelPage::SwitchOnInstruments() { SwitchOnHfMultimeter(m_own.nStartRangeU); }

bool COwnTransmitterChannelPage::RunStage(int stage)
{
    if (stage == 1) {
        Ask(m_own.nFarEndPrompt, {kReceivedCell, kOwnImpedanceCell});
        // The tick is released while the far-end values are awaited.
        m_bBusy = 0;
        return false;
    }
    if (stage == 2) {
        WriteOwnTransmitter(0, kReceivedCell, kOwnImpedanceCell);
        // The typed edits are locked only after the results have been worked out from them.
        EnableTypedEdits(false);
        m_stages.Done();
        UpdateDataGuarded(plat::FALSE);
    }
    return true;
}
