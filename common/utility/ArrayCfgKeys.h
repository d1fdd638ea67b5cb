// An owning array of key tables whose first table can be fixed, so that clearing and removal
// spare it. Slots may hold no table.
#pragma once

#include "ConfigKeys.h"

#include <memory>
#include <vector>

namespace tessaprim {

class CArrayCfgKeys {
public:
    CArrayCfgKeys() = default;
    CArrayCfgKeys(const CArrayCfgKeys&) = delete;
    CArrayCfgKeys& operator=(const CArrayCfgKeys&) = delete;

    void FixingOfZeroUnit(int fix) { bFixZero = fix; }
    // Deletes every table but a fixed first one, which stays as the only slot.
    void Clear();
    // A new table of that many keys in the slot (the array grows, new slots in between stay
    // empty); null for a fixed first slot or a negative index.
    CConfigKeys* SetAtCK(int index, int keyCount);
    CConfigKeys* GetAtCK(int index) const;
    // Deletes the slot's table and removes the slot; a fixed first slot stays.
    void RemoveAtCK(int index);
    // A new table in place of the slot's one; the other slots stay as they are.
    CConfigKeys* UpdateAtCK(int index, int keyCount);

    int GetSize() const { return static_cast<int>(m_tables.size()); }

    int bFixZero = 0;

private:
    bool IsFixed(int index) const { return index == 0 && bFixZero && !m_tables.empty(); }

    std::vector<std::unique_ptr<CConfigKeys>> m_tables;
};

}  // namespace tessaprim
