// The HF cable and coupling filter attenuation with Morvane's prompts.
#include "PageProv272.h"

namespace morvane {

namespace {

CCableAttenuationRule Page272Rule()
{
    CCableAttenuationRule rule;
    rule.nWithoutFilterPrompt = CPageProv272::IDS_WITHOUT_FILTER;
    rule.nWithFilterPrompt = CPageProv272::IDS_WITH_FILTER;
    return rule;
}

}  // namespace

CPageProv272::CPageProv272(CHostConnection* host) : CCableAttenuationPage(IDD, Page272Rule(), host)
{
    setWindowTitle(QStringLiteral("Проверка затухания"));
}

}  // namespace morvane
