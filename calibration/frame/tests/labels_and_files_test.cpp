// The frame's plain services: the scaled labels of ranges and values, the log file appends and
// the main class's guard and send.
#include "CalibrationMain.h"
#include "CalibrationTestHost.h"
#include "ConvertedLabel.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

namespace {

struct LabelCase {
    double value;
    const char* format;
    const char* unit;
    const char* label;
};

TEST(ConvertedLabel, ScalesFormatsAndDropsBlanks)
{
    // The value is scaled by thousands and the prefix goes before the unit: 0.3 gives 300 with
    // "м", 1500 gives 1.5 with "к", 0.0005 gives 500 with "мк". The padding of the format is
    // dropped even after a literal sign, and without a prefix two blanks remain before the unit.
    const LabelCase cases[] = {
        {0.3, "%10.0f", "В", "300 мВ"},
        {3.0, "%10.0f", "В", "3  В"},
        {0.1, "%10.0f", "A", "100 мA"},
        {300.0, "%10.0f", "В", "300  В"},
        {0.03, "%10.1f", "Вэфф±1%", "30.0 мВэфф±1%"},
        {0.5, "-%10.1f", "Aэфф±1%", "-500.0 мAэфф±1%"},
        {1500.0, "%10.1f", "Гц", "1.5 кГц"},
        {0.0005, "+%10.1f", "В", "+500.0 мкВ"},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(calibframe::ConvertedLabel(c.value, c.format, c.unit), c.label) << c.value;
    // The number alone, scaled as in the label: 0.03 becomes 30.0.
    EXPECT_DOUBLE_EQ(calibframe::ConvertedValue(0.03), 30.0);
}

class LogFile : public testing::Test {
protected:
    // The folder has a fixed name, so it is emptied before each test as well as after; files left
    // by an interrupted run cannot spoil the counts.
    std::filesystem::path m_folder = std::filesystem::temp_directory_path() / "calibframe_log";
    void SetUp() override
    {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
};

TEST_F(LogFile, CreatesThenAppendsWithoutLineEndsOfItsOwnInWindowsText)
{
    const std::string path = (m_folder / "калибровка.txt").string();
    EXPECT_EQ(calibframe::CCalibrationMain::SaveStrToFileTxt(path, "Предел 1 В\n"), 1);
    EXPECT_EQ(calibframe::CCalibrationMain::SaveStrToFileTxt(path, "a"), 1);
    EXPECT_EQ(calibframe::CCalibrationMain::SaveStrToFileTxt(path, "b"), 1);
    // The one "\n" passed in is stored as "\r\n", and "a" and "b" follow each other directly: an
    // append adds no line end. The bytes are compared in code page 1251.
    EXPECT_EQ(plat::ReadRegularFile(path, 1000), plat::ToCp1251("Предел 1 В\r\nab"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);  // no temporary left
}

TEST_F(LogFile, MissingFolderWritesNothing)
{
    // A result of 0, and the missing folder is not created on the way.
    EXPECT_EQ(calibframe::CCalibrationMain::SaveStrToFileTxt((m_folder / "none" / "x.txt").string(), "x"), 0);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "none"));
}

// A log at its bound takes no more lines and says so once at its end; a FIFO in the log's place
// is no log and does not block.
TEST_F(LogFile, ALogAtItsBoundSaysSoOnceAndAFifoIsNoLog)
{
    const std::string path = (m_folder / "full.txt").string();
    // Ten bytes below the bound of 64 MiB, that is 67108864 − 10 = 67108854.
    const uintmax_t nearlyFull = (64u << 20) - 10;
    std::ofstream(path).close();
    // Extends the empty file with zero bytes, which spares the test from writing 64 MiB.
    std::filesystem::resize_file(path, nearlyFull);
    // Five bytes fit and leave five free, so the eight of the next call are refused and the notice
    // is written instead. The third call finds the log closed and adds no second notice.
    EXPECT_EQ(calibframe::CCalibrationMain::SaveStrToFileTxt(path, "12345"), 1);
    EXPECT_EQ(calibframe::CCalibrationMain::SaveStrToFileTxt(path, "12345678"), 0);
    EXPECT_EQ(calibframe::CCalibrationMain::SaveStrToFileTxt(path, "9"), 0);
    const std::string notice =
        plat::ToCp1251("\r\nЖурнал достиг предельного размера: дальнейшие строки в него не пишутся.\r\n");
    EXPECT_EQ(std::filesystem::file_size(path), nearlyFull + 5 + notice.size());
    std::ifstream log(path, std::ios::binary);
    // Skips the zero bytes, so just the accepted text and the notice are compared.
    log.seekg(std::streamoff(nearlyFull));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(log), {}), "12345" + notice);

    const std::string fifo = (m_folder / "fifo.txt").string();
    // Opening a FIFO for writing normally waits for a reader, and there is none here; the save
    // must come back at once with 0.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(calibframe::CCalibrationMain::SaveStrToFileTxt(fifo, "x"), 0);
}

// Makes the protected send reachable from the test and replaces the wizard with one that counts
// its runs and sends a single message.
class CountingMain : public calibframe::CCalibrationMain {
public:
    int m_nRuns = 0;
    void Send(plat::UINT message, int code, int value) { SendMessageToFrame(message, code, value); }

protected:
    void RunWizard() override
    {
        ++m_nRuns;
        // Sent while Go is running, the one time the main object has a host; this is the message
        // that must arrive.
        SendMessageToFrame(UM_LFMULT, CMD_OFF, CMD_OFF);
    }
};

TEST(CalibrationMain, GoRunsTheWizardOnlyWithAFrameAndSendsNothingAfterwards)
{
    calibtest::TestHost test;
    CountingMain main;
    main.Send(UM_LFMULT, CMD_ON, 1);  // before Go: no host, nothing sent
    // The null third argument is the absent frame. Go returns 0 in this case and after a real run
    // alike, so the run counter is what tells them apart.
    const CPluginHost noFrame(test.app, test.frame, nullptr, 0);
    EXPECT_EQ(main.Go(noFrame), 0);
    EXPECT_EQ(main.m_nRuns, 0);
    EXPECT_EQ(main.Go(test.host), 0);
    EXPECT_EQ(main.m_nRuns, 1);
    // Go has let go of the host by now, so this send is dropped and the count stays at 1.
    main.Send(UM_LFMULT, CMD_ON, 1);
    ASSERT_EQ(test.frame.m_sent.size(), 1u);
    EXPECT_EQ(test.frame.m_sent[0], calibtest::Sent(UM_LFMULT, CMD_OFF, CMD_OFF));
    EXPECT_TRUE(test.answerer.Shown().empty());
}

}  // namespace
