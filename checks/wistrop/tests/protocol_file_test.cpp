// Wistrop's protocol table and file, byte by byte: 23 arrays, the 4th and the 8th of 200 cells,
// version 101; only a whole file of exactly its 3 550 cells replaces the protocol and enters
// the recent list; Cancel and a file that cannot be opened compose the title again.
#include "WistropTestKit.h"

#include "ProtocolFileBytes.h"
#include "WistropProfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace protocol_file_test {

using protocolbytes::Bytes;
using protocolbytes::Slice;
using protocolbytes::WriteFile;
using wistrop::WistropProfile;

// 4 bytes of version, 21 arrays of 642 bytes and 2 of 892: 4 + 13 482 + 1 784 = 15 270.
constexpr size_t kFreshFileSize = 15270;
// A cell is a length byte and its text: 9 × 3 bytes for T1..T9, 90 × 4 for T10..T99 and 51 × 5 for
// T100..T150 make 27 + 360 + 255 = 642.
constexpr size_t kShortArray = 642;  // "T1".."T150"
// The 50 cells T151..T200 add 5 bytes each: 642 + 250 = 892.
constexpr size_t kLongArray = 892;   // "T1".."T200"

Bytes Store(const ProtocolData& table) { return protocolbytes::Store(table, 101); }

using protocolbytes::ReadFile;

TEST(WistropProtocolFile, FreshProtocolBytesByHand)
{
    const Bytes bytes = Store(ProtocolData(WistropProfile()));
    ASSERT_EQ(bytes.size(), kFreshFileSize);
    // Version 101 is 0x65 in four bytes, low byte first; the first cell follows at once, length 2
    // and then "T1", with no count of arrays or cells between them.
    EXPECT_EQ(Slice(bytes, 0, 7), (Bytes{0x65, 0, 0, 0, 0x02, 0x54, 0x31}));
    // Arrays count from 0, so three short ones lie before array 3: 4 + 3 × 642 = 1930. A wrong
    // length in any of them would shift this offset.
    const size_t array3 = 4 + 3 * kShortArray;
    ASSERT_EQ(array3, 1930u);
    EXPECT_EQ(Slice(bytes, array3, 3), (Bytes{0x02, 0x54, 0x31}));
    EXPECT_EQ(Slice(bytes, array3 + kLongArray - 5, 5), (Bytes{0x04, 0x54, 0x32, 0x30, 0x30})) << "array 3's T200";
    const size_t array7 = array3 + kLongArray + 3 * kShortArray;
    ASSERT_EQ(array7, 4748u);
    EXPECT_EQ(Slice(bytes, array7 - 5, 5), (Bytes{0x04, 0x54, 0x31, 0x35, 0x30})) << "array 6 ends at T150";
    EXPECT_EQ(Slice(bytes, array7 + kLongArray - 5, 5), (Bytes{0x04, 0x54, 0x32, 0x30, 0x30})) << "array 7's T200";
}

// Type t reaches array t - 2, so types 2 to 23 cover arrays 0 to 21. The index is held to the
// array's own length: 199 passes for types 5 and 9, while 150 is already refused for types 2 and
// 6.
TEST(WistropProtocolAccess, TypesReachTheirArrays)
{
    ProtocolData table(WistropProfile());
    const struct {
        int type;
        int index;
        int array;  // -1: refused
    } cases[] = {
        {2, 0, 0}, {2, 149, 0}, {5, 199, 3}, {9, 199, 7}, {23, 149, 21},
        {2, 150, -1}, {6, 150, -1}, {24, 0, -1}, {1, 0, -1}, {25, 0, -1},
    };
    for (const auto& c : cases) {
        const bool accepted = c.array >= 0;
        EXPECT_EQ(SetProtocolValue(table, c.type, c.index, "x"), accepted ? 1 : 0) << c.type << "/" << c.index;
        std::string text = "kept";
        EXPECT_EQ(GetProtocolValue(table, c.type, c.index, text), accepted ? 1 : 0) << c.type << "/" << c.index;
        // A refused read returns 0 and leaves the caller's string as it was, hence "kept".
        EXPECT_EQ(text, accepted ? "x" : "kept") << c.type << "/" << c.index;
        // Set and Get could agree on a wrong array, so the cell is also looked up directly.
        if (accepted) {
            EXPECT_EQ(table.m_arrays[size_t(c.array)].cells[size_t(c.index)], "x");
        }
    }
    EXPECT_EQ(table.m_arrays.size(), 23u) << "array 22 is kept although no type reaches it";
}

class WistropLoadSave : public WistropAppTest {};

TEST_F(WistropLoadSave, SavedAndReloadedFileIsByteEqual)
{
    SetProtocolValue(App().m_protocol, 2, 9, "100");
    // 300 characters do not fit in a one-byte length, so this cell takes the longer form of the
    // length through the save and the load.
    SetProtocolValue(App().m_protocol, 9, 199, std::string(300, 'z'));
    // Written directly, since SetProtocolValue refuses type 24; the file must carry array 22 all
    // the same.
    App().m_protocol.m_arrays[22].cells[5] = "unreachable";
    std::string path = File("a.Wistrop");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    const Bytes saved = ReadFile(path);
    // Empties the table first, so that what is compared below can only have come from the file.
    App().NewProtocol();
    std::string loaded = path;
    ASSERT_TRUE(App().LoadProtocolFile(loaded, plat::FALSE, 0));
    EXPECT_EQ(App().m_protocol.m_arrays[22].cells[5], "unreachable");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    EXPECT_EQ(ReadFile(path), saved);
    EXPECT_TRUE(Answerer().Texts().empty());
}

// Version 100 and a Quilbrex file (3 500 strings of version 101) are refused with one message
// each, naming the path; the protocol, the recent list and the title stay.
TEST_F(WistropLoadSave, RefusedFilesKeepProtocolRecentListAndTitle)
{
    std::string good = File("good.Wistrop");
    SetProtocolValue(App().m_protocol, 2, 0, "kept");
    ASSERT_TRUE(App().SaveProtocolFile(good, plat::FALSE, 0));
    const Bytes whole = Store(App().m_protocol);
    Bytes version100 = whole;
    // The low byte of the version; the cells stay whole, so the version alone causes the refusal.
    version100[0] = 100;
    // The last 50 cells, T101..T150 of array 22, take 5 bytes each, 250 in all; 3 500 of the 3 550
    // strings remain.
    const Bytes quilbrex = Slice(whole, 0, whole.size() - 250);  // 50 "T1xx" cells fewer
    const struct {
        const char* name;
        Bytes bytes;
    } refused[] = {{"v100.Wistrop", version100}, {"quilbrex.Wistrop", quilbrex}};
    for (const auto& file : refused) {
        std::string path = File(file.name);
        WriteFile(path, file.bytes);
        // Composes the title while the device number is 0, so a title composed again after the
        // number becomes 5 would differ from the one kept here.
        App().Document()->SetTitle(" ");
        const std::string title = App().Document()->GetTitle();
        Pribor().m_nDeviceNumber = 5;  // the instrument came meanwhile: the title still stays
        Answerer().Answer(plat::IDOK);
        EXPECT_FALSE(App().LoadProtocolFile(path, plat::FALSE, 0)) << file.name;
        std::string text;
        GetProtocolValue(App().m_protocol, 2, 0, text);
        EXPECT_EQ(text, "kept") << file.name;
        EXPECT_EQ(App().RecentFile(), good) << file.name;
        EXPECT_EQ(App().Document()->GetTitle(), title) << file.name;
        // Back to 0 for the next file: otherwise its title would start with the instrument in it
        // and composing it again would go unnoticed.
        Pribor().m_nDeviceNumber = 0;
    }
    const std::vector<std::string> texts = Answerer().Texts();
    ASSERT_EQ(texts.size(), 2u);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], "Файл " + File(refused[i].name) + " не архив ПВЗЛ или поврежден");
}

// Open cancelled, and a file that cannot be opened: the title is composed again (the
// instrument that came meanwhile shows).
TEST_F(WistropLoadSave, CancelAndAFileThatCannotBeOpenedComposeTheTitleAgain)
{
    const std::string demo = "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)";
    const std::string withInstrument = "Земил ВЧ проверка и настройка (прибор-5, протокол -Без названия)";
    // Setting the device number does not touch the title by itself, so the instrument can appear
    // in it only if `open` had the title composed again.
    const auto expectRecomposed = [&](const char* what, const std::function<void()>& open) {
        Pribor().m_nDeviceNumber = 0;
        App().Document()->SetTitle(" ");
        ASSERT_EQ(App().Document()->GetTitle(), demo) << what;
        Pribor().m_nDeviceNumber = 5;
        open();
        EXPECT_EQ(App().Document()->GetTitle(), withInstrument) << what;
    };
    expectRecomposed("Cancel", [&] {
        // The one load here called with TRUE, which takes its file from the dialog's answer; the
        // others are given their path.
        Answerer().AnswerFile("");
        std::string path;
        EXPECT_FALSE(App().LoadProtocolFile(path, plat::TRUE, 0));
    });
    const auto expectUnopened = [&](const std::string& path, const char* why) {
        Answerer().Answer(plat::IDOK, path);
        std::string chosen = path;
        EXPECT_FALSE(App().LoadProtocolFile(chosen, plat::FALSE, 0));
        ASSERT_FALSE(BoxTexts().empty());
        EXPECT_EQ(BoxTexts().back(), "Файл " + path + " не открыт: " + why + ".");
    };
    expectRecomposed("no such file", [&] { expectUnopened(File("нет.Wistrop"), "такого файла нет"); });
    expectRecomposed("a folder", [&] { expectUnopened(File(""), "это папка"); });
    // One box for each file that could not be opened; Cancel adds none.
    EXPECT_EQ(BoxTexts().size(), 2u);
}

}  // namespace protocol_file_test
