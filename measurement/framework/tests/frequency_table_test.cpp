// The table procedure's list and its file: texts, bounds, duplicates, order, the exact bytes,
// the refusal of a file that is no table, merging on load and saving through a temporary file.
#include "FrequencyList.h"
#include "FrequencyTableFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

namespace measurement {
namespace {

// The first line of a table file has to equal this key exactly; the same words in capitals are
// refused further down.
const std::string kKey = "table for zhf";

// Binary mode keeps each CR LF pair as it is on disk, so the comparisons cover line ends too. A
// file that can't be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The folder's name joins the process id and the running test's name, so tests run in parallel
// don't meet in one folder. It has to be made inside a test body, since current_test_info() is
// null outside a running test. The destructor also clears up after an ASSERT that leaves the test
// early.
struct TempFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path()
        / ("freqtable_" + std::to_string(::getpid()) + "_"
           + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() { std::filesystem::create_directories(path); }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

TEST(FrequencyList, ItemTextAndNumber)
{
    struct Case {
        double hz;
        const char* text;
        int64_t data;
    };
    // The text rounds while the data is cut: 1234.5678 Hz is shown as 1.235 кГц but kept as 1234,
    // and 999.9 is kept as 999. The number is padded to seven characters, so the units line up in
    // the list.
    for (const Case& c : {Case{24000, " 24.000 кГц", 24000}, Case{1234.5678, "  1.235 кГц", 1234},
                          Case{2500000, "  2.500 МГц", 2500000}, Case{999.9, "999.900 Гц", 999}}) {
        CFrequencyList list;
        list.SetBounds(0, 2500000);
        ASSERT_TRUE(list.Add(c.hz)) << c.hz;
        EXPECT_EQ(list.Items()[0].text, c.text);
        EXPECT_EQ(list.Items()[0].data, c.data);
    }
}

// Both bounds belong to the band: 24000 and 630000 go in, 23999 does not. Duplicates are found by
// the shown text and not by the value, so two frequencies that differ by less than the text can
// show count as one. The list stays in ascending order whatever the order of the calls.
TEST(FrequencyList, OutOfBandAndDuplicateTextsAreSkippedAndOrderKept)
{
    CFrequencyList list;
    list.SetBounds(24000, 630000);
    EXPECT_TRUE(list.Add(100000));
    EXPECT_TRUE(list.Add(24000));
    EXPECT_FALSE(list.Add(24000));
    EXPECT_FALSE(list.Add(24000.4));  // the same text " 24.000 кГц"
    EXPECT_FALSE(list.Add(23999));
    EXPECT_FALSE(list.Add(2500000));
    EXPECT_TRUE(list.Add(630000));
    EXPECT_EQ(list.Frequencies(), (std::vector<double>{24000, 100000, 630000}));
    list.Remove(0);
    // An index past the end is ignored; only the first Remove takes an item away.
    list.Remove(7);
    EXPECT_EQ(list.Frequencies(), (std::vector<double>{100000, 630000}));
}

TEST(FrequencyList, EntryUnitsAndTheLabelEditText)
{
    // The second argument is the entry's unit: 0 for Hz, 1 for kHz, 2 for MHz.
    EXPECT_EQ(CFrequencyList::EntryHz(24, 1), 24000.0);
    EXPECT_EQ(CFrequencyList::EntryHz(2.5, 2), 2500000.0);
    EXPECT_EQ(CFrequencyList::EntryHz(1234.5678, 0), 1234.5678);
    CFrequencyList list;
    list.SetBounds(0, 2400000);
    EXPECT_FALSE(list.Add(CFrequencyList::EntryHz(2.5, 2)));  // beyond the pair's band
    ASSERT_TRUE(list.Add(1234.5678));
    // The edit text is made from the stored whole hertz, so the .5678 that was entered is already
    // gone.
    EXPECT_EQ(list.EditText(list.Items()[0]), "1234.000");
}

TEST(FrequencyList, ThousandthsKeepTheFraction)
{
    FrequencyListOptions thousandths;
    thousandths.thousandths = true;
    CFrequencyList list(thousandths);
    list.SetBounds(0, 1e7);
    ASSERT_TRUE(list.Add(1234.5678));
    EXPECT_EQ(list.Items()[0].data, 1234567);
    EXPECT_EQ(list.Frequencies()[0], 1234.567);
}

TEST(FrequencyTableFile, BytesOfTwoItems)
{
    // Each frequency is right-aligned in fifteen characters with three decimals: six blanks before
    // 24000.000, five before 100000.000. The last line ends in CR LF as well, and a list without
    // items still writes the key line.
    EXPECT_EQ(FormatFrequencyTable(kKey, {24000, 100000}),
              "table for zhf\r\n      24000.000\r\n     100000.000\r\n");
    // The key is written in code page 1251.
    EXPECT_EQ(FormatFrequencyTable("таблица", {}), "\xf2\xe0\xe1\xeb\xe8\xf6\xe0\r\n");
}

TEST(FrequencyTableFile, ReadingChecksTheKeyAndSkipsWhatIsNoNumber)
{
    // One bad line doesn't spoil the file: the empty line, the word, nan and 1e400, which is too
    // large for a double, are dropped and reading goes on. The last value counts although no line
    // end follows it.
    const auto read = ParseFrequencyTable("table for zhf\r\n      24000.000\r\n\r\nabc\r\nnan\r\n1e400\r\n 2.5e6", kKey);
    EXPECT_EQ(read.status, FrequencyTableRead::ok);
    EXPECT_EQ(read.values, (std::vector<double>{24000, 2500000}));
    EXPECT_EQ(ParseFrequencyTable("TABLE FOR ZHF\r\n24000\r\n", kKey).status, FrequencyTableRead::notTable);
    EXPECT_EQ(ParseFrequencyTable("", kKey).status, FrequencyTableRead::notTable);
    // The key alone, even without a line end, is simply a table with no values.
    EXPECT_EQ(ParseFrequencyTable("table for zhf", kKey).values.size(), 0u);
}

TEST(FrequencyTableFile, SavedWholeThroughATemporaryFileAndLoadedIntoAList)
{
    TempFolder folder;
    const auto path = folder.path / "t.tbl";
    {
        // The old content is 57 bytes and the new table 49, so writing over it in place without
        // truncation would leave eight old bytes at the end. The inner block closes the stream
        // before the save begins.
        std::ofstream old(path, std::ios::binary);
        old << "an older, longer file that must not leave a tail behind\r\n";
    }
    ASSERT_TRUE(SaveFrequencyTable(path.string(), kKey, {24000, 100000}));
    EXPECT_EQ(ReadBytes(path), "table for zhf\r\n      24000.000\r\n     100000.000\r\n");
    // One entry in the folder means that the temporary file is gone once the save has returned.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);

    CFrequencyList list;
    list.SetBounds(0, 2500000);
    list.Add(50000);
    list.Add(100000);
    // An empty message means success. 100000 is in both the list and the file and stays single,
    // while 24000 from the file is sorted in before the items already there.
    EXPECT_EQ(list.MergeFile(path.string(), kKey), "");
    EXPECT_EQ(list.Frequencies(), (std::vector<double>{24000, 50000, 100000}));

    const auto other = folder.path / "other.tbl";
    // The unnamed stream is closed at the end of this statement, so its bytes are on disk before
    // MergeFile reads them.
    std::ofstream(other, std::ios::binary) << "character achh for zhf\r\n30000\r\n";
    EXPECT_EQ(list.MergeFile(other.string(), kKey), "Это файл (" + other.string() + ") не с табличными данными");
    // Merging a file that does not exist gives no message and changes nothing. The difference
    // shows one level lower, where LoadFrequencyTable reports fileError for the same path.
    EXPECT_EQ(list.MergeFile((folder.path / "none.tbl").string(), kKey), "");
    EXPECT_EQ(list.Frequencies(), (std::vector<double>{24000, 50000, 100000}));

    // The parent folder is missing, so the save has nowhere to write and reports it by returning
    // false.
    EXPECT_FALSE(SaveFrequencyTable((folder.path / "missing" / "t.tbl").string(), kKey, {1}));
    EXPECT_EQ(LoadFrequencyTable((folder.path / "none.tbl").string(), kKey).status, FrequencyTableRead::fileError);
}

// What no table file is, named in the file dialog: refused at once with the table's message, the
// list as it was. A FIFO without a writer would block a plain open, /dev/zero never ends.
TEST(FrequencyTableFile, DevicesFifosFoldersAndHugeFilesAreNoTables)
{
    TempFolder folder;
    const auto fifo = folder.path / "fifo.tbl";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = folder.path / "huge.tbl";
    std::ofstream(huge, std::ios::binary) << "table for zhf\r\n30000\r\n";
    // The file starts with the right key and a valid 30000 and is then stretched to 64 MiB, so a
    // reader that judged it by its first lines would accept it. As 30000 lies within the list's
    // bounds, a partial merge would show up in the check below.
    std::filesystem::resize_file(huge, 64u << 20);
    CFrequencyList list;
    list.SetBounds(0, 2500000);
    list.Add(24000);
    for (const std::string path : {fifo.string(), std::string("/dev/zero"), folder.path.string(), huge.string()}) {
        EXPECT_EQ(list.MergeFile(path, kKey), "Это файл (" + path + ") не с табличными данными");
        EXPECT_EQ(list.Frequencies(), std::vector<double>{24000}) << path;
    }
}

}  // namespace
}  // namespace measurement
