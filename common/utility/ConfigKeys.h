// A key table: a resizable array of keys that can say whether an identifier is present.
#pragma once

#include "SSKey.h"

#include <cstdint>
#include <vector>

namespace plat {
class Archive;
}

namespace tessaprim {

class CConfigKeys : public std::vector<SSKey> {
public:
    // That many keys, all zero. The growth step of the class library's array has no
    // counterpart here; the vector grows by its own rule.
    explicit CConfigKeys(int size = 10, int growBy = -1);

    // 1 when the flag is not 0 and some key has the id.
    int IsPresentID(uint16_t id, uint8_t flag) const;
};

}  // namespace tessaprim
