// The АКА programs' rows of the checks 137 and 146-153.
#include "AkaOffTreeChecks.h"

#include "AkaCheckRows.h"
#include "AkaPageProv72.h"
#include "PageProv162.h"
#include "PageProv172.h"
#include "PageProv182.h"
#include "PageProv192.h"
#include "PageProv202.h"
#include "PageProv212.h"
#include "PageProv222.h"
#include "PageProv232.h"
#include "PageRow.h"

namespace aka {

namespace {

// 0.8 Uн, Uн, 1.1 Uн from the left.
constexpr CSupplyColumnPlaces kSupplyColumns = {1, 0, 2};

// Fills a check table with nine checks, giving each a sheet row and a dispatch row under the same
// number. Pages that vary between programs are made with a rule, and the others are made plain.
// The receive path rule starts from the page's own rule and replaces the up-down and the three
// instrument lists, leaving its other settings as they were.
CReceivePathRule ReceivePathRule(int upDownId)
{
    CReceivePathRule rule = second_line::CPageProv192::Rule();
    rule.nUpDown = upDownId;
    rule.stopInstruments = {UM_HFMULT, UM_HFGEN, UM_RELAYS};
    rule.closingInstruments = {UM_LFMULT};
    rule.switchedOffOnly = {UM_RELAYS};
    return rule;
}

}  // namespace

void AddOffTreeChecks(CCheckTable& table, int levelUpDownId, const CImpedanceRowsRule& inputResistanceRows)
{
    // RulePage keeps its own copy of the rule, so the caller's object need not outlive this call.
    table.sheets.push_back(Sheet(137, {RulePage<CPageProv72>(inputResistanceRows)}, 258, CPageProv72::IDD));
    table.sheets.push_back(Sheet(146, {Page<second_line::CPageProv162>()}, 267, second_line::CPageProv162::IDD));
    table.sheets.push_back(Sheet(147, {Page<second_line::CPageProv172>()}, 268, second_line::CPageProv172::IDD));
    table.sheets.push_back(Sheet(148, {Page<second_line::CPageProv182>()}, 269, second_line::CPageProv182::IDD));
    table.sheets.push_back(Sheet(149, {RulePage<second_line::CPageProv192>(ReceivePathRule(levelUpDownId))}, 270, 197));
    table.sheets.push_back(Sheet(150, {RulePage<second_line::CPageProv202>(kSupplyColumns)}, 271, 199));
    table.sheets.push_back(Sheet(151, {RulePage<second_line::CPageProv212>(kSupplyColumns)}, 272, 227));
    table.sheets.push_back(Sheet(152, {Page<second_line::CPageProv222>()}, 273, 203));
    table.sheets.push_back(Sheet(153, {Page<second_line::CPageProv232>()}, 274, 205));
    // This list repeats the numbers of the sheets above, so a check added or removed there must be
    // changed here as well. Passing true keeps the parent frame.
    for (unsigned checkId : {137u, 146u, 147u, 148u, 149u, 150u, 151u, 152u, 153u})
        table.dispatch.push_back(Dispatch(checkId, true));
}

}  // namespace aka
