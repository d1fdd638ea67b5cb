// CPageProv122: the cable attenuation on Wistrop's dialogs and prompts.
#include "PageProv122.h"

#include "ChannelPageIds.h"

namespace wistrop {

namespace {

CCableAttenuationRule Page122Rule()
{
    CCableAttenuationRule rule;
    rule.ids = ChannelPageIds();
    rule.nWithoutFilterPrompt = CPageProv122::IDS_WITHOUT_FILTER;
    rule.nWithFilterPrompt = CPageProv122::IDS_WITH_FILTER;
    rule.nStartRangeU = 4;
    return rule;
}

}  // namespace

CPageProv122::CPageProv122(CHostConnection* host) : CCableAttenuationPage(IDD, Page122Rule(), host)
{
    setWindowTitle(QStringLiteral("Проверка затухания"));
}

}  // namespace wistrop
