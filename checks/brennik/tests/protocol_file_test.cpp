// Brennik's protocol file byte by byte, the cells each check type reaches, and the files a load
// refuses: another version, or a file cut short.
#include "BrennikAppTestKit.h"

#include "BrennikProfile.h"
#include "ProtocolFileBytes.h"

#include <gtest/gtest.h>

namespace protocol_file_test {

using protocolbytes::Bytes;
using protocolbytes::Slice;
using protocolbytes::Store;
using protocolbytes::WriteFile;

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

class BrennikLoad : public BrennikAppTest {};

TEST_F(BrennikLoad, AnotherVersionAndACutFileAreRefusedAndChangeNothing)
{
    std::string good = File("good.Brennik");
    SetProtocolValue(App().m_protocol, 2, 0, "kept");
    ASSERT_TRUE(App().SaveProtocolFile(good, plat::FALSE, 0));
    const std::string title = App().Document()->GetTitle();
    const Bytes whole = Store(App().m_protocol, 101);

    Bytes version203 = whole;
    version203[0] = 203;
    const Bytes cut(whole.begin(), whole.begin() + 5000);
    for (const auto& [name, bytes] : {std::pair{"v203.Brennik", version203}, std::pair{"cut.Brennik", cut}}) {
        std::string path = File(name);
        WriteFile(path, bytes);
        Answerer().Answer(plat::IDOK);
        EXPECT_FALSE(App().LoadProtocolFile(path, plat::FALSE, 0)) << name;
        ASSERT_FALSE(Answerer().Texts().empty());
        EXPECT_EQ(Answerer().Texts().back(), "Файл " + File(name) + " на архив ПВЗУ или поврежден");
        std::string text;
        GetProtocolValue(App().m_protocol, 2, 0, text);
        EXPECT_EQ(text, "kept") << name;
        EXPECT_EQ(App().RecentFile(), good) << name;
        EXPECT_EQ(App().Document()->GetTitle(), title) << name;
    }
    EXPECT_EQ(Answerer().Texts().size(), 2u);
}

TEST_F(BrennikLoad, FileDialogsOfferTheProgramsFiles)
{
    Answerer().AnswerFile("");
    std::string path;
    EXPECT_FALSE(App().LoadProtocol(path, plat::TRUE));
    ASSERT_EQ(Answerer().Shown().size(), 1u);
    EXPECT_EQ(Answerer().Shown()[0].file.filter, "Файлы ПВЗУ(*.Brennik)|*.Brennik|Все файлы (*.*)|*.*||");
    EXPECT_EQ(Answerer().Shown()[0].file.fileName, "*.Brennik");
}

}  // namespace protocol_file_test
