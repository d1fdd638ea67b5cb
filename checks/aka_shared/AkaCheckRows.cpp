// The АКА check tables' rows.
#include "AkaCheckRows.h"

namespace aka {

namespace {

// Builds the sheet and dispatch rows that check tables are filled with.
constexpr unsigned kHelpBase = 0x20000;

}  // namespace

CSheetRow Sheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned picture, unsigned helpDialog)
{
    // The dialog number is offset into the help range: 197 becomes 0x200C5.
    return FixedHelpSheet(checkId, std::move(pages), picture, picture, kHelpBase + helpDialog);
}

CDispatchRow Dispatch(unsigned checkId, bool parentFrame)
{
    const CDispatchRow row = Saving(DispatchRow(checkId));
    // Every row saves; only the parent frame is optional.
    return parentFrame ? row : WithoutParent(row);
}

}  // namespace aka
