// Yarvendel's protocol table and file, byte by byte: the ПВЗЛ program's layout, so that a file
// either program wrote loads in the other; a file of another version is refused with the
// program's message and the title names the file that stays open.
#include "YarvendelTestKit.h"

#include "ProtocolFileBytes.h"
#include "YarvendelProfile.h"

#include <gtest/gtest.h>

namespace protocol_file_test {

using protocolbytes::Bytes;
using protocolbytes::Slice;
using protocolbytes::WriteFile;
using yarvendel::YarvendelProfile;

constexpr size_t kFreshFileSize = 15270;

// The ПВЗЛ program's fresh file written by hand: version 101, then 23 arrays of "T1".."T150"
// (642 bytes each), arrays 3 and 7 of "T1".."T200" (892 bytes).
Bytes WistropFreshFile()
{
    Bytes bytes = {0x65, 0, 0, 0};
    for (int array = 0; array < 23; ++array)
        for (int i = 1; i <= (array == 3 || array == 7 ? 200 : 150); ++i) {
            const std::string text = "T" + std::to_string(i);
            bytes.push_back(uint8_t(text.size()));
            bytes.insert(bytes.end(), text.begin(), text.end());
        }
    return bytes;
}

TEST(YarvendelProtocolFile, AFreshProtocolIsTheWistropLayoutByteForByte)
{
    const Bytes bytes = protocolbytes::Store(ProtocolData(YarvendelProfile()), 101);
    ASSERT_EQ(bytes.size(), kFreshFileSize);
    EXPECT_EQ(bytes, WistropFreshFile());
    const size_t array3 = 4 + 3 * 642;
    EXPECT_EQ(Slice(bytes, array3, 3), (Bytes{0x02, 0x54, 0x31}));
    EXPECT_EQ(Slice(bytes, array3 + 892 - 5, 5), (Bytes{0x04, 0x54, 0x32, 0x30, 0x30})) << "array 3's cell 199";
    constexpr size_t kArray7 = 4748;
    EXPECT_EQ(Slice(bytes, kArray7 - 5, 8), (Bytes{0x04, 0x54, 0x31, 0x35, 0x30, 0x02, 0x54, 0x31}))
        << "array 6 ends with T150, array 7 begins with T1";
    EXPECT_EQ(Slice(bytes, kArray7 + 892 - 5, 5), (Bytes{0x04, 0x54, 0x32, 0x30, 0x30})) << "array 7's cell 199";
}

TEST(YarvendelProtocolAccess, TypesTwoToTwentyThreeReachArraysZeroToTwentyOne)
{
    ProtocolData table(YarvendelProfile());
    const struct {
        int type;
        int index;
        bool accepted;
    } cases[] = {{2, 0, true}, {2, 149, true}, {5, 199, true}, {9, 199, true}, {23, 149, true},
                 {2, 150, false}, {1, 0, false}, {24, 0, false}, {10, 150, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(SetProtocolValue(table, c.type, c.index, "x"), c.accepted ? 1 : 0) << c.type << "/" << c.index;
        if (c.accepted) {
            EXPECT_EQ(table.m_arrays[size_t(c.type - 2)].cells[size_t(c.index)], "x");
        }
    }
}

class YarvendelLoadSave : public YarvendelAppTest {};

// A file the ПВЗЛ program wrote loads as it stands; one of version 100 is refused with the
// program's message, and the title is composed again at once, naming the file still open.
TEST_F(YarvendelLoadSave, AWistropFileLoadsAndVersion100IsRefusedWithARefreshedTitle)
{
    Bytes wistrop = WistropFreshFile();
    const Bytes marked = {0x06, 'W', 'i', 's', 't', 'r', 'p'};
    wistrop.erase(wistrop.begin() + 4, wistrop.begin() + 7);
    wistrop.insert(wistrop.begin() + 4, marked.begin(), marked.end());
    std::string path = File("wistrop.Yarvendel");
    WriteFile(path, wistrop);
    ASSERT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
    std::string text;
    GetProtocolValue(App().m_protocol, 2, 0, text);
    EXPECT_EQ(text, "Wistrp");
    EXPECT_EQ(protocolbytes::Store(App().m_protocol, 101), wistrop) << "saved back unchanged";

    Bytes version100 = wistrop;
    version100[0] = 100;
    std::string refused = File("v100.Yarvendel");
    WriteFile(refused, version100);
    App().Document()->SetTitle(" ");
    Pribor().m_nDeviceNumber = 5;
    Answerer().Answer(plat::IDOK);
    EXPECT_FALSE(App().LoadProtocolFile(refused, plat::FALSE, 0));
    EXPECT_EQ(refused, "");
    ASSERT_EQ(Answerer().Texts().size(), 1u);
    EXPECT_EQ(Answerer().Texts()[0], "Файл " + File("v100.Yarvendel") + " не архив ROR-O - передатчик или поврежден");
    GetProtocolValue(App().m_protocol, 2, 0, text);
    EXPECT_EQ(text, "Wistrp") << "the protocol stays";
    EXPECT_EQ(App().Document()->GetTitle(), "Земил ВЧ проверка и настройка (прибор-5, протокол -wistrop.Yarvendel)");
}

}  // namespace protocol_file_test
