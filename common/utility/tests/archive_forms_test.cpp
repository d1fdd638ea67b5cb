// Archive bytes of key tables, bit sets and complex numbers, written out by hand.
#include "BitArray.h"
#include "Complex.h"
#include "ConfigKeys.h"

#include "platform/archive.h"

#include <gtest/gtest.h>

namespace tessaprim {
namespace {

using Bytes = std::vector<uint8_t>;

// The parameter is not const because the same Serialize both stores and loads; the default archive
// stores, one built from bytes loads.
template <typename T> Bytes Stored(T& object)
{
    plat::Archive ar;
    object.Serialize(ar);
    return ar.Bytes();
}

TEST(KeyTableArchive, BytesAndRoundTrip)
{
    CConfigKeys keys(2);
    keys[0] = SSKey(1, 2, 0x1234, 3);
    keys[1] = SSKey(0xFE, 0xABCD, 0xFF, 0x0102);
    // A little-endian word holds the count, then six bytes follow per key: wCode, wID, and the
    // first and third constructor arguments as single bytes. The third argument 0x1234 therefore
    // keeps only 0x34.
    EXPECT_EQ(Stored(keys), (Bytes{0x02, 0x00, 0x03, 0x00, 0x02, 0x00, 0x01, 0x34,
                                   0x02, 0x01, 0xCD, 0xAB, 0xFE, 0xFF}));
    CConfigKeys empty(0);
    EXPECT_EQ(Stored(empty), (Bytes{0x00, 0x00}));

    plat::Archive in(Stored(keys));
    // Seven entries at the start show that loading also shrinks the table.
    CConfigKeys loaded(7);
    loaded.Serialize(in);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].wID, 0xABCD);
    EXPECT_EQ(loaded[1].wCode, 0x0102);
    EXPECT_EQ(loaded.IsPresentID(0xABCD, 1), 1);
}

TEST(KeyTableArchive, LongCountAndDamagedInput)
{
    // 0xFFFF is the first count that no longer fits the short form: the word FF FF then serves as
    // a marker and the count follows in four bytes, which makes a header of 6 bytes.
    CConfigKeys many(0xFFFF);
    Bytes bytes = Stored(many);
    ASSERT_EQ(bytes.size(), 6u + 0xFFFF * 6);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));

    // Three keys announced, two there: the table keeps what it had.
    CConfigKeys table(1);
    table[0].wID = 9;
    plat::Archive in(Bytes{0x03, 0x00, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6});
    EXPECT_THROW(table.Serialize(in), plat::ArchiveError);
    ASSERT_EQ(table.size(), 1u);
    // The first key in the input would have given wID 0x0403, so 9 proves that nothing was taken
    // over.
    EXPECT_EQ(table[0].wID, 9);
}

TEST(BitArrayArchive, BytesAndLastBitKept)
{
    CBitArray set(2);
    set.SetBit(9, 1);
    // After the count word comes one byte per eight numbers, highest bit first: number 0 is 0x80
    // of byte 0, number 9 is 0x80 >> 1 = 0x40 of byte 1.
    EXPECT_EQ(Stored(set), (Bytes{0x02, 0x00, 0x80, 0x40}));

    CBitArray loaded(4);
    loaded.SetBit(5, 1);
    plat::Archive in(Stored(set));
    loaded.Serialize(in);
    // Equality looks at the bytes only, since nLastBit is 9 in one set and 5 in the other.
    EXPECT_EQ(loaded, set);
    EXPECT_EQ(loaded.nLastBit, 5);  // not in the archive

    plat::Archive cut(Bytes{0x03, 0x00, 0x80});
    EXPECT_THROW(loaded.Serialize(cut), plat::ArchiveError);
    EXPECT_EQ(loaded.size(), 2u);
}

TEST(ComplexArchive, DoublesAndGuardedFloats)
{
    Complex c(1, -2);
    EXPECT_EQ(Stored(c), (Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0xC0}));
    plat::Archive in(Stored(c));
    Complex back;
    back.Serialize(in);
    EXPECT_EQ(back, c);

    // FSerialize writes four-byte floats and keeps each part's magnitude within 1e-35 to 1e35:
    // -1e40, too large for a float, is stored as -1e35 with its sign.
    struct Case {
        Complex value;
        Bytes bytes;
    } cases[] = {
        {{0, 0}, {0x2E, 0xAD, 0x54, 0x05, 0x2E, 0xAD, 0x54, 0x05}},  // 1e-35 each
        {{1, -1e40}, {0x00, 0x00, 0x80, 0x3F, 0x0C, 0x13, 0x9A, 0xF9}},  // 1, -1e35
    };
    for (Case& k : cases) {
        plat::Archive out;
        k.value.FSerialize(out);
        EXPECT_EQ(out.Bytes(), k.bytes);
    }
    // Loading doesn't turn 1e-35 back into 0, so a zero does not survive the round trip.
    plat::Archive zero(cases[0].bytes);
    back.FSerialize(zero);
    EXPECT_EQ(back, Complex(1e-35f, 1e-35f));
}

}  // namespace
}  // namespace tessaprim
