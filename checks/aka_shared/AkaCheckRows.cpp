// The АКА check tables' rows.
#include "AkaCheckRows.h"

namespace aka {

namespace {

constexpr unsigned kHelpBase = 0x20000;

}  // namespace

CSheetRow Sheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned picture, unsigned helpDialog)
{
    return FixedHelpSheet(checkId, std::move(pages), picture, picture, kHelpBase + helpDialog);
}

CDispatchRow Dispatch(unsigned checkId, bool parentFrame)
{
    CDispatchRow row;
    row.nCheckId = checkId;
    row.types = {int(checkId) - 130};
    row.bParentFrame = parentFrame;
    row.bSave = true;
    return row;
}

CCheckTable CheckTable(std::vector<CSheetRow> sheets, std::vector<CDispatchRow> dispatch)
{
    CCheckTable table;
    table.sheets = std::move(sheets);
    table.dispatch = std::move(dispatch);
    table.scheme.nPictureId = 1224;
    table.scheme.picture = {7, 30, 335, 170};
    return table;
}

}  // namespace aka
