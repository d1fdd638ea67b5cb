// Two 16-bit values in one long, and colour inversion.
#include "Colour.h"
#include "Packing.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaprim;

TEST(Packing, CoordinatesSurviveARoundTrip)
{
    // Both ends of the 15-bit signed range are here, -16384 and 16383, along with the values
    // either side of zero, where the stored form changes.
    const short values[] = {0, 1, -1, 16383, -16384, 1234, -4321};
    for (short x : values)
        for (short y : values)
            EXPECT_EQ(UnpackLongTo2Int(Pack2IntToLong(x, y)), QSize(x, y)) << x << "," << y;
}

TEST(Packing, StoredForm)
{
    // A negative coordinate v is stored as 16383 - v, so -1 gives 16384 and -16384 gives 32767.
    // Neither half reaches its top bit, so the long stays non-negative.
    EXPECT_EQ(Pack2IntToLong(-1, 16383), 16383 * 65536 + 16384);
    EXPECT_EQ(Pack2IntToLong(-16384, 0), 32767);
    EXPECT_EQ(Pack2IntToLong(5, -1), 16384 * 65536 + 5);
    EXPECT_EQ(Pack2WordToLong(0x1234, 0x5678), 0x56781234);
    EXPECT_EQ(Pack2WordToLong(0xFFFF, 0xFFFF), -1);  // 32 bits, as the stored value
}

TEST(Colour, InvertedChannelsAvoidTheMidGreys)
{
    struct Case { COLORREF colour, inverted; };
    const Case cases[] = {
        {0x00BF7F3F, 0x003F7FBF}, {0x00FFFFFF, 0x00000000}, {0x00000000, 0x00FFFFFF},
        {0xFF102030, 0x00EFDFCF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InvertColor(c.colour), c.inverted) << std::hex << c.colour;
}

}  // namespace
