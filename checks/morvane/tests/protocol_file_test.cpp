// Morvane's protocol file, byte by byte, and the load and save rules around it: only a whole
// file of version 203 replaces the protocol and enters the recent list; a save never leaves a
// half-written file.
#include "MorvaneAppTestKit.h"

#include "CellTableCodec.h"
#include "MorvaneProfile.h"
#include "platform/archive.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Encodes a table in memory, so the bytes can be compared or damaged without a file in between.
Bytes Store(const ProtocolData& table, int version = 203)
{
    plat::Archive ar;
    CCellTableCodec::Instance().Write(ar, version, table);
    return ar.Bytes();
}

// The range is not checked: from + count must not exceed the size.
Bytes Slice(const Bytes& bytes, size_t from, size_t count)
{
    return Bytes(bytes.begin() + long(from), bytes.begin() + long(from + count));
}

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// the next line loads it.
void WriteFile(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}

TEST(ProtocolFile, FreshTableBytesByHand)
{
    const ProtocolData fresh(morvane::MorvaneProfile());
    const Bytes bytes = Store(fresh);
    // 4 bytes of version and 23 arrays of 392 bytes: 4 + 23 × 392 = 9020. An array has 100 length
    // bytes and 9 × 2 + 90 × 3 + 4 = 292 characters.
    ASSERT_EQ(bytes.size(), 9020u);
    // The version is a 32-bit number, low byte first: 0xCB is 203. Each cell follows as a length
    // byte and its characters.
    EXPECT_EQ(Slice(bytes, 0, 13), (Bytes{0xCB, 0, 0, 0, 0x02, 'T', '1', 0x02, 'T', '2', 0x02, 'T', '3'}));
    // Array 0 holds 9 two-character, 90 three-character and one four-character cell.
    EXPECT_EQ(Slice(bytes, 4 + 292 + 100 - 5, 5), (Bytes{0x04, 'T', '1', '0', '0'}));
    EXPECT_EQ(Slice(bytes, 4 + 392, 3), (Bytes{0x02, 'T', '1'})) << "array 1 starts again at T1";
}

TEST(ProtocolFile, CellFormsByHandAndRoundTrip)
{
    // A length that does not fit one byte is marked by 0xFF and follows in two bytes: 300 is
    // 0x012C, stored 2C 01. If two bytes do not hold it either, they are FF FF and four bytes
    // follow: 70000 is 0x00011170, stored 70 11 01 00. The Russian text has length 7, since the
    // length counts CP1251 bytes, not the 12 bytes it takes in UTF-8.
    const struct {
        std::string text;
        Bytes prefix;  // the length prefix and the first characters, as the file holds them
    } cases[] = {
        {std::string(300, 'a'), {0xFF, 0x2C, 0x01, 'a'}},
        {std::string(70000, 'b'), {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00, 'b'}},
        {"не изм.", {0x07, 0xED, 0xE5, 0x20, 0xE8, 0xE7, 0xEC, 0x2E}},
    };
    for (const auto& c : cases) {
        ProtocolData table(morvane::MorvaneProfile());
        // Type 2 is array 0, so this cell comes first in the file, right after the four version
        // bytes.
        ASSERT_EQ(SetProtocolValue(table, 2, 0, c.text), 1);
        const Bytes bytes = Store(table);
        EXPECT_EQ(Slice(bytes, 4, c.prefix.size()), c.prefix) << c.text.substr(0, 10);

        plat::Archive ar(bytes);
        ProtocolData read(morvane::MorvaneProfile());
        int found = 0;
        ASSERT_EQ(CCellTableCodec::Instance().Read(ar, 203, read, found), CProtocolCodec::Result::ok);
        // All arrays are compared: a length read wrongly would shift every cell after it.
        EXPECT_EQ(read.m_arrays, table.m_arrays);
    }
}

TEST(ProtocolFile, CellsWithoutCp1251FormAreSavedAsQuestionMarks)
{
    ProtocolData table(morvane::MorvaneProfile());
    // The sign takes two bytes in UTF-8 but is one character, so it becomes a single question
    // mark.
    SetProtocolValue(table, 3, 5, "5 Ω");
    plat::Archive ar(Store(table));
    ProtocolData read(morvane::MorvaneProfile());
    int found = 0;
    CCellTableCodec::Instance().Read(ar, 203, read, found);
    std::string text;
    GetProtocolValue(read, 3, 5, text);
    EXPECT_EQ(text, "5 ?");
}

TEST(ProtocolFile, UnicodeMarkedCellsAreRead)
{
    ProtocolData table(morvane::MorvaneProfile());
    Bytes bytes = Store(table);
    // Cell 0 of array 0 as the 16-bit form: FF FE FF, a length of 2, "Ая" in UTF-16.
    Bytes unicode = {0xFF, 0xFE, 0xFF, 0x02, 0x10, 0x04, 0x4F, 0x04};
    // Takes out the three bytes 02 'T' '1' of the first cell and puts the 16-bit form in their
    // place. The other cells stay in the one-byte form, so both kinds occur in one file. The
    // length 2 counts characters, not the four bytes, and the codes have the low byte first:
    // 0x0410, 0x044F.
    bytes.erase(bytes.begin() + 4, bytes.begin() + 7);
    bytes.insert(bytes.begin() + 4, unicode.begin(), unicode.end());
    plat::Archive ar(bytes);
    ProtocolData read(morvane::MorvaneProfile());
    int found = 0;
    ASSERT_EQ(CCellTableCodec::Instance().Read(ar, 203, read, found), CProtocolCodec::Result::ok);
    EXPECT_EQ(read.m_arrays[0].cells[0], "Ая");
}

TEST(ProtocolAccess, CellsByType)
{
    ProtocolData table(morvane::MorvaneProfile());
    const struct {
        int type, index, set;
        const char* got;
        int array;  // where the text lands, -1 for nowhere
    } cases[] = {
        {2, 0, 1, "x", 0}, {34, 99, 1, "x", 21}, {15, 7, 1, "x", 15}, {26, 1, 1, "x", 13},
        {2, 100, 0, "keep", -1}, {2, -1, 0, "keep", -1}, {17, 0, 0, " ", -1}, {1, 0, 0, " ", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SetProtocolValue(table, c.type, c.index, "x"), c.set) << c.type << "/" << c.index;
        std::string text = "keep";
        EXPECT_EQ(GetProtocolValue(table, c.type, c.index, text), c.set);
        EXPECT_EQ(text, c.got) << c.type << "/" << c.index;
        // The -1 of a refused case must not be used as an index; as size_t it would be a huge
        // number.
        if (c.array >= 0) {
            EXPECT_EQ(table.m_arrays[size_t(c.array)].cells[size_t(c.index)], "x");
        }
    }
    EXPECT_EQ(table.m_arrays[22].cells[0], "T1") << "no type reaches array 22";
}

class ProtocolLoadSave : public CheckAppTest {};

TEST_F(ProtocolLoadSave, SaveThenLoadRoundTripsAndEntersTheRecentList)
{
    SetProtocolValue(App().m_protocol, 5, 3, "12,5 дБ");
    std::string path = File("a.pvz");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    EXPECT_EQ(App().RecentFile(), path);

    // Empties the protocol in memory; without this the text checked below could be the one that
    // was there before the load.
    App().NewProtocol();
    EXPECT_EQ(App().RecentFile(), "") << "after New the protocol has no file";
    std::string loaded = path;
    ASSERT_TRUE(App().LoadProtocolFile(loaded, plat::FALSE, 0));
    std::string text;
    GetProtocolValue(App().m_protocol, 5, 3, text);
    EXPECT_EQ(text, "12,5 дБ");
    EXPECT_TRUE(Answerer().Texts().empty());
}

TEST_F(ProtocolLoadSave, RefusedFilesKeepTheProtocolAndTheRecentList)
{
    std::string good = File("good.pvz");
    SetProtocolValue(App().m_protocol, 2, 0, "kept");
    ASSERT_TRUE(App().SaveProtocolFile(good, plat::FALSE, 0));
    const Bytes whole = Store(App().m_protocol);

    // The version and then a length with all three of its forms filled with 0xFF, followed by only
    // four more bytes. The load has to fail on the missing data, whatever size the length claims.
    Bytes hugePrefix = Slice(whole, 0, 4);
    for (uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00})
        hugePrefix.push_back(b);  // a 4 GiB cell
    Bytes version101 = whole;
    // Changes the low byte of the version alone; the cells after it are still whole.
    version101[0] = 101;
    const struct {
        const char* name;
        Bytes bytes;
    } refused[] = {
        {"v101.pvz", version101},
        {"cut.pvz", Slice(whole, 0, whole.size() - 1)},
        {"huge.pvz", hugePrefix},
        {"empty.pvz", {}},
    };
    for (const auto& file : refused) {
        // A fresh path for each file, because a refused load clears the string it is given.
        std::string path = File(file.name);
        WriteFile(path, file.bytes);
        Answerer().Answer(plat::IDOK);
        EXPECT_FALSE(App().LoadProtocolFile(path, plat::FALSE, 0)) << file.name;
        EXPECT_EQ(path, "") << "the refused path is cleared";
        std::string text;
        GetProtocolValue(App().m_protocol, 2, 0, text);
        EXPECT_EQ(text, "kept") << file.name;
        EXPECT_EQ(App().RecentFile(), good) << file.name;
    }
    std::vector<std::string> texts = Answerer().Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "Файл " + File("v101.pvz") + " на архив ПВЗ 90 или поврежден");
}

// What cannot be read as a file at all is said, with the file and why; the protocol and the
// recent list stay as they were.
TEST_F(ProtocolLoadSave, AFileThatCannotBeReadIsSaidWithWhy)
{
    std::string good = File("good.pvz");
    SetProtocolValue(App().m_protocol, 2, 0, "kept");
    ASSERT_TRUE(App().SaveProtocolFile(good, plat::FALSE, 0));
    fs::create_directories(File("folder.pvz"));
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a load
    // that simply opened it would hang.
    ASSERT_EQ(mkfifo(File("fifo.pvz").c_str(), 0600), 0);
    // Two links that point at each other, so following either one leads to no file.
    fs::create_symlink(File("loop2.pvz"), File("loop1.pvz"));
    fs::create_symlink(File("loop1.pvz"), File("loop2.pvz"));
    std::ofstream(File("big.pvz")).put('x');
    // 64 × 1048576 + 1 = 67108865 bytes, one more than the limit. Only the size is set; no such
    // amount of data is written.
    fs::resize_file(File("big.pvz"), (64u << 20) + 1);
    std::ofstream(File("locked.pvz")).put('x');
    fs::permissions(File("locked.pvz"), fs::perms::none);
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {File("folder.pvz"), "это папка"},
        {File("fifo.pvz"), "это не файл, а канал или устройство"},
        {"/dev/zero", "это не файл, а канал или устройство"},
        {File("loop1.pvz"), "ссылки на него замкнуты в петлю"},
        {File("big.pvz"), "он больше 64 МБ"},
        {File("missing.pvz"), "такого файла нет"},
        {File("locked.pvz"), "нет права его читать"},
    };
    for (const auto& c : cases) {
        if (geteuid() == 0 && c.path == File("locked.pvz"))
            continue;  // root reads it all the same
        SCOPED_TRACE(c.path);
        Answerer().Answer(plat::IDOK, c.path);
        // The load may clear its argument, and c.path is still needed for the expected message.
        std::string path = c.path;
        EXPECT_FALSE(App().LoadProtocolFile(path, plat::FALSE, 0));
        ASSERT_FALSE(Answerer().Texts().empty());
        EXPECT_EQ(Answerer().Texts().back(), "Файл " + c.path + " не открыт: " + c.why + ".");
        std::string text;
        GetProtocolValue(App().m_protocol, 2, 0, text);
        EXPECT_EQ(text, "kept");
        EXPECT_EQ(App().RecentFile(), good);
    }
}

TEST_F(ProtocolLoadSave, CancelledOpenKeepsTheProtocol)
{
    SetProtocolValue(App().m_protocol, 2, 1, "kept");
    // An empty name stands for a dialog closed without a choice.
    Answerer().AnswerFile("");
    std::string path;
    EXPECT_FALSE(App().LoadProtocol(path, plat::TRUE));
    std::string text;
    GetProtocolValue(App().m_protocol, 2, 1, text);
    EXPECT_EQ(text, "kept");
    ASSERT_EQ(Answerer().Shown().size(), 1u);
    EXPECT_EQ(Answerer().Shown()[0].file.filter, "Файлы ПВЗ 90(*.pvz)|*.pvz|Все файлы (*.*)|*.*||");
    EXPECT_EQ(Answerer().Shown()[0].file.fileName, "*.pvz");
}

TEST_F(ProtocolLoadSave, SaveAfterNewAsksAndSaveWritesTheRecentFileWithoutAsking)
{
    std::string first = File("first.pvz");
    ASSERT_TRUE(App().SaveProtocolFile(first, plat::FALSE, 0));
    std::string path;
    // With an empty path the save takes the recent file and returns its name in path.
    ASSERT_TRUE(App().SaveProtocol(path, plat::FALSE));
    EXPECT_EQ(path, first);
    EXPECT_TRUE(Answerer().Shown().empty());

    App().NewProtocol();
    const std::string second = File("second.pvz");
    Answerer().AnswerFile(second);
    // Still holds the first file's name from the save above; cleared so that the dialog has to
    // supply the new one.
    path.clear();
    ASSERT_TRUE(App().SaveProtocol(path, plat::FALSE));
    EXPECT_EQ(path, second);
    ASSERT_EQ(Answerer().Shown().size(), 1u);
    EXPECT_FALSE(Answerer().Shown()[0].file.open);
    EXPECT_EQ(fs::file_size(first), 9020u);
}

TEST_F(ProtocolLoadSave, FailedSaveShowsTheFileError)
{
    std::string path = File("folder.pvz");
    fs::create_directories(path);  // a folder where the file should go
    Answerer().Answer(plat::IDOK);
    EXPECT_FALSE(App().SaveProtocolFile(path, plat::FALSE, 0));
    ASSERT_EQ(Answerer().Texts().size(), 1u);
    // rfind from position 0 tests that the text starts this way; what follows the fixed words is
    // left open.
    EXPECT_EQ(Answerer().Texts()[0].rfind("При работе с файлом произошла следующая ошибка - ", 0), 0u);
    EXPECT_EQ(App().RecentFile(), "");
}

// A save that is killed while it writes leaves the old file whole: the target is only ever
// replaced by a complete file.
TEST_F(ProtocolLoadSave, SaveKilledMidWriteLeavesTheOldFile)
{
    std::string path = File("big.pvz");
    // The old file: a fresh protocol of 9020 bytes.
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    // 100 cells of 200000 characters make the new file longer than 20000000 bytes, so its size
    // alone tells it from the old one, and writing it takes long enough to be interrupted.
    for (int i = 0; i < 100; ++i)
        SetProtocolValue(App().m_protocol, 2, i, std::string(200000, 'z'));
    // Different delays let the kill fall at different points of the save. A child may also finish
    // first, which is why both sizes are accepted below.
    for (int delayMs : {1, 5, 20}) {
        // The child works on its own copy of the application, so its save changes nothing in the
        // parent but the file on disk.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string target = path;
            App().SaveProtocolFile(target, plat::FALSE, 0);
            // Ends the child at once, without running the destructors of the fixture or going on
            // with the parent's tests.
            _exit(0);
        }
        plat::RealSleep(delayMs);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so the file cannot change any more while it is
        // examined.
        waitpid(child, nullptr, 0);
        const auto size = fs::file_size(path);
        EXPECT_TRUE(size == 9020u || size > 20000000u) << "a whole file, old or new: " << size;
        std::string loaded = path;
        EXPECT_TRUE(App().LoadProtocolFile(loaded, plat::FALSE, 0)) << delayMs;
        // The load above has replaced the protocol with the file's, which may be the small one, so
        // the long cells are set again for the next round.
        for (int i = 0; i < 100; ++i)
            SetProtocolValue(App().m_protocol, 2, i, std::string(200000, 'z'));
    }
    EXPECT_TRUE(Answerer().Texts().empty());
}

TEST_F(ProtocolLoadSave, HeaderFrequenciesInHertzBecomeKilohertzOnLoad)
{
    HostSetup().m_dHFreqMax = 630000.0;
    SetProtocolValue(App().m_protocol, 2, 9, "455000");
    SetProtocolValue(App().m_protocol, 2, 8, "455");
    std::string path = File("header.pvz");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    ASSERT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
    // 455000 is taken as hertz and divided by 1000, with three decimals; 455 in the next cell is
    // taken as kilohertz already and keeps its text.
    EXPECT_EQ(App().m_protocol.m_arrays[0].cells[9], "455.000");
    EXPECT_EQ(App().m_protocol.m_arrays[0].cells[8], "455");

    App().NewProtocol();
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    ASSERT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
    // The text of a fresh cell is no number, so the load leaves it as it is.
    EXPECT_EQ(App().m_protocol.m_arrays[0].cells[9], "T10");
}

}  // namespace
