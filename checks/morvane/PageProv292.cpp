// The HF channel attenuation with the own transmitter and Morvane's prompt.
#include "PageProv292.h"

namespace morvane {

namespace {

COwnTransmitterChannelRule Page292Rule()
{
    COwnTransmitterChannelRule rule;
    rule.nFarEndPrompt = CPageProv292::IDS_FAR_END_RECEIVER;
    return rule;
}

}  // namespace

CPageProv292::CPageProv292(CHostConnection* host) : COwnTransmitterChannelPage(IDD, Page292Rule(), host)
{
    setWindowTitle(QStringLiteral("Проверка (с использованием своего прд)"));
}

}  // namespace morvane
