// The rows of a check.
#include "CheckTable.h"

#include <algorithm>
#include <utility>

namespace {

// Builds a check program's table out of rows and finds the rows again by check id. The lookups
// scan in order, so the first row with an id wins, and they return a pointer into the table, or
// null for an unknown id; such a pointer is no longer valid once its vector reallocates or is
// destroyed. The row helpers take a row by value and return the altered copy, so calls can be
// nested.
template <class Row>
const Row* Find(const std::vector<Row>& rows, unsigned checkId)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [checkId](const Row& row) { return row.nCheckId == checkId; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

const CDispatchRow* CCheckTable::FindDispatch(unsigned checkId) const { return Find(dispatch, checkId); }

const CSheetRow* CCheckTable::FindSheet(unsigned checkId) const { return Find(sheets, checkId); }

CSheetRow FixedHelpSheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned olderPicture,
                         unsigned newerPicture, unsigned helpContext)
{
    CSheetRow row;
    row.nCheckId = checkId;
    row.pages = std::move(pages);
    row.bScheme = olderPicture != 0 || newerPicture != 0;
    row.nPicture[0] = olderPicture;
    row.nPicture[1] = newerPicture;
    row.help = CSheetRow::Help::fixed;
    row.nHelpContext = helpContext;
    return row;
}

CDispatchRow DispatchRow(unsigned checkId)
{
    CDispatchRow row;
    row.nCheckId = checkId;
    // Check 135, for example, gets the single type 5, loaded into list 0. The cast comes before
    // the subtraction because unsigned arithmetic would wrap for an id below 130.
    row.types = {int(checkId) - 130};
    return row;
}

bool CheckListed(std::span<const unsigned> checks, unsigned checkId)
{
    return std::find(checks.begin(), checks.end(), checkId) != checks.end();
}

CDispatchRow Saving(CDispatchRow row)
{
    row.bSave = true;
    return row;
}

CDispatchRow WithoutParent(CDispatchRow row)
{
    row.bParentFrame = false;
    return row;
}

CCheckTable CheckTable(std::vector<CSheetRow> sheets, std::vector<CDispatchRow> dispatch, CSchemeLayout scheme)
{
    CCheckTable table;
    table.sheets = std::move(sheets);
    table.dispatch = std::move(dispatch);
    table.scheme = scheme;
    return table;
}

CCheckTable CheckTableOfSheets(std::vector<CSheetRow> sheets, const std::function<void(CDispatchRow&)>& own,
                               CSchemeLayout scheme)
{
    std::vector<CDispatchRow> dispatch;
    for (const CSheetRow& sheet : sheets) {
        dispatch.push_back(DispatchRow(sheet.nCheckId));
        // The step edits the row in place inside the vector. It must not keep the reference, since
        // the next push_back may move the rows.
        own(dispatch.back());
    }
    return CheckTable(std::move(sheets), std::move(dispatch), scheme);
}
