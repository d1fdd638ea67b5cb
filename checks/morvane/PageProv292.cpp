// The HF channel attenuation with the own transmitter and Morvane's prompt.
#include "PageProv292.h"

namespace morvane {

namespace {

COwnTransmitterChannelRule Rule()
{
    COwnTransmitterChannelRule rule;
    rule.nFarEndPrompt = CPageProv292::IDS_FAR_END_RECEIVER;
    return rule;
}

}  // namespace

CPageProv292::CPageProv292(CHostConnection* host) : COwnTransmitterChannelPage(IDD, Rule(), host)
{
    setWindowTitle(QStringLiteral("Проверка (с использованием своего прд)"));
}

}  // namespace morvane
