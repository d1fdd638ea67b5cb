// The trace file, deleting files by mask and copying file content, each in a folder of its own.
#include "FileHelpers.h"
#include "Trace.h"

#include "platform/ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tessaprim {
namespace {

namespace fs = std::filesystem;

// Runs the test in a fresh current folder.
class InOwnFolder : public ::testing::Test {
protected:
    // The trace is written to a relative name, so the current folder decides where it lands.
    // Process id and test name keep tests that run side by side apart.
    void SetUp() override
    {
        m_previous = fs::current_path();
        m_folder = fs::temp_directory_path() /
                   ("tessaprim-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder of the same name, and its old trace would
        // be appended to.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
    }
    void TearDown() override
    {
        // The process has to leave the folder before it is deleted, or its current folder would no
        // longer exist.
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

    static std::string Content(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& path, const std::string& content)
    {
        // The temporary stream closes at the end of the statement, so the content is on disk when
        // the function returns.
        std::ofstream(path, std::ios::binary) << content;
    }

    fs::path m_previous, m_folder;
};

using Trace = InOwnFolder;

TEST_F(Trace, AppendsTextLinesWithCrLf)
{
    EXPECT_EQ(TRASE("x"), 1);
    EXPECT_EQ(TRASE("x"), 1);
    // Text alone gets no line end, which is why the two x stand together. With a value, a space,
    // the value and CR LF follow, and the leading line feed is written as CR LF too.
    EXPECT_EQ(TRASE("\nA", 5), 1);
    EXPECT_EQ(TRASE("U=", -2.5, 2), 1);
    EXPECT_EQ(TRASE("p", reinterpret_cast<const void*>(0xBEEF)), 1);
    EXPECT_EQ(Content("trase.txt"), "xx\r\nA 5\r\nU= -2.50\r\np BEEF\r\n");
}

TEST_F(Trace, UnopenableFileShowsTheBoxAndStillSucceeds)
{
    // A folder under the trace's name makes opening it for writing fail.
    fs::create_directory("trase.txt");
    // Two answers, one for the error box and one for the debug box below.
    plat::TestAnswerer answerer({plat::IDOK, plat::IDOK});
    EXPECT_EQ(TRASE("lost", 1), 1);
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Error open TRASE.TXT file"});
    DebugAfxMessageBox("debug");
    EXPECT_EQ(answerer.Shown().back().text, "debug");
    EXPECT_EQ(answerer.Shown().back().type, plat::MB_OK);
}

using Files = InOwnFolder;

TEST_F(Files, DeleteFilesByMask)
{
    // Also creates "other", which the files below need.
    fs::create_directories("other/WST1.TMP");  // a folder that matches stays
    for (const char* name : {"a.tmp", "b.tmp", "keep.txt", "other/c.tmp", "other/d.txt"})
        Write(name, "1");
    DeleteFiles("other/*.tmp");
    EXPECT_FALSE(fs::exists("other/c.tmp"));
    EXPECT_TRUE(fs::exists("other/d.txt"));
    EXPECT_TRUE(fs::exists("a.tmp"));
    // The question mark stands for one character, so a.tmp and b.tmp go.
    DeleteFiles("?.tmp");
    EXPECT_FALSE(fs::exists("a.tmp"));
    EXPECT_FALSE(fs::exists("b.tmp"));
    EXPECT_TRUE(fs::exists("keep.txt"));
    DeleteFiles("other/*.*");
    EXPECT_FALSE(fs::exists("other/d.txt"));
    EXPECT_TRUE(fs::is_directory("other/WST1.TMP"));
    DeleteFiles("missing/*");  // a missing folder is no failure
}

TEST_F(Files, TransferFileContent)
{
    std::string source(2500, '\0');
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<char>(i * 7);
    Write("source", source);
    struct Case {
        // A count beyond the end stops at the 2500 bytes there are, and the return value tells how
        // many were copied.
        uint32_t count, copied;
    } cases[] = {{0, 0}, {1024, 1024}, {1500, 1500}, {10000, 2500}};
    for (const Case& c : cases) {
        std::FILE* in = std::fopen("source", "rb");
        std::FILE* out = std::fopen("target", "wb");
        std::fseek(in, 100, SEEK_SET);  // both files start from their beginning whatever
        EXPECT_EQ(AfxTransferFileContent(in, out, c.count), c.copied);
        // Closing flushes the target; reading it earlier could miss the buffered end.
        std::fclose(in);
        std::fclose(out);
        EXPECT_EQ(Content("target"), source.substr(0, c.copied)) << c.count;
    }
}

}  // namespace
}  // namespace tessaprim
