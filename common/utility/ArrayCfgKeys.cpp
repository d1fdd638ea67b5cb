// An owning array of key tables with an optionally fixed first table.
#include "ArrayCfgKeys.h"

namespace tessaprim {

void CArrayCfgKeys::Clear()
{
    std::unique_ptr<CConfigKeys> fixed;
    if (bFixZero && !m_tables.empty())
        fixed = std::move(m_tables[0]);
    m_tables.clear();
    if (fixed)
        m_tables.push_back(std::move(fixed));
}

// A table already in the slot is deleted with its replacement: the array owns it, and
// nobody else would.
CConfigKeys* CArrayCfgKeys::SetAtCK(int index, int keyCount)
{
    if (index < 0 || IsFixed(index))
        return nullptr;
    if (index >= GetSize())
        m_tables.resize(index + 1);
    m_tables[index] = std::make_unique<CConfigKeys>(keyCount);
    return m_tables[index].get();
}

CConfigKeys* CArrayCfgKeys::GetAtCK(int index) const
{
    if (index < 0 || index >= GetSize())
        return nullptr;
    return m_tables[index].get();
}

void CArrayCfgKeys::RemoveAtCK(int index)
{
    if ((index == 0 && bFixZero) || index < 0 || index >= GetSize())
        return;
    m_tables.erase(m_tables.begin() + index);
}

// Replaces the table in place: removing the slot first would move the later tables down and
// the new table would then take the place of the next one.
CConfigKeys* CArrayCfgKeys::UpdateAtCK(int index, int keyCount)
{
    return SetAtCK(index, keyCount);
}

}  // namespace tessaprim
