// One key of a key table: six bytes whose order is also their archive order.
#pragma once

#include <cstdint>

namespace tessaprim {

struct SSKey {
    SSKey() = default;
    // Only the low byte of extra is kept.
    SSKey(uint8_t kind, uint16_t id, uint16_t extra, uint16_t code)
        : wCode(code), wID(id), bKind(kind), bExtra(static_cast<uint8_t>(extra))
    {
    }

    uint16_t wCode = 0;
    uint16_t wID = 0;  // what IsPresentID compares
    uint8_t bKind = 0;
    uint8_t bExtra = 0;
};

static_assert(sizeof(SSKey) == 6);

}  // namespace tessaprim
