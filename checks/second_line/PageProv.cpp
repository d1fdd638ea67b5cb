// The second line's check page.
#include "PageProv.h"

#include "platform/text.h"

// Translates the short rule of a second line page into the full rule of the check page skeleton,
// adding what these pages have in common, and formats values for their controls.
CCheckPageRule SecondLinePageRule(const CPageProvRule& page)
{
    CCheckPageRule rule;
    rule.ids = CCheckPageIds::SecondLine();
    // Has to follow the assignment of ids, which would otherwise put the common button's id back
    // over the page's own.
    rule.ids.nStartStop = page.nStartStopId;
    rule.flow = CPageFlow::SecondLine();
    rule.timer = page.timer;
    rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.dStartWaitTimes = 0.0;
    rule.instruments = page.instruments;
    rule.extraInstruments = page.extraInstruments;
    rule.closingInstruments = page.closingInstruments;
    rule.switchedOffOnly = page.switchedOffOnly;
    rule.noValue = {page.nBadReadingLimit, CNoValueRule::Then::goOn};
    rule.nShownCells = page.nShownCells;
    return rule;
}

CPageProv::CPageProv(plat::UINT templateId, int nCells, const CPageProvRule& rule, int capacity, CHostConnection* host)
    : CCheckPage(templateId, nCells, SecondLinePageRule(rule), capacity, host)
{
}

// The format must fit a double, as with "%0.2f".
QString CPageProv::ValueText(const char* format, double value)
{
    return QString::fromStdString(plat::Format(format, value));
}
