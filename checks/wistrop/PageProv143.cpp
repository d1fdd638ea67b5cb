// CPageProv143: the channel attenuation with the far-end transmitter on Wistrop's dialogs.
#include "PageProv143.h"

#include "ChannelPageIds.h"

namespace wistrop {

namespace {

CFarTransmitterChannelRule Page143Rule()
{
    CFarTransmitterChannelRule rule;
    rule.ids = ChannelPageIds();
    rule.nFarEndPrompt = CPageProv143::IDS_FAR_END_TRANSMITTER;
    rule.nSelVRange = 3;
    return rule;
}

}  // namespace

CPageProv143::CPageProv143(CHostConnection* host) : CFarTransmitterChannelPage(IDD, Page143Rule(), host)
{
    setWindowTitle(QStringLiteral("Проверка (прд на другом конце линии)"));
}

}  // namespace wistrop
