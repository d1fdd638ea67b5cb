// Configuration streams of the analog prefilter from the data folder's tables.
#include "commands/FPAA1.h"
#include "coefficients/InstrumentData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

TEST(FPAA1, PrimaryStream)
{
    FPAA1 fpaa;
    ASSERT_TRUE(fpaa.LoadTables());
    FPAA1::ByteArray out{1, 2, 3};
    fpaa.BuildPrimaryConfig(out);
    ASSERT_EQ(out.size(), 212u);
    EXPECT_EQ(out[0] | out[1] | out[2] | out[3] | out[211], 0);
    EXPECT_EQ(out[4], 0xD5);
}

TEST(FPAA1, ReconfigurationStreamForEachFrequency)
{
    FPAA1 fpaa;
    ASSERT_TRUE(fpaa.LoadTables());
    for (double x : {10.0, 24.0, 30.0, 300.0, 632.0, 700.0}) {
        FPAA1::ByteArray out;
        fpaa.BuildReconfig(x, out);
        ASSERT_EQ(out.size(), 88u) << x;
        EXPECT_EQ(out[0] | out[1] | out[2] | out[3] | out[87], 0) << x;
        EXPECT_EQ(out[4], 0xD5);
        EXPECT_EQ(out[5], 0x01);
        EXPECT_EQ(out[6], 0x04);
        const uint8_t offsets[8] = {0x00, 0x03, 0x14, 0x06, 0x09, 0x17, 0x1B, 0x0E};
        for (int b = 0; b < 16; ++b) {
            const uint8_t* block = &out[7 + 5 * b];
            const uint8_t more = b < 15 ? 0x40 : 0x00;
            EXPECT_EQ(block[0], offsets[b % 8] | 0x80 | more) << x << " block " << b;
            EXPECT_EQ(block[1], b < 8 ? 0x02 : 0x04);
            EXPECT_EQ(block[2], 1);
            EXPECT_GE(block[3], 1);
            EXPECT_EQ(block[4], 0x2A);
        }
    }
}

// 24 kHz, the first step of the tables, worked out from the data file's values (A 27.0962,
// B 21.2576, P 0.4595, R 0.2176, S 4.6051) by the tuning formulas; five bytes a parameter:
// offset (0x80, 0x40 while more follow), block address, count, value, end mark.
TEST(FPAA1, ReconfigurationStreamAtTwentyFourKilohertzByteForByte)
{
    FPAA1 fpaa;
    ASSERT_TRUE(fpaa.LoadTables());
    FPAA1::ByteArray out;
    fpaa.BuildReconfig(24.0, out);
    const FPAA1::ByteArray expected = {
        0x00, 0x00, 0x00, 0x00, 0xD5, 0x01, 0x04,
        0xC0, 0x02, 1, 5, 0x2A,   0xC3, 0x02, 1, 11, 0x2A,  0xD4, 0x02, 1, 18, 0x2A,
        0xC6, 0x02, 1, 56, 0x2A,  0xC9, 0x02, 1, 255, 0x2A, 0xD7, 0x02, 1, 211, 0x2A,
        0xDB, 0x02, 1, 212, 0x2A, 0xCE, 0x02, 1, 92, 0x2A,
        0xC0, 0x04, 1, 2, 0x2A,   0xC3, 0x04, 1, 9, 0x2A,   0xD4, 0x04, 1, 17, 0x2A,
        0xC6, 0x04, 1, 57, 0x2A,  0xC9, 0x04, 1, 255, 0x2A, 0xD7, 0x04, 1, 254, 0x2A,
        0xDB, 0x04, 1, 255, 0x2A, 0x8E, 0x04, 1, 234, 0x2A,
        0x00};
    EXPECT_EQ(out, expected);
}

TEST(FPAA1, StreamsFollowTheFrequency)
{
    FPAA1 fpaa;
    ASSERT_TRUE(fpaa.LoadTables());
    FPAA1::ByteArray low, high;
    fpaa.BuildReconfig(40.0, low);
    fpaa.BuildReconfig(400.0, high);
    EXPECT_NE(low, high);
    FPAA1::ByteArray again;
    fpaa.BuildReconfig(40.0, again);
    EXPECT_EQ(low, again);
}

TEST(FPAA1, NoTablesNoStream)
{
    FPAA1 fpaa;
    EXPECT_FALSE(fpaa.LoadTables("/nonexistent/fpaa1.txt"));
    FPAA1::ByteArray out{1};
    fpaa.BuildReconfig(100.0, out);
    EXPECT_TRUE(out.empty());
    fpaa.BuildPrimaryConfig(out);
    EXPECT_TRUE(out.empty());
}

// The shipped tables with one primary byte replaced: a value no byte holds, or a word no
// number is, makes the tables unusable (no stream) instead of an undefined conversion.
TEST(FPAA1, PrimaryBytesOutOfRangeRefuseTheTables)
{
    std::ifstream shipped(CInstrumentData::DataFolder() + "fpaa1.txt");
    std::stringstream whole;
    whole << shipped.rdbuf();
    const std::string text = whole.str();
    const size_t second = text.find("213 1 ") + 4;  // the chip id after the sync byte
    ASSERT_NE(second, std::string::npos + 4);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("fpaa1-" + std::to_string(::getpid()) + ".txt")).string();
    for (const char* value : {"1", "256", "-1", "12.5", "1e400", "nan", "x"}) {
        std::ofstream(path) << text.substr(0, second) << value << text.substr(second + 1);
        FPAA1 fpaa;
        const bool loaded = fpaa.LoadTables(path);
        EXPECT_EQ(loaded, std::string(value) == "1") << value;
        FPAA1::ByteArray out;
        fpaa.BuildPrimaryConfig(out);
        EXPECT_EQ(out.empty(), !loaded) << value;
    }
    std::filesystem::remove(path);
}

}  // namespace
