// The characteristic files by hand: the binary layout of an empty two-graph file, a round
// trip, the version-less and version-10 forms, damaged files refused whole, the text lines and
// key lines, and a save killed half-way leaving the old file.
#include "CharacteristicFile.h"
#include "SettingsBlock.h"

#include "platform/archive.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace measurement;

namespace {

// Writes version 11 with trailers for two graphs. The test of older forms changes the first two
// numbers: {10, 11, 2} still writes a version but no trailers.
constexpr CharacteristicFormat kTwoGraphs{11, 11, 2};

// Copies the bytes because offsets such as 273 are not aligned for the types read. There is no
// bounds check, so a test has to assert the size first.
template <class T>
T At(const std::vector<uint8_t>& bytes, size_t offset)
{
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

// The slots lead to this block's own members, which is how ApplySettings fills them, so the block
// must outlive any slots taken from it.
struct Block {
    CMeasureSettings settings;
    CSettingsBlockMembers members;
    SettingSlots Slots() { return SharedSettingsSlots(settings, members); }
};

// The settings are collected at the time of the call, so a test sets the block's members before
// it. The two graphs match the count in kTwoGraphs.
Characteristic Empty(Block& b)
{
    Characteristic c;
    c.settings = CollectSettings(b.Slots());
    c.graphs.resize(2);
    return c;
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(CharacteristicFile, AnEmptyTwoGraphFileHasItsLayout)
{
    Block b;
    b.settings.m_nPair = 0;
    Characteristic c = Empty(b);
    c.graphs[0].predel = -9999.0;
    const std::vector<uint8_t> bytes = WriteCharacteristic(kTwoGraphs, b.Slots(), c);
    // 273 bytes come before the graphs, and each empty graph takes 38 bytes plus a trailer of 36:
    // 273 + 2 * 74 = 421. The assertion stops the test before the unchecked reads below.
    ASSERT_EQ(bytes.size(), 421u);
    EXPECT_EQ(At<int32_t>(bytes, 0), 11);
    EXPECT_EQ(At<int32_t>(bytes, 4), 0);      // the pair
    EXPECT_EQ(At<int32_t>(bytes, 160), 1);
    EXPECT_EQ(At<double>(bytes, 192), -1.0);
    EXPECT_EQ(At<int32_t>(bytes, 216), 3);    // the saved averaging count
    EXPECT_EQ(At<int32_t>(bytes, 260), 1);    // the progress step
    EXPECT_EQ(At<int32_t>(bytes, 268), 1);
    EXPECT_EQ(bytes[272], 1);                 // the 3 dB byte
    EXPECT_EQ(At<int16_t>(bytes, 273 + 36), 0);  // no points in the first block
    // With no points the trailer starts right after the 38 bytes of the block. Each point would
    // push it 16 bytes further, as a point is two doubles.
    EXPECT_EQ(At<double>(bytes, 273 + 38 + 16), -9999.0);  // its trailer's Predel
}

TEST(CharacteristicFile, WhatIsWrittenIsReadBackExactly)
{
    Block b;
    b.settings.m_nPair = 1;
    b.settings.m_dR1 = 75.5;
    b.members.m_dTZero = 0.25;
    Characteristic c = Empty(b);
    c.b3dBFromMax = 0;
    // The values go by member order, so a member added or moved in the graph type shifts them; the
    // checks below pick out 4 as scaleY, 255 as colorPeregruz and -1.0 as predel.
    c.graphs[0] = {3, 4, 34000.0, 24000.0, 200.0, 0.0, {{24000.0, 150.0}, {29000.0, 151.5}}, true, 1.2, 0.04, -1.0,
                   255, 65280, 16711680};
    c.graphs[1].points = {{24000.0, 7.0}};
    // A second block receives the values, so a match with the first must come from the file.
    Block back;
    const Characteristic read = ReadCharacteristic(kTwoGraphs, back.Slots(), WriteCharacteristic(kTwoGraphs, b.Slots(), c));
    ApplySettings(back.Slots(), read.settings);
    EXPECT_EQ(read.version, 11);
    EXPECT_EQ(back.settings.m_nPair, 1);
    EXPECT_EQ(back.settings.m_dR1, 75.5);
    EXPECT_EQ(back.members.m_dTZero, 0.25);
    EXPECT_EQ(read.b3dBFromMax, 0);
    EXPECT_EQ(read.graphs[0].points, c.graphs[0].points);
    EXPECT_EQ(read.graphs[0].scaleY, 4);
    EXPECT_EQ(read.graphs[0].colorPeregruz, 255);
    EXPECT_EQ(read.graphs[0].predel, -1.0);
    EXPECT_EQ(read.graphs[1].points, c.graphs[1].points);
}

// The oldest files start with the pair itself and carry no trailer; version 10 has the
// version but no trailer either.
TEST(CharacteristicFile, OlderFormsAreReadWithoutTrailers)
{
    Block b;
    b.settings.m_nPair = 3;
    Characteristic c = Empty(b);
    c.graphs[0].points = {{1000.0, 5.5}};
    const std::vector<uint8_t> versionLess = WriteCharacteristic({0, 0, 2}, b.Slots(), c);
    // Against the 421 bytes, the version's 4 and two trailers of 36 are absent and one point adds
    // 16, which makes 361.
    ASSERT_EQ(versionLess.size(), 421u - 4 - 2 * 36 + 16);
    Block read;
    // The reader is given the current format, not the one written, and must tell the old form from
    // the bytes: the first number here is the pair 3, not a version.
    const Characteristic old = ReadCharacteristic(kTwoGraphs, read.Slots(), versionLess);
    ApplySettings(read.Slots(), old.settings);
    EXPECT_EQ(old.version, 0);
    EXPECT_EQ(read.settings.m_nPair, 3);
    EXPECT_FALSE(old.graphs[0].hasTrailer);
    EXPECT_EQ(old.graphs[0].points, c.graphs[0].points);

    const Characteristic ten = ReadCharacteristic(kTwoGraphs, read.Slots(), WriteCharacteristic({10, 11, 2}, b.Slots(), c));
    EXPECT_EQ(ten.version, 10);
    EXPECT_FALSE(ten.graphs[1].hasTrailer);
}

TEST(CharacteristicFile, DamagedFilesAreRefusedWhole)
{
    Block b;
    Characteristic c = Empty(b);
    c.graphs[1].points = {{1.0, 2.0}};
    const std::vector<uint8_t> good = WriteCharacteristic(kTwoGraphs, b.Slots(), c);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        plat::ArchiveError::Cause cause;
    };
    // Each copy is damaged in one place only, so the cause reported belongs to that damage.
    std::vector<uint8_t> negative = good, badPair = good, badProcedure = good;
    const int16_t minusOne = -1;
    // Byte 309 holds the 16-bit point count of the first graph, as the layout test shows.
    std::memcpy(&negative[273 + 36], &minusOne, 2);
    const int32_t eleven = 11, four = 4;
    // The pair stands at byte 4 after the version, and the procedure follows at byte 8.
    std::memcpy(&badPair[4], &eleven, 4);
    std::memcpy(&badProcedure[8], &four, 4);
    // The good file has 437 bytes with its one point. Cutting 20 leaves 417, which ends inside the
    // second graph's trailer, after its point has been read whole.
    const Case cases[] = {
        {"cut in the second graph", {good.begin(), good.end() - 20}, plat::ArchiveError::endOfFile},
        {"empty", {}, plat::ArchiveError::endOfFile},
        {"negative count", negative, plat::ArchiveError::badIndex},
        {"pair outside the table", badPair, plat::ArchiveError::badIndex},
        {"procedure outside the table", badProcedure, plat::ArchiveError::badIndex},
    };
    for (const Case& k : cases) {
        Block read;
        // Each case must throw ArchiveError with its own cause; a read that returns normally is
        // recorded as a failure and the loop goes on to the next case.
        try {
            ReadCharacteristic(kTwoGraphs, read.Slots(), k.bytes);
            ADD_FAILURE() << k.what << " was read";
        } catch (const plat::ArchiveError& e) {
            EXPECT_EQ(e.cause(), k.cause) << k.what;
        }
    }
}

TEST(CharacteristicFile, AGraphBeyondTheBlockLimitIsRefusedByTheBinaryFormOnly)
{
    Block b;
    Characteristic c = Empty(b);
    c.graphs[0].points.assign(kMaxBlockPoints + 1, {1.0, 1.0});
    // One point above the limit makes the writer throw, so no oversized binary file is produced;
    // the text form below carries the same points through.
    EXPECT_THROW(WriteCharacteristic(kTwoGraphs, b.Slots(), c), plat::ArchiveError);
    CharacteristicText text;
    text.points = c.graphs[0].points;
    const auto back = ParseCharacteristicText(FormatCharacteristicText("character achh for zhf", "txt", text),
                                              "character achh for zhf");
    // An assertion and not an expectation, since the next line dereferences the result.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->points.size(), kMaxBlockPoints + 1);
}

TEST(CharacteristicText, PointAndKeyLinesAsTheyAreWritten)
{
    CharacteristicText t;
    t.points = {{24000.0, 150.0}};
    t.peregruz = 0.0;
    t.colorPeregruz = 255;
    t.zatuch = 0;
    t.r1 = 75.0;
    const std::string text = FormatCharacteristicText("character achh for zhf", "txt", t);
    // The 54 characters are the key line with 24, the type line with 5 and the point line with 25,
    // line ends included.
    EXPECT_EQ(text.substr(0, 54), "character achh for zhf\r\ntxt\r\n 24000.000  :   150.000\r\n");
    // The leading line end anchors the match, so the ColorPeregruz line cannot pass for the
    // Peregruz one. Numbers are padded to ten characters and the key follows with no space.
    EXPECT_NE(text.find("\r\n     0.000Peregruz\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n         255ColorPeregruz\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n    75.000R1\r\n"), std::string::npos);
}

TEST(CharacteristicText, EachKeyLineSetsOnlyItsWholeKey)
{
    // ColorPeregruz ends with one key and begins like another, so matching a part of it would set
    // the wrong field. In the time-like line the text before the last colon is "12:30:00", whose
    // number reads as 12, giving the point 12 and 7.
    const std::string file = "character achh for zhf\r\ntxt\r\n"
                             " 1000.000  :  5.5\r\n"
                             "12:30:00  :  7\r\n"  // the last colon splits the point
                             "         255ColorPeregruz\r\n"
                             "     1.500Peregruz\r\n"
                             "    25.000min X\r\n";
    const auto t = ParseCharacteristicText(file, "character achh for zhf");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->points, (std::vector<std::pair<double, double>>{{1000.0, 5.5}, {12.0, 7.0}}));
    EXPECT_EQ(t->colorPeregruz, 255);
    EXPECT_EQ(t->color, 0xFF0000);  // untouched by the ColorPeregruz line
    EXPECT_EQ(t->peregruz, 1.5);
    EXPECT_EQ(t->indikator, 0.03);  // its default
    EXPECT_EQ(t->minX, 25.0);
    // Keys the file lacks stay empty here, so a caller can tell a missing bound from a bound of
    // zero.
    EXPECT_FALSE(t->maxX);
    EXPECT_FALSE(t->r1);
}

TEST(CharacteristicText, AFileWithoutTheKeyLineIsNotACharacteristic)
{
    EXPECT_FALSE(ParseCharacteristicText("table for zhf\r\n 100.000\r\n", "character achh for zhf"));
    EXPECT_FALSE(ParseCharacteristicText("", "character achh for zhf"));
    // The key line alone is enough, even with no line end, type line or points.
    EXPECT_TRUE(ParseCharacteristicText("character achh for zhf", "character achh for zhf"));
}

// A process killed after writing half its file and before the rename leaves the old one.
TEST(CharacteristicFile, ASaveKilledMidWayKeepsTheOldFile)
{
    const std::string path = (std::filesystem::temp_directory_path() / "kept.grz").string();
    ASSERT_EQ(SaveCharacteristicBytes(path, "old"), 0);
    const pid_t child = fork();
    // SIGKILL cannot be caught, so no destructor or rename runs in the child, and the child never
    // reaches the parent's checks.
    if (child == 0) {
        plat::TempFileBeside file(path);
        file.Write(std::string(100000, 'x'));
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(LoadCharacteristicBytes(path), "old");
    // A later save has to succeed even after the interrupted one.
    ASSERT_EQ(SaveCharacteristicBytes(path, "new"), 0);
    // This path runs through a regular file as if it were a folder, so the save fails, and the
    // next line checks that the file itself is untouched.
    EXPECT_EQ(SaveCharacteristicBytes(path + "/no/such/folder", "x"), plat::FileError::badPath);
    EXPECT_EQ(LoadCharacteristicBytes(path), "new");
}

}  // namespace
