// A key table.
#include "ConfigKeys.h"

#include "platform/archive.h"

#include <algorithm>

namespace tessaprim {

// A negative size is raised to 0, since it would otherwise turn into a huge unsigned element
// count.
CConfigKeys::CConfigKeys(int size) : std::vector<SSKey>(std::max(size, 0)) {}

int CConfigKeys::IsPresentID(uint16_t id, uint8_t flag) const
{
    // A flag of 0 answers 0 without looking at the table.
    if (flag == 0)
        return 0;
    return std::any_of(begin(), end(), [id](const SSKey& key) { return key.wID == id; });
}

void CConfigKeys::Serialize(plat::Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<uint32_t>(size()));
        for (const SSKey& key : *this)
            ar << key.wCode << key.wID << key.bKind << key.bExtra;
        return;
    }
    // The keys are read into a separate table that is swapped in only after the last read has
    // succeeded.
    std::vector<SSKey> keys(ar.ReadCount(sizeof(SSKey)));
    for (SSKey& key : keys)
        ar >> key.wCode >> key.wID >> key.bKind >> key.bExtra;
    swap(keys);
}

}  // namespace tessaprim
