// The bit set that hands out numbers from 1 up.
#include "BitArray.h"

#include <gtest/gtest.h>

namespace tessaprim {
namespace {

TEST(BitArray, DefaultSetHasOnlyNumberZeroTaken)
{
    CBitArray set;
    // 2048 bytes cover the numbers 0 to 16383. Number 0 is taken from the start, yet IsEmpty
    // disregards it.
    EXPECT_EQ(set.size(), 2048u);
    EXPECT_EQ(set[0], 0x80);
    EXPECT_EQ(set.GetFirstFreeNumber(), 1);
    EXPECT_EQ(set.IsEmpty(), 1);
    EXPECT_EQ(set.GetLastBusyByte(), 0);
    EXPECT_EQ(set.nLastBit, 0);

    CBitArray none(0);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.GetFirstFreeNumber(), 0);
    EXPECT_EQ(none.GetLastBusyByte(), 0);
    EXPECT_EQ(none.IsIntersect(set), 0);
}

TEST(BitArray, AllocatingAndReleasingNumbers)
{
    CBitArray set;
    set.SetBit(1, 1);
    set.SetBit(2, 1);
    EXPECT_EQ(set.GetFirstFreeNumber(), 3);
    set.ClearBit(1);
    EXPECT_EQ(set.GetFirstFreeNumber(), 1);
    EXPECT_EQ(set.nLastBit, 2);
    EXPECT_EQ(set.IsEmpty(), 0);

    set.SetBit(9, 1);
    // GetBit returns the bit's mask within its byte, not 1, so callers must test for nonzero.
    EXPECT_EQ(set.GetBit(9), 0x40);
    EXPECT_EQ(set.GetBit(15), 0);
    set.SetBit(9, 0);
    EXPECT_EQ(set.GetBit(9), 0);
    EXPECT_EQ(set.nLastBit, 9);  // never falls
    // Byte 1 holds no set bit any more; the answer follows nLastBit, 9 / 8 = 1, not the content.
    EXPECT_EQ(set.GetLastBusyByte(), 1);

    set.Init();
    EXPECT_EQ(set.nLastBit, 0);
    EXPECT_EQ(set.GetBit(2), 0);
    EXPECT_EQ(set.size(), 2048u);

    CBitArray full(2);
    for (int n = 1; n < 16; ++n)
        full.SetBit(n, 1);
    // With no number free the answer is the first one past the end, 2 * 8 = 16, and the set does
    // not grow until that bit is set. By the same rule a set of no bytes answers 0.
    EXPECT_EQ(full.GetFirstFreeNumber(), 16);
    EXPECT_EQ(full.size(), 2u);
}

TEST(BitArray, GrowsOnSetAndReadsZeroPastTheEnd)
{
    CBitArray set;
    set.SetBit(20000, 1);
    // 20000 / 8 = 2500 is the byte's index, so 2501 bytes are needed.
    EXPECT_EQ(set.size(), 2501u);
    EXPECT_EQ(set.GetBit(20000), 0x80);
    EXPECT_EQ(set.GetBit(30000), 0);
    // ClearBit past the end leaves the size alone, unlike SetBit with 0 below.
    set.ClearBit(30000);
    EXPECT_EQ(set.size(), 2501u);
    set.SetBit(24007, 0);  // clearing past the end grows the set too
    EXPECT_EQ(set.size(), 3001u);
    EXPECT_EQ(set.nLastBit, 20000);
    // Negative numbers are ignored by SetBit and read as 0.
    set.SetBit(-3, 1);
    EXPECT_EQ(set.GetBit(-3), 0);
    EXPECT_EQ(set.size(), 3001u);
}

TEST(BitArray, IntersectionAndUnion)
{
    CBitArray a, b;
    EXPECT_EQ(a.IsIntersect(b), 0);  // both hold only number 0
    a.SetBit(5, 1);
    b.SetBit(6, 1);
    // Numbers 5 and 6 share byte 0, so the comparison must go by bits, not by bytes in use.
    EXPECT_EQ(a.IsIntersect(b), 0);
    b.SetBit(5, 1);
    EXPECT_EQ(a.IsIntersect(b), 1);

    CBitArray c, d;
    c.SetBit(100, 1);
    d.SetBit(101, 1);
    d.SetBit(200, 1);
    EXPECT_EQ(c.IsIntersect(d), 0);
    c.SetBit(200, 1);
    EXPECT_EQ(c.IsIntersect(d), 1);

    CBitArray e, f;
    f.SetBit(100, 1);
    e.Union(f);
    // Number 100 is bit 4 of byte 12, hence 0x80 >> 4 = 0x08. Union also raises nLastBit to that
    // of the other set.
    EXPECT_EQ(e.GetBit(100), 0x08);
    EXPECT_EQ(e.nLastBit, 100);
    EXPECT_EQ(e.GetBit(0), 0x80);

    CBitArray small(1), large;
    large.SetBit(17000, 1);
    small.Union(large);
    // The smaller set grows to the size of the larger: 17000 / 8 = 2125, so 2126 bytes.
    EXPECT_EQ(small.size(), 2126u);
    EXPECT_NE(small.GetBit(17000), 0);

    CBitArray sum = a + f;
    EXPECT_NE(sum.GetBit(5), 0);
    EXPECT_NE(sum.GetBit(100), 0);
    EXPECT_EQ(a.GetBit(100), 0);
}

}  // namespace
}  // namespace tessaprim
