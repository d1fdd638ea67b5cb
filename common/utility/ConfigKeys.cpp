// A key table.
#include "ConfigKeys.h"

#include <algorithm>

namespace tessaprim {

CConfigKeys::CConfigKeys(int size, int) : std::vector<SSKey>(std::max(size, 0)) {}

int CConfigKeys::IsPresentID(uint16_t id, uint8_t flag) const
{
    if (flag == 0)
        return 0;
    return std::any_of(begin(), end(), [id](const SSKey& key) { return key.wID == id; });
}

}  // namespace tessaprim
