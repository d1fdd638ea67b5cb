// Tornwiske's protocol table and file byte by byte: 23 arrays of 150 cells with the 16-channel
// fresh texts, types 2 to 23 reached and the 23rd array only saved; a 32-channel file of the
// other transmitter loads and saves back unchanged; a file of another version or cut short is
// refused naming its path, and the protocol, the title and the recent list stay.
#include "TornwiskeTestKit.h"

#include "ProtocolFileBytes.h"
#include "TornwiskeProfile.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>

namespace protocol_file_test {

using protocolbytes::Bytes;
using protocolbytes::ReadFile;
using protocolbytes::Slice;
using protocolbytes::WriteFile;
using tornwiske::TornwiskeProfile;

constexpr size_t kFreshFileSize = 4 + 23 * 642 + 4 * 10 + 3 * 10 + 1;

Bytes Store(const ProtocolData& table) { return protocolbytes::Store(table, 101); }

// The file as the archive writes it, from {array, cell} texts over "T<cell + 1>".
Bytes FileByHand(const std::map<std::pair<int, int>, std::string>& texts)
{
    Bytes bytes = {0x65, 0, 0, 0};
    for (int array = 0; array < 23; ++array) {
        for (int cell = 0; cell < 150; ++cell) {
            const auto text = texts.find({array, cell});
            const std::string cp1251 = plat::ToCp1251(text != texts.end() ? text->second : "T" + std::to_string(cell + 1));
            bytes.push_back(uint8_t(cp1251.size()));
            bytes.insert(bytes.end(), cp1251.begin(), cp1251.end());
        }
    }
    return bytes;
}

TEST(TornwiskeProtocolFile, FreshProtocolBytesByHand)
{
    const Bytes bytes = Store(ProtocolData(TornwiskeProfile()));
    ASSERT_EQ(bytes.size(), 14841u);
    ASSERT_EQ(bytes.size(), kFreshFileSize);
    EXPECT_EQ(Slice(bytes, 0, 7), (Bytes{0x65, 0, 0, 0, 0x02, 0x31, 0x36})) << "version 101, then \"16\"";
    EXPECT_EQ(Slice(bytes, 111, 14), (Bytes{0x0D, 0x3C, 0x2F, 0x75, 0x3E, 0x26, 0x6E, 0x62, 0x73, 0x70, 0x3B, 0x3C, 0x75, 0x3E}))
        << "cell 24 of the header";
    for (size_t at : {4691u, 5613u, 7067u})
        EXPECT_EQ(Slice(bytes, at, 5), (Bytes{0x04, 0x6E, 0x6F, 0x6E, 0x65})) << at;
    EXPECT_EQ(Slice(bytes, bytes.size() - 5, 5), (Bytes{0x04, 'T', '1', '5', '0'})) << "type 24's last cell";
    EXPECT_EQ(FileByHand({{{0, 0}, "16"},  {{0, 16}, "</u>&nbsp;<u>"}, {{0, 17}, "</u>&nbsp;<u>"},
                          {{0, 24}, "</u>&nbsp;<u>"}, {{0, 25}, "</u>&nbsp;<u>"}, {{0, 47}, "</u>&nbsp;<u>"},
                          {{0, 48}, "</u>&nbsp;<u>"}, {{0, 49}, "</u>&nbsp;<u>"}, {{7, 33}, "none"},
                          {{8, 102}, "none"}, {{10, 136}, "none"}}),
              bytes)
        << "every other cell T1 … T150";
}

TEST(TornwiskeProtocolAccess, TypesTwoToTwentyThreeReachTheirArrays)
{
    ProtocolData table(TornwiskeProfile());
    const struct {
        int type, index, result;
    } cases[] = {{2, 0, 1}, {23, 149, 1}, {24, 0, 0}, {1, 0, 0}, {2, 150, 0}, {13, -1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SetProtocolValue(table, c.type, c.index, "x"), c.result) << c.type << "/" << c.index;
        std::string text = "kept";
        EXPECT_EQ(GetProtocolValue(table, c.type, c.index, text), c.result) << c.type << "/" << c.index;
        EXPECT_EQ(text, c.result ? "x" : "kept");
    }
    EXPECT_EQ(table.m_arrays[21].cells[149], "x") << "type 23 is array 21";
    EXPECT_EQ(table.m_arrays[22].cells[0], "T1") << "array 22 is never reached";
}

class TornwiskeLoadSave : public TornwiskeAppTest {};

// The АКА-32 transmitter's fresh file, 14 828 bytes: "32", the three labels and "_inline_".
TEST_F(TornwiskeLoadSave, ThirtyTwoChannelFileLoadsAndSavesBackByteForByte)
{
    const Bytes file = FileByHand({{{0, 0}, "32"},
                                   {{0, 47}, "<b></u>КП4-3<u></b>"},
                                   {{0, 48}, "<b></u>КП4-4<u></b>"},
                                   {{0, 49}, "<b></u>Вх<u></b>"},
                                   {{7, 33}, "_inline_"},
                                   {{8, 102}, "_inline_"},
                                   {{10, 136}, "_inline_"}});
    ASSERT_EQ(file.size(), 14828u);
    std::string path = File("АКА-32.AKA_PRD");
    WriteFile(path, file);
    ASSERT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
    const struct {
        int type, cell;
        const char* text;
    } loaded[] = {{2, 0, "32"}, {2, 16, "T17"}, {2, 49, "<b></u>Вх<u></b>"}, {10, 102, "_inline_"}, {12, 136, "_inline_"}};
    for (const auto& l : loaded) {
        std::string text;
        GetProtocolValue(App().m_protocol, l.type, l.cell, text);
        EXPECT_EQ(text, l.text) << l.type << "/" << l.cell;
    }
    std::string again = File("again.AKA_PRD");
    ASSERT_TRUE(App().SaveProtocolFile(again, plat::FALSE, 0));
    EXPECT_EQ(ReadFile(again), file);
    EXPECT_TRUE(Answerer().Texts().empty());
}

// Version 102 and a file cut inside type 24: one message naming the path each; the protocol,
// the title and the recent file as they were.
TEST_F(TornwiskeLoadSave, RefusedFilesNameThePathAndChangeNothing)
{
    std::string good = File("good.AKA_PRD");
    SetProtocolValue(App().m_protocol, 2, 3, "kept");
    ASSERT_TRUE(App().SaveProtocolFile(good, plat::FALSE, 0));
    const std::string title = App().Document()->GetTitle();
    const Bytes whole = Store(App().m_protocol);
    Bytes version102 = whole;
    version102[0] = 102;
    const struct {
        const char* name;
        Bytes bytes;
    } refused[] = {{"v102.AKA_PRD", version102}, {"cut.AKA_PRD", Slice(whole, 0, whole.size() - 3)}};
    for (const auto& file : refused) {
        std::string path = File(file.name);
        WriteFile(path, file.bytes);
        Answerer().Answer(plat::IDOK);
        EXPECT_FALSE(App().LoadProtocolFile(path, plat::FALSE, 0)) << file.name;
        std::string text;
        GetProtocolValue(App().m_protocol, 2, 3, text);
        EXPECT_EQ(text, "kept") << file.name;
        EXPECT_EQ(App().RecentFile(), good) << file.name;
        EXPECT_EQ(App().Document()->GetTitle(), title) << file.name;
        EXPECT_EQ(ReadFile(File(file.name)), file.bytes) << file.name;
    }
    const std::vector<std::string> texts = Answerer().Texts();
    ASSERT_EQ(texts.size(), 2u);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], "Файл " + File(refused[i].name) + " не архив АКА-16 \"Ridu\" - передатчик или поврежден");
}

// A recent file that is gone titles the protocol by its whole path.
TEST_F(TornwiskeLoadSave, AMissingRecentFileIsTitledByItsPath)
{
    std::string path = File("gone.AKA_PRD");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    std::filesystem::remove(path);
    App().Document()->SetTitle("");
    EXPECT_EQ(App().Document()->GetTitle(), "Земил ВЧ проверка и настройка - Демо режим (протокол -" + path + ")");
}

}  // namespace protocol_file_test
