// The transmitters' fresh protocol for either number of channels, byte by byte: "16" with the
// blanks and "none", "32" with the labels and "_inline_" and cells 16, 17, 24, 25 as "T…".
#include "AkaTransmitterProfile.h"
#include "ProtocolFileBytes.h"

#include <gtest/gtest.h>

namespace transmitter_profile_test {

using protocolbytes::Bytes;
using protocolbytes::Slice;

TEST(TransmitterProfile, FreshFilesOfSixteenAndThirtyTwoChannels)
{
    const Bytes sixteen = protocolbytes::Store(ProtocolData(aka::AkaTransmitterProfile("16")), 101);
    const Bytes full = protocolbytes::Store(ProtocolData(aka::AkaTransmitterProfile("32")), 101);
    EXPECT_EQ(sixteen.size(), 14841u);
    ASSERT_EQ(full.size(), 14828u);
    EXPECT_EQ(Slice(full, 0, 13), (Bytes{0x65, 0, 0, 0, 0x02, 0x33, 0x32, 0x02, 0x54, 0x32, 0x02, 0x54, 0x33}));
    EXPECT_EQ(Slice(full, 183, 20), (Bytes{0x13, 0x3C, 0x62, 0x3E, 0x3C, 0x2F, 0x75, 0x3E, 0xCA, 0xCF, 0x34, 0x2D, 0x33,
                                           0x3C, 0x75, 0x3E, 0x3C, 0x2F, 0x62, 0x3E}))
        << "cell 47, КП4-3";
    EXPECT_EQ(Slice(full, 223, 17),
              (Bytes{0x10, 0x3C, 0x62, 0x3E, 0x3C, 0x2F, 0x75, 0x3E, 0xC2, 0xF5, 0x3C, 0x75, 0x3E, 0x3C, 0x2F, 0x62, 0x3E}))
        << "cell 49, Вх";
    for (size_t at : {4666u, 5592u, 7050u})
        EXPECT_EQ(Slice(full, at, 9), (Bytes{0x08, 0x5F, 0x69, 0x6E, 0x6C, 0x69, 0x6E, 0x65, 0x5F})) << at;
}

}  // namespace transmitter_profile_test
