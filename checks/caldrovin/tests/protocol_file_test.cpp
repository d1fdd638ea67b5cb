// Caldrovin's protocol table and file byte by byte: 23 arrays of 150 cells with the receivers'
// fresh texts, version 101, only a whole file of exactly 3 450 strings loaded; a refused file
// leaves the protocol, the recent list and the file as they were, and the next save asks.
#include "CaldrovinTestKit.h"

#include "CaldrovinProfile.h"
#include "ProtocolFileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace protocol_file_test {

namespace fs = std::filesystem;
using caldrovin::CaldrovinProfile;
using protocolbytes::Bytes;
using protocolbytes::Slice;
using protocolbytes::WriteFile;

// Checks the stored form of the protocol at three levels: the bytes of a fresh table, the range of
// types and cells the accessors take, and saving and loading through the program. The first two
// work on a table of their own. The load and save tests share the fixture's program, whose
// answerer collects the messages shown, so both the files and what the user was told are compared.
// 9 texts of 2 characters, 90 of 3 and 51 of 4 make 27 + 360 + 255 = 642 bytes with their length
// bytes.
constexpr size_t kArrayBytes = 642;  // "T1".."T150", each with its length byte
// 4 bytes of version, then the arrays, then 55 bytes by which the special texts exceed the plain
// "Tn": 16 + 16 + 14 in cells 47 to 49 of type 2, 5 in type 9 and 4 in type 11. "32" is as long as
// "T1" and adds nothing.
constexpr size_t kFreshFileSize = 4 + 23 * kArrayBytes + 55;

Bytes Store(const ProtocolData& table) { return protocolbytes::Store(table, 101); }

using protocolbytes::ReadFile;

// Cell 47 of the header: "<b></u>КП5-3<u></b>" in code page 1251 after its length 19.
TEST(CaldrovinProtocolFile, FreshProtocolBytesByHand)
{
    const Bytes bytes = Store(ProtocolData(CaldrovinProfile()));
    ASSERT_EQ(bytes.size(), 14825u);
    ASSERT_EQ(bytes.size(), kFreshFileSize);
    EXPECT_EQ(Slice(bytes, 0, 7), (Bytes{0x65, 0, 0, 0, 0x02, 0x33, 0x32})) << "version 101, then \"32\"";
    // The walk starts behind the version and skips a length byte and its text 47 times, which
    // leaves it on the length byte of cell 47. It relies on each skipped length fitting in one
    // byte.
    size_t at = 4;
    for (int cell = 0; cell < 47; ++cell)
        at += 1 + bytes[at];
    EXPECT_EQ(Slice(bytes, at, 20), (Bytes{0x13, 0x3C, 0x62, 0x3E, 0x3C, 0x2F, 0x75, 0x3E, 0xCA, 0xCF, 0x35, 0x2D, 0x33,
                                           0x3C, 0x75, 0x3E, 0x3C, 0x2F, 0x62, 0x3E}));
    ProtocolData table(CaldrovinProfile());
    // Type 11 is read at 136 and at its neighbour 135, so a special text placed one cell off would
    // show.
    const struct {
        int type, cell;
        const char* text;
    } defaults[] = {{2, 0, "32"},         {2, 1, "T2"},        {2, 48, "<b></u>КП5-4<u></b>"}, {2, 49, "<b></u>Вых<u></b>"},
                    {9, 96, "_inline_"}, {11, 136, "_inline_"}, {11, 135, "T136"},        {24, 149, "T150"}};
    for (const auto& d : defaults) {
        std::string text;
        GetProtocolValue(table, d.type, d.cell, text);
        EXPECT_EQ(text, d.text) << d.type << "/" << d.cell;
    }
}

TEST(CaldrovinProtocolAccess, TypesTwoToTwentyFourAndOneHundredFiftyCells)
{
    ProtocolData table(CaldrovinProfile());
    // 24/149 and 2/0 are the last and first valid corners; the other four each step just outside
    // one bound.
    const struct {
        int type, index, result;
    } cases[] = {{24, 149, 1}, {2, 0, 1}, {25, 0, 0}, {1, 0, 0}, {2, 150, 0}, {13, -1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SetProtocolValue(table, c.type, c.index, "x"), c.result) << c.type << "/" << c.index;
        // The text is set beforehand, so a refused read must also leave the caller's string alone.
        std::string text = "kept";
        EXPECT_EQ(GetProtocolValue(table, c.type, c.index, text), c.result) << c.type << "/" << c.index;
        EXPECT_EQ(text, c.result ? "x" : "kept");
    }
    std::string text;
    SetProtocolValue(table, 24, 3, "type 24");
    GetProtocolValue(table, 24, 3, text);
    // Types start at 2, so the array index is the type less 2: 24 - 2 = 22.
    EXPECT_EQ(table.m_arrays[22].cells[3], "type 24") << "type 24 is array 22";
}

class CaldrovinLoadSave : public CaldrovinAppTest {};

TEST_F(CaldrovinLoadSave, SavedAndReloadedFileIsByteEqual)
{
    SetProtocolValue(App().m_protocol, 2, 3, "Заказчик");
    // 300 characters are more than one length byte can count, so the longer form of the length
    // makes the round trip too.
    SetProtocolValue(App().m_protocol, 24, 149, std::string(300, 'z'));
    std::string path = File("a.aka_PRM");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    const Bytes saved = ReadFile(path);
    // A new protocol is started between the save and the load, and the reloaded one is saved under
    // a second name, so the comparison is between two separate files.
    App().NewProtocol();
    std::string loaded = path;
    ASSERT_TRUE(App().LoadProtocolFile(loaded, plat::FALSE, 0));
    std::string again = File("b.aka_PRM");
    ASSERT_TRUE(App().SaveProtocolFile(again, plat::FALSE, 0));
    EXPECT_EQ(ReadFile(again), saved);
    EXPECT_TRUE(Answerer().Texts().empty());
}

// Version 102, another program's file of 3 550 strings and one cut after 1 000 strings.
TEST_F(CaldrovinLoadSave, RefusedFilesNameThePathAndKeepTheRecentFile)
{
    std::string good = File("good.aka_PRM");
    SetProtocolValue(App().m_protocol, 2, 3, "kept");
    ASSERT_TRUE(App().SaveProtocolFile(good, plat::FALSE, 0));
    const Bytes whole = Store(App().m_protocol);
    Bytes version102 = whole;
    // The version's lowest byte comes first, so changing byte 0 alone turns 101 into 102.
    version102[0] = 102;
    Bytes longer = whole;
    // Each added string is its length 2 and "T1"; 3 450 + 100 gives the 3 550 strings.
    for (int i = 0; i < 100; ++i)
        longer.insert(longer.end(), {0x02, 'T', '1'});
    // The cut falls exactly between two strings, so no string is broken and only their number is
    // short.
    size_t cut = 4;
    for (int cell = 0; cell < 1000; ++cell)
        cut += 1 + whole[cut];
    const struct {
        const char* name;
        Bytes bytes;
    } refused[] = {{"v102.aka_PRM", version102}, {"other.aka_PRM", longer}, {"cut.aka_PRM", Slice(whole, 0, cut)}};
    for (const auto& file : refused) {
        std::string path = File(file.name);
        WriteFile(path, file.bytes);
        // The answer has to be waiting before the load, because the refusal shows its message
        // during the call.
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
    // One message for each refused file, in the order of loading, with the full path in it.
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], "Файл " + File(refused[i].name) + " не архив АКА-32 \"Ridu\" - приемник или поврежден");
    // Another file refused leaves the protocol on its own file: the save writes there, unasked.
    const size_t shown = Answerer().Shown().size();
    std::string path;
    EXPECT_TRUE(App().SaveProtocol(path, plat::FALSE));
    EXPECT_EQ(Answerer().Shown().size(), shown);
    // These bytes were taken from the table right after the good file was saved, so equality also
    // shows that the refused loads changed no cell.
    EXPECT_EQ(ReadFile(good), whole);
}

}  // namespace protocol_file_test
