// The HF channel attenuation with the far-end transmitter and Morvane's prompt and range.
#include "PageProv293.h"

namespace morvane {

namespace {

CFarTransmitterChannelRule Page293Rule()
{
    CFarTransmitterChannelRule rule;
    rule.nFarEndPrompt = CPageProv293::IDS_FAR_END_TRANSMITTER;
    rule.nSelVRange = 4;
    return rule;
}

}  // namespace

CPageProv293::CPageProv293(CHostConnection* host) : CFarTransmitterChannelPage(IDD, Page293Rule(), host)
{
    setWindowTitle(QStringLiteral("Проверка (прд на другом конце линии)"));
}

}  // namespace morvane
