// Sabrintel's protocol file byte by byte: the fresh 32-channel file with "32", the three labels
// and "_inline_", saved and reloaded unchanged; a fresh file of the 16-channel transmitter loads
// and keeps its "16" and its fragments.
#include "SabrintelTestKit.h"

#include "AkaTransmitterProfile.h"
#include "ProtocolFileBytes.h"
#include "SabrintelProfile.h"

#include <gtest/gtest.h>

namespace protocol_file_test {

using protocolbytes::Bytes;
using protocolbytes::ReadFile;
using protocolbytes::Slice;
using protocolbytes::WriteFile;
using sabrintel::SabrintelProfile;

Bytes Store(const ProtocolData& table) { return protocolbytes::Store(table, 101); }

TEST(SabrintelProtocolFile, FreshProtocolBytesByHand)
{
    const Bytes bytes = Store(ProtocolData(SabrintelProfile()));
    ASSERT_EQ(bytes.size(), 14828u) << "14 770 bytes of the layout and 58 of the 32-channel texts";
    EXPECT_EQ(Slice(bytes, 0, 13), (Bytes{0x65, 0, 0, 0, 0x02, 0x33, 0x32, 0x02, 0x54, 0x32, 0x02, 0x54, 0x33}));
    EXPECT_EQ(Slice(bytes, 183, 20), (Bytes{0x13, 0x3C, 0x62, 0x3E, 0x3C, 0x2F, 0x75, 0x3E, 0xCA, 0xCF, 0x34, 0x2D,
                                            0x33, 0x3C, 0x75, 0x3E, 0x3C, 0x2F, 0x62, 0x3E}))
        << "cell 47, КП4-3";
    EXPECT_EQ(Slice(bytes, 223, 17), (Bytes{0x10, 0x3C, 0x62, 0x3E, 0x3C, 0x2F, 0x75, 0x3E, 0xC2, 0xF5, 0x3C, 0x75,
                                            0x3E, 0x3C, 0x2F, 0x62, 0x3E}))
        << "cell 49, Вх";
    for (size_t at : {4666u, 5592u, 7050u})
        EXPECT_EQ(Slice(bytes, at, 9), (Bytes{0x08, 0x5F, 0x69, 0x6E, 0x6C, 0x69, 0x6E, 0x65, 0x5F})) << at;
    EXPECT_EQ(bytes, Store(ProtocolData(aka::AkaTransmitterProfile("32"))));
}

class SabrintelLoadSave : public SabrintelAppTest {};

// The fresh file saved, reloaded and saved again: the same bytes; a fresh 16-channel file keeps
// its "16", its blanks and "none" through a load and a save.
TEST_F(SabrintelLoadSave, FilesOfBothTransmittersLoadAndSaveBackByteForByte)
{
    const Bytes sixteen = Store(ProtocolData(aka::AkaTransmitterProfile("16")));
    const Bytes own = Store(ProtocolData(SabrintelProfile()));
    for (const Bytes* file : {&own, &sixteen}) {
        std::string path = File("один.AKA_PRD");
        WriteFile(path, *file);
        ASSERT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
        std::string again = File("снова.AKA_PRD");
        ASSERT_TRUE(App().SaveProtocolFile(again, plat::FALSE, 0));
        EXPECT_EQ(ReadFile(again), *file);
    }
    const struct {
        int type, cell;
        const char* text;
    } kept[] = {{2, 0, "16"}, {2, 16, "</u>&nbsp;<u>"}, {2, 49, "</u>&nbsp;<u>"}, {9, 33, "none"}, {12, 136, "none"}};
    for (const auto& k : kept) {
        std::string text;
        GetProtocolValue(App().m_protocol, k.type, k.cell, text);
        EXPECT_EQ(text, k.text) << k.type << "/" << k.cell;
    }
    EXPECT_TRUE(Answerer().Texts().empty());
}

}  // namespace protocol_file_test
