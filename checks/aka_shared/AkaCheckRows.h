// The rows every АКА program's check table is made of: a sheet with its scheme first when it
// has a picture and the help of its dialog's context, a check run on its own type that composes
// its page again and saves after OK, the scheme page's place, and a page made with
// a program's rule.
#pragma once

#include "CheckTable.h"
#include "PageRow.h"

#include <vector>

namespace aka {

CSheetRow Sheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned picture, unsigned helpDialog);
CDispatchRow Dispatch(unsigned checkId, bool parentFrame);
inline const CSchemeLayout kSchemeLayout{.nPictureId = 1224};

// A page of the class made with a program's rule.
template <class PageClass, class Rule>
CSheetPageRow RulePage(Rule rule)
{
    CSheetPageRow row;
    row.make = [rule](const CPageContext& context) { return pagerow::Made<PageClass>(context, rule); };
    return row;
}

}  // namespace aka
