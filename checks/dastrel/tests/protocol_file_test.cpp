// Dastrel's protocol file byte by byte, the cells each check type reaches, and the files a load
// refuses: another version, or more than the table's 2300 strings.
#include "DastrelAppTestKit.h"

#include "DastrelProfile.h"
#include "ProtocolFileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace protocol_file_test {

using protocolbytes::Bytes;
using protocolbytes::Slice;
using protocolbytes::Store;
using protocolbytes::WriteFile;

const CCheckProfile& Profile() { return dastrel::DastrelProfile(); }

TEST(DastrelProtocolFile, FreshTableBytesByHand)
{
    // The first four bytes are the version, 101 as 0x65 with the low byte first; each string
    // follows as a length byte and its text.
    const ProtocolData fresh(Profile());
    const Bytes bytes = Store(fresh, 101);
    ASSERT_EQ(bytes.size(), 9069u);
    EXPECT_EQ(Slice(bytes, 0, 7), (Bytes{0x65, 0, 0, 0, 0x02, 'T', '1'}));
    // Element 15 ends at 6526. T1 to T50 then take 9·3 + 41·4 = 191 bytes, so element 17 starts at
    // 6717. The 2352 bytes left are six runs of T1 to T100, 392 bytes each.
    EXPECT_EQ(Slice(bytes, 6521, 5), (Bytes{0x04, 'T', '1', '5', '0'})) << "element 15 ends with T150";
    EXPECT_EQ(Slice(bytes, 6713, 4), (Bytes{0x03, 'T', '5', '0'})) << "element 16 ends with T50";
    EXPECT_EQ(Slice(bytes, 6717, 3), (Bytes{0x02, 'T', '1'})) << "element 17 starts again at T1";

    ProtocolData table(Profile());
    // Index 149 is the last cell type 17 reaches. The 300 characters below are more than a single
    // length byte can count, so the round trip covers a longer length form too.
    SetProtocolValue(table, 17, 149, "последняя точка");
    SetProtocolValue(table, 19, 0, std::string(300, 'z'));
    const Bytes written = Store(table, 101);
    plat::Archive ar(written);
    ProtocolData read(Profile());
    int found = 0;
    ASSERT_EQ(CCellTableCodec::Instance().Read(ar, 101, read, found), CProtocolCodec::Result::ok);
    EXPECT_EQ(Store(read, 101), written) << "a round trip is byte-equal";
}

TEST(DastrelProtocolAccess, CellsByType)
{
    ProtocolData table(Profile());
    // Where a type has cells, its array is the type less two: 17 lands in 15. The set column is
    // the expected result of both the write and the read.
    const struct {
        int type, index, set;
        int array;  // where the text lands, -1 for nowhere
    } cases[] = {
        {2, 0, 1, 0},    {17, 149, 1, 15}, {17, 150, 0, -1}, {19, 0, 1, 17}, {19, 99, 1, 17},
        {18, 0, 0, -1},  {2, -1, 0, -1},   {19, -1, 0, -1},  {0, 0, 0, -1},  {1, 0, 0, -1},
        {20, 0, 0, -1},  {16, 99, 1, 14},  {16, 100, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SetProtocolValue(table, c.type, c.index, "x"), c.set) << c.type << "/" << c.index;
        // A refused read must leave the caller's string as it was.
        std::string text = "keep";
        EXPECT_EQ(GetProtocolValue(table, c.type, c.index, text), c.set) << c.type << "/" << c.index;
        EXPECT_EQ(text, c.set ? "x" : "keep") << c.type << "/" << c.index;
        if (c.array >= 0) {
            // Looking into the array itself catches a write and a read that agree on the same
            // wrong cell.
            EXPECT_EQ(table.m_arrays[size_t(c.array)].cells[size_t(c.index)], "x");
        }
    }
    EXPECT_EQ(table.m_arrays[16].cells[49], "T50") << "no type reaches array 16";
}

class DastrelLoad : public DastrelAppTest {};

TEST_F(DastrelLoad, OtherVersionsAndLongerFilesAreRefusedAndChangeNothing)
{
    std::string good = File("good.dastrel");
    SetProtocolValue(App().m_protocol, 2, 0, "kept");
    // The save makes this file the recent one, which both refused loads must leave in place.
    ASSERT_TRUE(App().SaveProtocolFile(good, plat::FALSE, 0));
    const std::string title = App().Document()->GetTitle();
    const Bytes whole = Store(App().m_protocol, 101);

    Bytes version203 = whole;
    // 203 fits the low byte, so the other three version bytes stay zero.
    version203[0] = 203;
    // 3500 strings: a whole table and 1200 more.
    Bytes longer = whole;
    for (int i = 0; i < 1200; ++i)
        longer.insert(longer.end(), {0x02, 'T', '1'});
    for (const auto& [name, bytes] : {std::pair{"v203.dastrel", version203}, std::pair{"long.dastrel", longer}}) {
        std::string path = File(name);
        WriteFile(path, bytes);
        Answerer().Answer(plat::IDOK);
        EXPECT_FALSE(App().LoadProtocolFile(path, plat::FALSE, 0)) << name;
        // Stops here if no message came, because back() on an empty list is undefined.
        ASSERT_FALSE(Answerer().Texts().empty());
        EXPECT_EQ(Answerer().Texts().back(), "Файл " + File(name) + " не архив ПВЗУ или поврежден");
        std::string text;
        GetProtocolValue(App().m_protocol, 2, 0, text);
        EXPECT_EQ(text, "kept") << name;
        EXPECT_EQ(App().RecentFile(), good) << name;
        EXPECT_EQ(App().Document()->GetTitle(), title) << name;
    }
    // The texts add up over both passes: one message for each refused file.
    EXPECT_EQ(Answerer().Texts().size(), 2u);
}

}  // namespace protocol_file_test
