// The rows of a check.
#include "CheckTable.h"

#include <algorithm>

namespace {

template <class Row>
const Row* Find(const std::vector<Row>& rows, unsigned checkId)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [checkId](const Row& row) { return row.nCheckId == checkId; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

const CDispatchRow* CCheckTable::FindDispatch(unsigned checkId) const { return Find(dispatch, checkId); }

const CSheetRow* CCheckTable::FindSheet(unsigned checkId) const { return Find(sheets, checkId); }
