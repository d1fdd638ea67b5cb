// Pelmirast's protocol table and file byte by byte: 23 arrays of 150 cells with the fresh texts
// of 16 channels, version 101, only a whole file of exactly 3 450 strings loaded; the 32-channel
// receiver's file is the same form; a refused file leaves the protocol, the recent list and the
// file as they were.
#include "BuildTree.h"
#include "PelmirastTestKit.h"

#include "AkaReceiverProfile.h"
#include "PelmirastProfile.h"
#include "ProtocolFileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace protocol_file_test {

using pelmirast::PelmirastProfile;
using protocolbytes::Bytes;
using protocolbytes::ReadFile;
using protocolbytes::Slice;
using protocolbytes::WriteFile;

Bytes Store(const ProtocolData& table) { return protocolbytes::Store(table, 101); }

// Where cell `cell` of the array `array` begins in a file of one-byte lengths.
size_t CellOffset(const Bytes& bytes, int array, int cell)
{
    size_t at = 4;
    for (int i = 0; i < array * 150 + cell; ++i)
        at += 1 + bytes[at];
    return at;
}

TEST(PelmirastProtocolFile, FreshProtocolBytesByHand)
{
    const Bytes bytes = Store(ProtocolData(PelmirastProfile()));
    ASSERT_EQ(bytes.size(), 14841u);
    EXPECT_EQ(ReadFile(zemiltest::InBuildTree(FRESH_SEED)), bytes) << "the fuzzer's seed is the fresh file";
    EXPECT_EQ(Slice(bytes, 0, 13), (Bytes{0x65, 0, 0, 0, 0x02, 0x31, 0x36, 0x02, 0x54, 0x32, 0x02, 0x54, 0x33}));
    const Bytes blank = {0x0D, 0x3C, 0x2F, 0x75, 0x3E, 0x26, 0x6E, 0x62, 0x73, 0x70, 0x3B, 0x3C, 0x75, 0x3E};
    EXPECT_EQ(CellOffset(bytes, 0, 16), 59u);
    EXPECT_EQ(Slice(bytes, 59, 14), blank) << "cell 16 of the header";
    const Bytes none = {0x04, 0x6E, 0x6F, 0x6E, 0x65};
    EXPECT_EQ(CellOffset(bytes, 7, 96), 4943u);
    EXPECT_EQ(Slice(bytes, 4943, 5), none) << "cell 96 of type 9";
    ProtocolData table(PelmirastProfile());
    const struct {
        int type, cell;
        const char* text;
    } cells[] = {{2, 0, "16"},   {2, 15, "T16"},  {2, 16, "</u>&nbsp;<u>"}, {2, 17, "</u>&nbsp;<u>"},
                 {2, 18, "T19"}, {2, 22, "</u>&nbsp;<u>"}, {2, 23, "</u>&nbsp;<u>"}, {2, 47, "</u>&nbsp;<u>"},
                 {2, 48, "</u>&nbsp;<u>"}, {2, 49, "</u>&nbsp;<u>"}, {9, 96, "none"}, {11, 136, "none"},
                 {3, 0, "T1"},   {6, 149, "T150"}, {13, 5, "T6"},   {24, 149, "T150"}};
    for (const auto& c : cells) {
        std::string text;
        GetProtocolValue(table, c.type, c.cell, text);
        EXPECT_EQ(text, c.text) << c.type << "/" << c.cell;
    }
}

TEST(PelmirastProtocolFile, ALongCellHasASixteenBitLengthAndAnEmptyOneAZeroByte)
{
    ProtocolData table(PelmirastProfile());
    SetProtocolValue(table, 2, 1, std::string(300, 'z'));
    SetProtocolValue(table, 2, 2, "");
    const Bytes bytes = Store(table);
    EXPECT_EQ(bytes.size(), 14841u - 3 + 303 - 3 + 1);
    EXPECT_EQ(Slice(bytes, 7, 4), (Bytes{0xFF, 0x2C, 0x01, 'z'}));
    EXPECT_EQ(bytes[7 + 303 - 1], 'z');
    EXPECT_EQ(bytes[7 + 303], 0x00) << "the empty cell";
    EXPECT_EQ(Slice(bytes, 7 + 304, 3), (Bytes{0x02, 'T', '4'}));
}

class PelmirastLoadSave : public PelmirastAppTest {};

// The 32-channel receiver's fresh file, as that program writes it, loads and saves back whole.
TEST_F(PelmirastLoadSave, TheThirtyTwoChannelFileLoadsAndSavesBackByteForByte)
{
    const Bytes other = Store(ProtocolData(aka::AkaReceiverProfile()));
    ASSERT_EQ(other.size(), 14825u);
    std::string path = File("thirtytwo.aka_PRM");
    WriteFile(path, other);
    ASSERT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
    std::string text;
    GetProtocolValue(App().m_protocol, 2, 0, text);
    EXPECT_EQ(text, "32");
    std::string again = File("again.aka_PRM");
    ASSERT_TRUE(App().SaveProtocolFile(again, plat::FALSE, 0));
    EXPECT_EQ(ReadFile(again), other);
    EXPECT_TRUE(Answerer().Texts().empty());
}

// Version 102, a file of one string more and one cut after 1 000 strings.
TEST_F(PelmirastLoadSave, RefusedFilesNameThePathAndChangeNothing)
{
    std::string good = File("good.aka_PRM");
    SetProtocolValue(App().m_protocol, 2, 3, "kept");
    ASSERT_TRUE(App().SaveProtocolFile(good, plat::FALSE, 0));
    const Bytes whole = Store(App().m_protocol);
    Bytes version102 = whole;
    version102[0] = 102;
    Bytes longer = whole;
    longer.insert(longer.end(), {0x02, 'T', '1'});
    const Bytes cut = Slice(whole, 0, CellOffset(whole, 0, 1000));
    const struct {
        const char* name;
        Bytes bytes;
    } refused[] = {{"v102.aka_PRM", version102}, {"longer.aka_PRM", longer}, {"cut.aka_PRM", cut}};
    for (const auto& file : refused) {
        std::string path = File(file.name);
        WriteFile(path, file.bytes);
        Answerer().Answer(plat::IDOK);
        EXPECT_FALSE(App().LoadProtocolFile(path, plat::FALSE, 0)) << file.name;
        std::string text;
        GetProtocolValue(App().m_protocol, 2, 3, text);
        EXPECT_EQ(text, "kept") << file.name;
        EXPECT_EQ(ReadFile(File(file.name)), file.bytes) << file.name;
        EXPECT_EQ(App().RecentFile(), good) << file.name;
    }
    const std::vector<std::string> texts = Answerer().Texts();
    ASSERT_EQ(texts.size(), 3u);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], "Файл " + File(refused[i].name) + " не архив АКА-16 \"Ridu\" - приемник или поврежден");
    EXPECT_EQ(ReadFile(good), whole);
}

// The title names the device and the file; a recent file that is gone is named by its full path
// and the next save asks; a refused file composes it again.
TEST_F(PelmirastLoadSave, TheTitleNamesTheDeviceAndTheFile)
{
    std::string path = File("a.aka_PRM");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    Pribor().m_nDeviceNumber = 5;
    App().Document()->SetTitle(" ");
    EXPECT_EQ(App().Document()->GetTitle(), "Земил ВЧ проверка и настройка (прибор-5, протокол -a.aka_PRM)");
    Pribor().m_nDeviceNumber = 0;
    App().Document()->SetTitle(" ");
    EXPECT_EQ(App().Document()->GetTitle(), "Земил ВЧ проверка и настройка - Демо режим (протокол -a.aka_PRM)");
    std::filesystem::remove(path);
    App().Document()->SetTitle(" ");
    EXPECT_EQ(App().Document()->GetTitle(), "Земил ВЧ проверка и настройка - Демо режим (протокол -" + path + ")");
    Answerer().AnswerFile("");
    std::string save;
    EXPECT_FALSE(App().SaveProtocol(save, plat::FALSE));
    ASSERT_EQ(Answerer().Shown().size(), 1u);
    EXPECT_FALSE(Answerer().Shown()[0].file.open) << "the save asked for a name";
    // A refused file composes the title again, with the instrument come meanwhile.
    std::string bad = File("bad.aka_PRM");
    WriteFile(bad, {0x65, 0, 0, 0, 0x02});
    Pribor().m_nDeviceNumber = 5;
    Answerer().Answer(plat::IDOK);
    EXPECT_FALSE(App().LoadProtocolFile(bad, plat::FALSE, 0));
    EXPECT_EQ(App().Document()->GetTitle(), "Земил ВЧ проверка и настройка (прибор-5, протокол -" + path + ")");
}

}  // namespace protocol_file_test
