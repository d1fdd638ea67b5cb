// Quilbrex's protocol table and file, byte by byte, and the load and save rules around it: only
// a whole file of version 101 with exactly its 3 500 cells replaces the protocol and enters the
// recent list; a save never leaves a half-written file.
#include "QuilbrexTestKit.h"

#include "KilledSave.h"
#include "ProtocolFileBytes.h"
#include "QuilbrexProfile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using protocolbytes::Bytes;
using protocolbytes::Slice;
using protocolbytes::WriteFile;
using quilbrex::QuilbrexProfile;

// 4 bytes of version, 22 arrays of 642 bytes and one of 892: 4 + 14124 + 892 = 15020. A cell takes
// one length byte plus its text, so "T1".."T9" take 27 bytes, "T10".."T99" 360 and "T100".."T150"
// 255, together 642; going on to "T200" adds 50 cells of 5 bytes.
constexpr size_t kFreshFileSize = 15020;

Bytes Store(const ProtocolData& table) { return protocolbytes::Store(table, 101); }

// 4 bytes of version, then 22 arrays of "T1".."T150" (642 bytes each) and array 3 of
// "T1".."T200" (892 bytes).
TEST(QuilbrexProtocolFile, FreshProtocolBytesByHand)
{
    const Bytes bytes = Store(ProtocolData(QuilbrexProfile()));
    ASSERT_EQ(bytes.size(), kFreshFileSize);
    // The version 101 is 0x65 in the low byte of a little-endian 32-bit number; then each cell is
    // its length and its characters, here "T1" and "T2".
    EXPECT_EQ(Slice(bytes, 0, 10), (Bytes{0x65, 0, 0, 0, 0x02, 0x54, 0x31, 0x02, 0x54, 0x32}));
    EXPECT_EQ(Slice(bytes, 4 + 642 - 5, 5), (Bytes{0x04, 0x54, 0x31, 0x35, 0x30})) << "array 0's cell 149";
    // Arrays 0 to 2 come first, so array 3 starts at 4 + 1926 = 1930.
    const size_t array3 = 4 + 3 * 642;
    EXPECT_EQ(Slice(bytes, array3, 3), (Bytes{0x02, 0x54, 0x31}));
    EXPECT_EQ(Slice(bytes, array3 + 892 - 5, 5), (Bytes{0x04, 0x54, 0x32, 0x30, 0x30})) << "array 3's cell 199";
    EXPECT_EQ(Slice(bytes, array3 + 892, 3), (Bytes{0x02, 0x54, 0x31})) << "array 4 begins after T200";
}

// The accepted cases show the mapping: types 2 to 24 go to the array numbered two lower (13 to
// 11), types 26 to 30 all to array 3. The refused ones sit just outside: types 1, 25 and 31, index
// 150 in an ordinary array, 200 in array 3, and a negative index.
TEST(QuilbrexProtocolAccess, TypesReachTheirArrays)
{
    ProtocolData table(QuilbrexProfile());
    const struct {
        int type;
        int index;
        int array;  // -1: refused
    } cases[] = {
        {2, 0, 0},    {5, 199, 3},  {26, 7, 3},   {30, 199, 3}, {24, 149, 22}, {13, 0, 11},
        {1, 0, -1},   {25, 0, -1},  {31, 0, -1},  {7, 150, -1}, {5, 200, -1},  {26, -1, -1},
    };
    for (const auto& c : cases) {
        const bool accepted = c.array >= 0;
        EXPECT_EQ(SetProtocolValue(table, c.type, c.index, "x"), accepted ? 1 : 0) << c.type << "/" << c.index;
        // The text starts with a known word, so a refused read that still wrote to its output
        // would show.
        std::string text = "kept";
        EXPECT_EQ(GetProtocolValue(table, c.type, c.index, text), accepted ? 1 : 0) << c.type << "/" << c.index;
        EXPECT_EQ(text, accepted ? "x" : "kept") << c.type << "/" << c.index;
        if (accepted) {
            EXPECT_EQ(table.m_arrays[size_t(c.array)].cells[size_t(c.index)], "x");
        }
    }
    // Index 3 is not touched by the cases above, so the text read through type 27 can only come
    // from this write.
    SetProtocolValue(table, 5, 3, "type 5");
    std::string text;
    GetProtocolValue(table, 27, 3, text);
    EXPECT_EQ(text, "type 5") << "types 26 to 30 show type 5's cells";
}

class QuilbrexLoadSave : public QuilbrexAppTest {};

TEST_F(QuilbrexLoadSave, SavedAndReloadedProtocolIsEqual)
{
    // The three cells cover text outside ASCII, a text of 300 characters, too long for a one-byte
    // length, and an empty cell; the last two are also the final cells of arrays 3 and 22.
    SetProtocolValue(App().m_protocol, 2, 0, "Объект");
    SetProtocolValue(App().m_protocol, 5, 199, std::string(300, 'z'));
    SetProtocolValue(App().m_protocol, 24, 149, "");
    const ProtocolData saved = App().m_protocol;
    std::string path = File("a.Quilbrex");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    EXPECT_EQ(App().RecentFile(), path);

    // Replaces the table between save and load, so equality with the copy can only come from the
    // file.
    App().NewProtocol();
    // The load takes the path by reference and clears it on refusal, hence the copy.
    std::string loaded = path;
    ASSERT_TRUE(App().LoadProtocolFile(loaded, plat::FALSE, 0));
    EXPECT_EQ(App().m_protocol.m_arrays, saved.m_arrays);
    EXPECT_TRUE(Answerer().Texts().empty());
}

TEST_F(QuilbrexLoadSave, RefusedFilesKeepTheProtocolAndTheRecentList)
{
    std::string good = File("good.Quilbrex");
    SetProtocolValue(App().m_protocol, 2, 0, "kept");
    ASSERT_TRUE(App().SaveProtocolFile(good, plat::FALSE, 0));
    const Bytes whole = Store(App().m_protocol);

    Bytes version100 = whole;
    version100[0] = 100;
    // After a valid version come seven 0xFF bytes: a one-byte length that passes on to two bytes,
    // which pass on to four. The length is announced but no text follows.
    Bytes hugePrefix = Slice(whole, 0, 4);
    for (uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})
        hugePrefix.push_back(b);  // a cell of 4 GiB
    // Its first 3 500 strings are a valid protocol, so only a check that nothing is left after the
    // last cell refuses this file.
    Bytes longer = whole;  // another program's file of version 101, with 3 550 strings
    for (int i = 0; i < 50; ++i)
        longer.insert(longer.end(), {0x02, 'T', '1'});
    const struct {
        const char* name;
        Bytes bytes;
    } refused[] = {
        {"v100.Quilbrex", version100},
        {"cut.Quilbrex", Slice(whole, 0, 5000)},
        {"huge.Quilbrex", hugePrefix},
        {"longer.Quilbrex", longer},
    };
    for (const auto& file : refused) {
        std::string path = File(file.name);
        WriteFile(path, file.bytes);
        Answerer().Answer(plat::IDOK);
        EXPECT_FALSE(App().LoadProtocolFile(path, plat::FALSE, 0)) << file.name;
        EXPECT_EQ(path, "") << "the refused path is cleared";
        std::string text;
        GetProtocolValue(App().m_protocol, 2, 0, text);
        EXPECT_EQ(text, "kept") << file.name;
        EXPECT_EQ(App().RecentFile(), "") << file.name << ": untitled, the next save asks";
    }
    const std::vector<std::string> texts = Answerer().Texts();
    ASSERT_EQ(texts.size(), 4u);
    // The messages come in the order of the loads, so they pair with the refused files by index;
    // the ASSERT above keeps that index in range.
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], "Файл " + File(refused[i].name) + " не архив ROR-O - приемник или поврежден");
}

TEST_F(QuilbrexLoadSave, DialogsCarryTheProgramsFilterAndSaveAsAlwaysAsks)
{
    SetProtocolValue(App().m_protocol, 2, 1, "kept");
    Answerer().AnswerFile("");
    std::string path;
    EXPECT_FALSE(App().LoadProtocol(path, plat::TRUE));
    std::string text;
    GetProtocolValue(App().m_protocol, 2, 1, text);
    EXPECT_EQ(text, "kept") << "a cancelled Open keeps the protocol";
    ASSERT_EQ(Answerer().Shown().size(), 1u);
    EXPECT_EQ(Answerer().Shown()[0].file.filter, "Файлы RORO ПРМ(*.Quilbrex)|*.Quilbrex|Все файлы (*.*)|*.*||");
    EXPECT_EQ(Answerer().Shown()[0].file.fileName, "*.Quilbrex");
    EXPECT_EQ(Answerer().Shown()[0].file.defaultExt, "Quilbrex");

    std::string first = File("first.Quilbrex");
    ASSERT_TRUE(App().SaveProtocolFile(first, plat::FALSE, 0));
    // Emptied so that the path checked afterwards is the one the save filled in.
    path.clear();
    ASSERT_TRUE(App().SaveProtocol(path, plat::FALSE));
    EXPECT_EQ(path, first) << "Save writes the most recent file without asking";
    EXPECT_EQ(Answerer().Shown().size(), 1u);
    const std::string second = File("second.Quilbrex");
    Answerer().AnswerFile(second);
    path.clear();
    ASSERT_TRUE(App().SaveProtocol(path, plat::TRUE));
    EXPECT_EQ(path, second);
    ASSERT_EQ(Answerer().Shown().size(), 2u);
    EXPECT_FALSE(Answerer().Shown()[1].file.open);
    // Both texts have a one-byte length, so only the two extra characters count: 15022.
    EXPECT_EQ(fs::file_size(second), kFreshFileSize + 2) << "\"kept\" for \"T2\"";
}

// A save that is killed while it writes leaves the old file whole.
TEST_F(QuilbrexLoadSave, SaveKilledMidWriteLeavesTheOldFile)
{
    std::string path = File("big.Quilbrex");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    // 150 cells of 200 000 characters make 30 000 000 bytes of text alone, so a complete new file
    // is larger than the limit below, while the old one has 15020 bytes. The size also makes the
    // write long enough to be interrupted.
    for (int i = 0; i < 150; ++i)
        SetProtocolValue(App().m_protocol, 2, i, std::string(200000, 'z'));
    // Either size is right, since the kill may come before or after the new file takes the old
    // one's place; a size in between would be a partly written file.
    for (uintmax_t size : SizesAfterKilledSaves(App(), path, {1, 5, 20}))
        EXPECT_TRUE(size == kFreshFileSize || size > 30000000u) << "a whole file, old or new: " << size;
    EXPECT_TRUE(Answerer().Texts().empty());
}

}  // namespace
