// The attenuation characteristic's files through the receiver's buttons: a .zkn of version 11
// written with its fields where the format puts them and read back; a first int below 10 read
// as the role; a version-10 file without its trailer and a version-12 file read up to its
// points; the text form; a save killed mid-write leaving the old file whole.
#include "KanalZatuchstep4.h"

#include "KanalZatuchIds.h"
#include "KilledSave.h"
#include "RecordingFrame.h"
#include "TextBounds.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ferrostek {
namespace zatuch_files_test {

// Copies the bytes out instead of casting the pointer, because fields after the single byte at 272
// lie at odd offsets such as 309 and 311. The offset is not checked against the length, so a
// caller has to assert the size first.
template <class T>
T At(const std::string& bytes, size_t offset)
{
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}
// The width written is that of T, so a call names the type wherever a plain literal would give
// another one: a stray int in place of an int16_t would shift every later field by two bytes.
template <class T>
void Put(std::string& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

std::string Contents(const std::string& path)
{
    // Binary mode keeps the \r\n pairs and the byte offsets as they are on disk. A file that can't
    // be opened gives an empty string, which the size and text checks then report.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Walks the indices until GetAtPoint refuses one, so the result keeps the graph's own order and
// any duplicates.
std::vector<std::pair<double, double>> Points(CGraphZatuch& g)
{
    std::vector<std::pair<double, double>> points;
    double x = 0.0, y = 0.0;
    for (int i = 0; g.GetAtPoint(i, x, y); ++i)
        points.emplace_back(x, y);
    return points;
}

// A file by hand: the version (none for 0), the role and the level, then the block's other
// fields at their start values, the points and, when asked, the trailer and a tail.
std::string ByHand(int version, int role, double level, const std::vector<std::pair<double, double>>& points,
                   bool trailer, const std::string& tail = {})
{
    std::string b;
    // The offsets named below count these four bytes; without a version each field lies four bytes
    // earlier.
    if (version)
        Put<int32_t>(b, version);
    for (int32_t v : {role, 1, 4, 0, 1})
        Put(b, v);
    for (double v : {24000.0, 24500.0, 100.0})
        Put(b, v);
    for (int32_t v : {20, 0})
        Put(b, v);
    // The level falls at offset 56, the place where the version 11 test looks for it in a saved
    // file.
    for (double v : {level, 0.005, 0.2})
        Put(b, v);
    // The third of these is the int at offset 88, which the viewer shows as m_nProcedure.
    for (int32_t v : {3, 0, 1})
        Put(b, v);
    for (double v : {75.0, 400.0})
        Put(b, v);
    Put<int32_t>(b, 0), Put<int32_t>(b, 0), Put(b, 0.0), Put<int32_t>(b, 0);
    for (int k = 0; k < 4; ++k)
        Put(b, 0.0);
    Put<int32_t>(b, 1), Put<int32_t>(b, 0);
    for (double v : {0.0, 0.0, 0.0, -1.0})
        Put(b, v);
    Put<int32_t>(b, 0), Put(b, 0.0), Put<int32_t>(b, 0), Put<int32_t>(b, 3);
    for (int k = 0; k < 5; ++k)
        Put<int32_t>(b, 0);
    Put(b, 0.0);
    // These six begin at offset 248 and match, value for value, what the version 11 test expects
    // of a real save.
    for (int32_t v : {100, 0, 0, 1, 0, 1})
        Put(b, v);
    Put<uint8_t>(b, 1);
    Put<int16_t>(b, 0), Put<int16_t>(b, 0);
    for (double v : {24500.0, 24000.0, 40.0, 0.0})
        Put(b, v);
    // The count is a signed 16-bit number at offset 309, so a file made here can hold at most
    // 32767 points; the pairs follow from 311, 16 bytes each.
    Put<int16_t>(b, int16_t(points.size()));
    for (const auto& [x, y] : points)
        Put(b, x), Put(b, y);
    // Three doubles and three ints make 36 bytes, which brings a file without points from 311 to
    // 347 bytes, the base of the size checks below.
    if (trailer) {
        for (double v : {1.1, 0.03, -20.0})
            Put(b, v);
        for (int32_t v : {0x0000FF, 0x00FF00, 0xFF0000})
            Put(b, v);
    }
    return b + tail;
}

class ZatuchFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Role 1, the receiver, and a level of -5, unlike the 3.0 that the hand-made files carry.
        settings.m_nPair = 1;
        settings.m_dFreqStart = 24000.0;
        settings.m_dFreqStop = 24500.0;
        settings.m_dFreqStep = 100.0;
        settings.m_dLevel = -5.0;
    }
    // A viewer, as the host opens it, on the file.
    std::unique_ptr<CKanalZatuchstep4> View(const std::string& path)
    {
        // The view flag and the file answer are both in place before CreateModeless, since the
        // viewer loads its file while it opens and no command follows. The check is an EXPECT
        // because a fatal ASSERT can't be used in a function that returns a value.
        auto viewer = std::make_unique<CKanalZatuchstep4>(nullptr, frame.Host());
        viewer->m_bViewOnly = 1;
        answerer.AnswerFile(path);
        EXPECT_TRUE(viewer->CreateModeless("CKanalZatuchstep4"));
        return viewer;
    }
    std::string Path(const std::string& name) const { return (std::filesystem::temp_directory_path() / name).string(); }
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // a viewer opens the path.
    void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

    // Each value is exact in binary and has at most three decimals, so the points can be compared
    // with == even after a trip through the text form.
    const std::vector<std::pair<double, double>> kPoints = {{24000.0, 20.5}, {24100.0, 21.25}, {24200.0, 30.0}};
    // Members are destroyed in reverse order, so the module guard outlasts the frame and the
    // answerer, and the dialogs, being locals of a test, are gone before any of them.
    plat::ResourceModuleGuard module{"ferrostek"};
    measurement::testhost::RecordingFrame frame;
    plat::TestAnswerer answerer;
    measurement::CMeasureSettings settings;
};

TEST_F(ZatuchFiles, AVersion11FileHasItsFieldsInPlaceAndComesBackInTheViewer)
{
    CKanalZatuchstep4 d(nullptr, frame.Host());
    d.GiveMembers(settings, 1, 4);
    ASSERT_TRUE(d.CreateModeless("CKanalZatuchstep4"));
    for (const auto& [x, y] : kPoints)
        d.AddPointToColl(x, y, 0);
    const std::string path = Path("zatuch.zkn");
    answerer.AnswerFile(path);
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    const std::string bytes = Contents(path);
    // Three points give 347 + 48 = 395 bytes. This one is fatal because the reads below would run
    // past the end of a shorter file.
    ASSERT_EQ(bytes.size(), 347u + 16u * kPoints.size());
    EXPECT_EQ(At<int32_t>(bytes, 0), 11);
    EXPECT_EQ(At<int32_t>(bytes, 4), 1) << "the role";
    EXPECT_EQ(At<double>(bytes, 56), -5.0);
    EXPECT_EQ(At<int32_t>(bytes, 88), 1) << "the attenuation view";
    for (auto [offset, value] : {std::pair{248, 100}, {252, 0}, {256, 0}, {260, 1}, {264, 0}, {268, 1}})
        EXPECT_EQ(At<int32_t>(bytes, size_t(offset)), value) << offset;
    EXPECT_EQ(At<int16_t>(bytes, 309), 3);
    // The second point starts 16 bytes into the list, at 327, with its attenuation 8 bytes later,
    // at 335; this shows both the pair's order and its stride.
    EXPECT_EQ(At<double>(bytes, 311 + 16), 24100.0);
    EXPECT_EQ(At<double>(bytes, 311 + 24), 21.25);

    const auto viewer = View(path);
    EXPECT_EQ(Points(viewer->m_graph), kPoints);
    EXPECT_EQ(viewer->m_dLevel, -5.0);
    EXPECT_EQ(viewer->GetDlgItemText(IDC_GEN_LEVEL).toStdString(), "-5.00");
}

TEST_F(ZatuchFiles, OlderAndNewerVersionsAreReadUpToTheirPoints)
{
    struct Case {
        const char* name;
        std::string bytes;
        int role;
    };
    // None of these has a trailer, so a reader that insisted on one would fail. The 40 filler
    // bytes of the version 12 file stand where the trailer would begin and must not disturb the
    // points already read.
    const Case cases[] = {
        {"role5.zkn", ByHand(0, 5, 3.0, kPoints, false), 5},  // no version: the first int is the role
        {"v10.zkn", ByHand(10, 1, 3.0, kPoints, false), 1},
        {"v12.zkn", ByHand(12, 1, 3.0, kPoints, false, std::string(40, '\x7f')), 1},
    };
    for (const Case& c : cases) {
        const std::string path = Path(c.name);
        Write(path, c.bytes);
        const auto viewer = View(path);
        EXPECT_EQ(Points(viewer->m_graph), kPoints) << c.name;
        EXPECT_EQ(viewer->m_nPair, c.role) << c.name;
        EXPECT_EQ(viewer->m_dLevel, 3.0) << c.name;
        EXPECT_EQ(viewer->m_nProcedure, 1) << c.name;
    }
}

TEST_F(ZatuchFiles, TheTextFormCarriesThePointsAndTheKeyLines)
{
    CKanalZatuchstep4 d(nullptr, frame.Host());
    d.GiveMembers(settings, 1, 4);
    ASSERT_TRUE(d.CreateModeless("CKanalZatuchstep4"));
    for (const auto& [x, y] : kPoints)
        d.AddPointToColl(x, y, 0);
    const std::string path = Path("zatuch.txt");
    answerer.AnswerFile(path);
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    const std::string text = Contents(path);
    // Searching backwards from position 0 can match only at the very start, so this is a test of
    // the prefix. The later searches include the padding, so they fix the column widths and the
    // three decimals too.
    EXPECT_EQ(text.rfind("character achh for zhf\r\ntxt\r\n", 0), 0u) << text;
    EXPECT_NE(text.find(" 24100.000  :    21.250\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 1Zatuch\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    -5.000Ugen\r\n"), std::string::npos) << text;
    const auto viewer = View(path);
    EXPECT_EQ(Points(viewer->m_graph), kPoints);
    EXPECT_EQ(viewer->m_dLevel, -5.0);
}

TEST_F(ZatuchFiles, ASaveKilledWhileItWritesLeavesTheOldFileWhole)
{
    CKanalZatuchstep4 d(nullptr, frame.Host());
    d.GiveMembers(settings, 1, 4);
    ASSERT_TRUE(d.CreateModeless("CKanalZatuchstep4"));
    d.AddPointToColl(24000.0, 1.0, 0);
    const std::string path = Path("killed.zkn");
    answerer.AnswerFile(path);
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    const std::string old = Contents(path);
    // Adds 29999 points to the one already saved, which makes the new file 480347 bytes against
    // the old 363. A partly written file would show up as a size other than these two, and 30000
    // still fits the 16-bit count.
    for (int i = 1; i < 30000; ++i)
        d.AddPointToColl(24000.0 + i, 1.0, 0);
    for (const auto size : measurement::testhost::SizesAfterKilledSaves(d, answerer, path, old, {0, 1, 3}))
        EXPECT_TRUE(size == 347u + 16u || size == 347u + 16u * 30000u) << "a whole file, old or new: " << size;
}


TEST_F(ZatuchFiles, ATextFilesFrequencyRangeComesBackAsItsLinesGiveIt)
{
    CKanalZatuchstep4 d(&frame.m_widget, frame.Host());
    d.GiveMembers(settings, 1, 4);
    ASSERT_TRUE(d.CreateModeless("CKanalZatuchstep4"));
    // The before hook moves the graph's range to 630000–640000, far from the sweep's frequencies,
    // so a load that left the range untouched can't pass by chance.
    measurement::testhost::ExpectTextRangesLoadExactly(
        d, answerer,
        {.range = [&] { return std::make_pair(d.m_graph.GetMinX(), d.m_graph.GetMaxX()); },
         .before = [&] { d.m_graph.SetMinMaxX(630000.0, 640000.0); }});
}


// The reader adds every point line: two at one frequency are both kept.
TEST_F(ZatuchFiles, ATextFileWithTwoPointsAtOneFrequencyKeepsBoth)
{
    const std::string path = Path("twice.txt");
    Write(path, "character achh for zhf\r\ntxt\r\n 24000.000  :    20.000\r\n 24000.000  :    21.000\r\n"
                " 24100.000  :    22.000\r\n");
    const auto viewer = View(path);
    // Merging by frequency would leave two points here; the expected list also holds the equal
    // frequencies in the order of their lines.
    EXPECT_EQ(Points(viewer->m_graph),
              (std::vector<std::pair<double, double>>{{24000.0, 20.0}, {24000.0, 21.0}, {24100.0, 22.0}}));
}

}  // namespace zatuch_files_test
}  // namespace ferrostek
