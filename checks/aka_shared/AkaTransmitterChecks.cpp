// The transmitters' sheet and dispatch rows. Every OK composes the check's page again and saves.
#include "AkaTransmitterChecks.h"

#include "AkaCheckRows.h"
#include "AkaPageProv21.h"
#include "AkaPageProv23.h"
#include "AkaPageProv24.h"
#include "AkaPageProv52.h"
#include "AkaTransmitterPages.h"
#include "AkaTransmitterProfile.h"
#include "PageRow.h"

namespace aka {

namespace {

// A page of the class made with the transmitters' rule.
template <class PageClass, class Rule>
CSheetPageRow RulePage(Rule rule)
{
    CSheetPageRow row;
    row.make = [rule](const CPageContext& context) { return pagerow::Made<PageClass>(context, rule); };
    return row;
}

std::vector<CSheetRow> SheetRows()
{
    return {
        Sheet(132,
              {Page<CPageProv21>(), RulePage<CPageProv22>(TransmitterBlocksSheet()),
               RulePage<CPageProv23>(TransmitterSoftwareSheet()), Untabbed(Page<CPageProv24>())},
              0, 163),
        Sheet(134, {RulePage<CPageProv41>(TransmitterInsulation())}, 0, 168),
        Sheet(135, {Page<CPageProv52>()}, 255, 169),
        Sheet(138, {RulePage<CPageProv82>(TransmitterLineFilter())}, 259, 222),
    };
}

std::vector<CDispatchRow> DispatchRows()
{
    CDispatchRow header = Dispatch(132, false);
    header.afterOk = [](ProtocolData& protocol, std::vector<CCellList>&, CCheckSheet&) {
        WriteChannelMarkers(TransmitterChannelMarkers(), protocol);
    };
    return {header, Dispatch(134, false), Dispatch(135, true), Dispatch(138, true)};
}

}  // namespace

const CCheckTable& AkaTransmitterCheckTable()
{
    static const CCheckTable table = CheckTable(SheetRows(), DispatchRows());
    return table;
}

}  // namespace aka
