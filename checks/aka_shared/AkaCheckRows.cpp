// The АКА check tables' rows.
#include "AkaCheckRows.h"

#include "AkaPageProv72.h"
#include "PageProv162.h"
#include "PageProv172.h"
#include "PageProv182.h"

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

std::vector<CSheetRow> OffTreeSheets(const CImpedanceRowsRule& inputResistanceRows)
{
    return {
        Sheet(137, {RulePage<CPageProv72>(inputResistanceRows)}, 258, CPageProv72::IDD),
        Sheet(146, {Page<CPageProv162>()}, 267, CPageProv162::IDD),
        Sheet(147, {Page<CPageProv172>()}, 268, CPageProv172::IDD),
        Sheet(148, {Page<CPageProv182>()}, 269, CPageProv182::IDD),
    };
}

std::vector<CDispatchRow> OffTreeDispatch()
{
    return {Dispatch(137, true), Dispatch(146, true), Dispatch(147, true), Dispatch(148, true)};
}

}  // namespace aka
