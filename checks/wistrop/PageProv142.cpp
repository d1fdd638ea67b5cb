// CPageProv142: the channel attenuation with the own transmitter on Wistrop's dialogs.
#include "PageProv142.h"

#include "ChannelPageIds.h"

namespace wistrop {

namespace {

COwnTransmitterChannelRule Page142Rule()
{
    COwnTransmitterChannelRule rule;
    rule.ids = ChannelPageIds();
    rule.nFarEndPrompt = CPageProv142::IDS_FAR_END_RECEIVER;
    rule.nStartRangeU = 4;
    rule.nResetCells = 8;
    return rule;
}

}  // namespace

CPageProv142::CPageProv142(CHostConnection* host) : COwnTransmitterChannelPage(IDD, Page142Rule(), host)
{
    setWindowTitle(QStringLiteral("Проверка (с использованием своего прд)"));
}

}  // namespace wistrop
