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
    // That many keys, all zero.
    explicit CConfigKeys(int size = 10);

    // 1 when the flag is not 0 and some key has the id.
    int IsPresentID(uint16_t id, uint8_t flag) const;

    // The number of keys in the archive's count form, then six bytes per key. A damaged
    // archive raises plat::ArchiveError and leaves the table as it was.
    void Serialize(plat::Archive& ar);
};

}  // namespace tessaprim
