// Brennik's protocol file byte by byte and the cells each check type reaches; the files a load
// refuses and the file dialogs are its row of the shared table (shared_table_test.cpp).
#include "BrennikProfile.h"
#include "CellTableCodec.h"
#include "ProtocolData.h"
#include "ProtocolFileBytes.h"

#include <gtest/gtest.h>

namespace protocol_file_test {

using protocolbytes::Bytes;
using protocolbytes::Slice;
using protocolbytes::Store;

const CCheckProfile& Profile() { return brennik::BrennikProfile(); }

// 23 elements of "T1" to "T100": 392 bytes each after the version.
TEST(BrennikProtocolFile, FreshTableBytesByHand)
{
    const ProtocolData fresh(Profile());
    const Bytes bytes = Store(fresh, 101);
    ASSERT_EQ(bytes.size(), 9020u);
    EXPECT_EQ(Slice(bytes, 0, 7), (Bytes{0x65, 0, 0, 0, 0x02, 'T', '1'}));
    EXPECT_EQ(Slice(bytes, 391, 5), (Bytes{0x04, 'T', '1', '0', '0'})) << "element 0 ends with T100";
    EXPECT_EQ(Slice(bytes, 396, 3), (Bytes{0x02, 'T', '1'})) << "element 1 starts again at T1";

    ProtocolData table(Profile());
    ASSERT_EQ(SetProtocolValue(table, 18, 0, "новая"), 1);
    SetProtocolValue(table, 18, 99, std::string(300, 'z'));  // a long form of the length
    const Bytes written = Store(table, 101);
    // "новая" in code page 1251 after its length.
    EXPECT_EQ(Slice(written, 5884, 6), (Bytes{0x05, 0xED, 0xEE, 0xE2, 0xE0, 0xFF})) << "type 18 is element 15";
    plat::Archive ar(written);
    ProtocolData read(Profile());
    int found = 0;
    ASSERT_EQ(CCellTableCodec::Instance().Read(ar, 101, read, found), CProtocolCodec::Result::ok);
    EXPECT_EQ(Store(read, 101), written) << "a round trip is byte-equal";
}

TEST(BrennikProtocolAccess, CellsByType)
{
    ProtocolData table(Profile());
    const struct {
        int type, index, set;
        int array;  // where the text lands, -1 for nowhere
    } cases[] = {
        {2, 0, 1, 0},   {2, 99, 1, 0},  {16, 0, 1, 14}, {18, 0, 1, 15}, {18, 99, 1, 15}, {2, 100, 0, -1},
        {2, -1, 0, -1}, {0, 0, 0, -1},  {1, 0, 0, -1},  {17, 0, 0, -1}, {19, 0, 0, -1},  {18, 100, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SetProtocolValue(table, c.type, c.index, "x"), c.set) << c.type << "/" << c.index;
        std::string text = "keep";
        EXPECT_EQ(GetProtocolValue(table, c.type, c.index, text), c.set) << c.type << "/" << c.index;
        EXPECT_EQ(text, c.set ? "x" : "keep") << c.type << "/" << c.index;
        if (c.array >= 0) {
            EXPECT_EQ(table.m_arrays[size_t(c.array)].cells[size_t(c.index)], "x");
        }
    }
    for (size_t array = 16; array < 23; ++array)
        EXPECT_EQ(table.m_arrays[array].cells[0], "T1") << "no type reaches array " << array;
}

}  // namespace protocol_file_test
