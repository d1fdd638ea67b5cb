// CHeaderMap: a program's header cells by field.
#include "HeaderMap.h"

#include <algorithm>

// Looks up header cells by field and lists their types; a pointer from Find points into the map
// itself.
const CHeaderCell* CHeaderMap::Find(CHeaderField field) const
{
    const auto cell = cells.find(field);
    return cell == cells.end() ? nullptr : &cell->second;
}

std::vector<int> CHeaderMap::Types() const
{
    std::vector<int> types;
    // Each type comes once, in field order.
    for (const auto& [field, cell] : cells)
        if (std::find(types.begin(), types.end(), cell.nType) == types.end())
            types.push_back(cell.nType);
    return types;
}
