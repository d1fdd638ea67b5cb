// The rows every АКА program's check table is made of: a sheet with its scheme first when it
// has a picture and the help of its dialog's context, a check run on its own type that composes
// its page again and saves after OK, the table with the scheme page's place, a page made with a
// program's rule, and the rows of the checks no tree offers.
#pragma once

#include "CheckTable.h"
#include "ImpedanceRowsPage.h"
#include "PageRow.h"

#include <vector>

namespace aka {

CSheetRow Sheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned picture, unsigned helpDialog);
CDispatchRow Dispatch(unsigned checkId, bool parentFrame);
CCheckTable CheckTable(std::vector<CSheetRow> sheets, std::vector<CDispatchRow> dispatch);

// A page of the class made with a program's rule.
template <class PageClass, class Rule>
CSheetPageRow RulePage(Rule rule)
{
    CSheetPageRow row;
    row.make = [rule](const CPageContext& context) { return pagerow::Made<PageClass>(context, rule); };
    return row;
}

// The checks no tree offers that every АКА program having them shares: the line filter's input
// resistance by rows (137) on its family's rule and the filters' responses (146-148), each
// dispatched on its own type and saved after OK.
std::vector<CSheetRow> OffTreeSheets(const CImpedanceRowsRule& inputResistanceRows);
std::vector<CDispatchRow> OffTreeDispatch();

}  // namespace aka
