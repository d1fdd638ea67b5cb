// Colour inversion.
#include "Colour.h"

namespace tessaprim {

namespace {

// Inverting 63 gives 192, which moves down to 191; inverting 191 gives 64, which moves down to 63.
uint32_t InvertChannel(uint32_t value)
{
    uint32_t inverted = 255 - value;
    return inverted == 64 || inverted == 128 || inverted == 192 ? inverted - 1 : inverted;
}

}  // namespace

COLORREF InvertColor(COLORREF colour)
{
    // Bits 24-31 of the input are dropped and come out as 0.
    return InvertChannel(colour & 0xFF) | InvertChannel((colour >> 8) & 0xFF) << 8 |
           InvertChannel((colour >> 16) & 0xFF) << 16;
}

}  // namespace tessaprim
