// The receivers' sheet and dispatch rows. Every OK composes the check's page again and saves.
#include "AkaReceiverChecks.h"

#include "AkaCheckRows.h"
#include "AkaOffTreeChecks.h"
#include "AkaReceiverProfile.h"
#include "AkaPageProv21.h"
#include "AkaPageProv22.h"
#include "AkaPageProv23.h"
#include "AkaPageProv24.h"
#include "AkaPageProv41.h"
#include "AkaPageProv52.h"
#include "AkaPageProv511.h"
#include "AkaPageProv72.h"
#include "AkaPageProv82.h"
#include "AkaPageProv91.h"
#include "AkaPageProv102.h"
#include "AkaPageProv112.h"
#include "AkaPageProv122.h"
#include "AkaPageProv142.h"
#include "PageProv152.h"
#include "PageRow.h"

namespace aka {

namespace {

std::vector<CSheetRow> SheetRows(const CReceiverTableRules& rules)
{
    std::vector<CSheetRow> rows = {
        Sheet(132, {Page<CPageProv21>(), Page<CPageProv22>(), Page<CPageProv23>(), Untabbed(Page<CPageProv24>())}, 0,
              163),
        Sheet(134, {RulePage<CPageProv41>(ReceiverInsulation(rules.insulationJudged))}, 0, 168),
        Sheet(135, {Page<CPageProv52>()}, 255, 169),
        Sheet(154, {RulePage<CPageProv511>(rules.inputResistance)}, 275, 279),
        Sheet(138, {Page<CPageProv82>()}, 259, 222),
        Sheet(139, {RulePage<CPageProv91>(rules.dHighestCommandBand)}, 263, 224),
        Sheet(140, {Page<CPageProv102>()}, 250, 179),
        Sheet(141, {Page<CPageProv112>()}, 252, 181),
        Sheet(142, {Page<CPageProv122>()}, 254, 183),
        Sheet(144, {Page<CPageProv142>()}, 262, 225),
    };
    // The input resistance's wiring differs between the instrument's two front panels.
    rows[3].nPicture[1] = 276;
    // The command parameters and edges keep the frame they are made with.
    rows[5].bResizable = false;
    rows[7].bResizable = false;
    return rows;
}

std::vector<CDispatchRow> ReceiverDispatchRows()
{
    CDispatchRow header = Dispatch(132, false);
    header.afterOk = [](ProtocolData& protocol, std::vector<CCellList>&, CCheckSheet&) {
        WriteChannelMarkers(ReceiverChannelMarkers(), protocol);
    };
    std::vector<CDispatchRow> rows = {header, Dispatch(134, false)};
    // The input resistance saves too: nothing asks to save at exit.
    for (unsigned checkId : {135u, 154u, 138u, 139u, 140u, 141u, 142u, 144u})
        rows.push_back(Dispatch(checkId, true));
    return rows;
}

}  // namespace

const CCheckTable& AkaReceiverCheckTable()
{
    static const CCheckTable table = AkaReceiverCheckTable(CReceiverTableRules{});
    return table;
}

CCheckTable AkaReceiverCheckTable(const CReceiverTableRules& rules)
{
    CCheckTable table = CheckTable(SheetRows(rules), ReceiverDispatchRows(), kSchemeLayout);
    if (rules.bOffTreeChecks) {
        // The alarm form has no scheme page.
        table.sheets.push_back(Sheet(145, {Page<second_line::CPageProv152>()}, 0, 189));
        table.dispatch.push_back(Dispatch(145, true));
        AddOffTreeChecks(table, kReceiverLevelUpDown, ReceiverInputResistanceRows());
    }
    return table;
}

}  // namespace aka
