// Colours as the system keeps them: red in bits 0-7, green in 8-15, blue in 16-23.
#pragma once

#include <cstdint>

namespace tessaprim {

using COLORREF = uint32_t;

// Red, green and blue inverted; an inverted channel of 64, 128 or 192 moves one down.
COLORREF InvertColor(COLORREF colour);

}  // namespace tessaprim
