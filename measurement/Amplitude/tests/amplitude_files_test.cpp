// The amplitude characteristic's files through the dialog's buttons: a .ampl of three points
// with its fields where the format puts them, loaded back in the viewer; the text form's point
// and key lines, a key line setting R1, a table refused; a refinement flag from a file keeping
// the graph at the next Start; a save killed mid-write leaving the old file whole.
#include "Amplitudestep4.h"

#include "AmplitudeIds.h"
#include "AmplitudeTestHost.h"
#include "KilledSave.h"
#include "TestPicture.h"
#include "platform/resources.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lumbrecht {
namespace {

// Drives the measurement dialog as a user would, by button commands with scripted answers to the
// file dialogs, and checks both the bytes on disk and the state after a load. The fixture opens a
// dialog over levels 0.5 to 1.5 and feeds it three points without a run. Most tests save such a
// dialog, alter the bytes at a known offset if needed, and load the result into a second dialog,
// so that what is found there came from the file. An answer must be queued before the command or
// creation that opens its box.
std::vector<std::pair<double, double>> Points(CGraphAmpl& g)
{
    std::vector<std::pair<double, double>> points;
    double x = 0.0, y = 0.0;
    for (int i = 0; g.GetAtPoint(i, x, y); ++i)
        points.emplace_back(x, y);
    return points;
}

// Copies the bytes out because fields such as the double at 307 are not aligned. The caller must
// keep offset plus size within the string; the tests check the file's size first or rely on a save
// that gave it.
template <class T>
T At(const std::string& bytes, size_t offset)
{
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// Binary mode keeps \r\n as written, which both the offsets and the line checks need. A file that
// can't be opened gives an empty string.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Members are built in order, so the plug-in's strings are in force before the frame exists;
// dialogs are locals of the tests and go before all of these.
class AmplitudeFiles : public ::testing::Test {
protected:
    // The settings go in before creation, as OnInitDialog reads the level range. A failed ASSERT
    // leaves only this function, not the test that called it.
    void Open(CAmplitudestep4& d)
    {
        measurement::CMeasureSettings s;
        s.m_nPair = 4;
        s.m_dLevelStart = 0.5;
        s.m_dLevelStop = 1.5;
        s.m_dLevelStep = 0.5;
        s.m_dFreq = 1000.0;
        d.GiveMembers(s, 1, 4);
        ASSERT_TRUE(d.CreateModeless("CAmplitudestep4"));
    }
    void Measure(CAmplitudestep4& d)
    {
        for (const auto& [level, reading] : kPoints)
            d.AddPointToColl(level, reading, 0);
    }
    std::string Path(const std::string& name) const { return (std::filesystem::temp_directory_path() / name).string(); }

    // The levels are those of the range in Open. 0.0123 has more digits than the text form's three
    // decimals, which tells the two formats apart.
    const std::vector<std::pair<double, double>> kPoints = {{0.5, 0.25}, {1.0, 0.5}, {1.5, 0.0123}};
    plat::ResourceModuleGuard module{"lumbrecht"};  // as the host runs the plug-in
    RecordingFrame frame;
    plat::TestAnswerer answerer;
};

// The points begin at byte 307, after a 16-bit count at 305, and take two doubles each: 307 + 3 *
// 16 = 355, with the third level at 307 + 32 = 339.
TEST_F(AmplitudeFiles, ThreePointsMake355BytesWithTheFieldsInTheirPlacesAndComeBackInTheViewer)
{
    CAmplitudestep4 saved(&frame.m_widget, frame.Host());
    Open(saved);
    Measure(saved);
    saved.m_b3dBFromMax = 0;
    const std::string path = Path("three.ampl");
    answerer.AnswerFile(path);
    saved.SendCommand(measurement::IDC_SAVE_CHARACTER);
    const std::string bytes = Contents(path);
    ASSERT_EQ(bytes.size(), 355u);
    EXPECT_EQ(At<int32_t>(bytes, 0), 4);         // the pair
    EXPECT_EQ(At<int32_t>(bytes, 8), 4);         // the step
    EXPECT_EQ(At<double>(bytes, 20), 0.5);       // the level start, stop, step
    EXPECT_EQ(At<double>(bytes, 28), 1.5);
    EXPECT_EQ(At<double>(bytes, 36), 0.5);
    EXPECT_EQ(At<double>(bytes, 52), 1000.0);    // the frequency
    EXPECT_EQ(At<int32_t>(bytes, 84), 0);        // volts
    EXPECT_EQ(At<int32_t>(bytes, 212), 3);       // no run took place
    EXPECT_EQ(At<uint8_t>(bytes, 268), 0);
    EXPECT_EQ(At<int16_t>(bytes, 305), 3);
    EXPECT_EQ(At<double>(bytes, 307), 0.5);
    EXPECT_EQ(At<double>(bytes, 315), 0.25);
    EXPECT_EQ(At<double>(bytes, 339), 1.5);

    // With no parent and default settings given, the values expected below can come only from the
    // file. The view flag has to be set before creation.
    CAmplitudestep4 viewer(nullptr, frame.Host());
    viewer.m_bViewOnly = 1;
    answerer.AnswerFile(path);
    viewer.GiveMembers(measurement::CMeasureSettings{}, 0, 0);
    ASSERT_TRUE(viewer.CreateModeless("CAmplitudestep4"));  // the viewer opens the file at once
    EXPECT_EQ(Points(viewer.m_graph), kPoints);
    EXPECT_EQ(viewer.m_nPair, 4);
    EXPECT_EQ(viewer.m_dLevelStop, 1.5);
    EXPECT_EQ(viewer.m_dFreq, 1000.0);
    EXPECT_EQ(viewer.m_nGraphType, 0);
    EXPECT_EQ(viewer.m_b3dBFromMax, 0);
    EXPECT_EQ(viewer.m_graph.GetMinX(), 0.5);
    EXPECT_EQ(viewer.m_graph.GetMaxX(), 1.5);
    EXPECT_EQ(viewer.windowTitle().toStdString(), "Просмотр амплитудной характеристики");
    EXPECT_FALSE(viewer.GetDlgItem(measurement::IDC_START_STOP)->isEnabled());
    // Lets Qt handle the pending events first, so that the picture shows the dialog as it stands.
    QCoreApplication::processEvents();
    EXPECT_TRUE(zemiltest::SavePicture(viewer, "lumbrecht_1005_view.png"));
}

TEST_F(AmplitudeFiles, ADamagedPairOrBandIsRefusedAndTheGraphStays)
{
    CAmplitudestep4 d(&frame.m_widget, frame.Host());
    Open(d);
    Measure(d);
    const std::string path = Path("damaged.ampl");
    answerer.AnswerFile(path);
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    // Each round starts from the good file and spoils one field, pair 8 at offset 0 or band 4 at
    // offset 76, so a refusal can be put down to that field. The old points and pair must survive
    // it.
    for (const auto& [offset, value] : {std::pair<size_t, int32_t>{0, 8}, {76, 4}}) {
        std::string bytes = Contents(path);
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        std::ofstream(Path("bad.ampl"), std::ios::binary) << bytes;
        answerer.AnswerFile(Path("bad.ampl"));
        answerer.Answer(plat::IDOK, "При работе с файлом произошла следующая ошибка");
        d.SendCommand(measurement::IDC_LOAD_CHARACTER);
        EXPECT_EQ(Points(d.m_graph), kPoints) << offset;
        EXPECT_EQ(d.m_nPair, 4) << offset;
    }
}

// A graph type the dialog does not draw in (7) is no damage: the file loads whole, the graph
// keeps the type and labels no axis with it.
TEST_F(AmplitudeFiles, AGraphTypeBeyondVoltsAndDBnLoadsWithItsPoints)
{
    CAmplitudestep4 d(&frame.m_widget, frame.Host());
    Open(d);
    Measure(d);
    const std::string path = Path("type7.ampl");
    answerer.AnswerFile(path);
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    std::string bytes = Contents(path);
    const int32_t seven = 7;
    // Offset 84 holds the graph type; the size and all other fields stay as saved.
    std::memcpy(bytes.data() + 84, &seven, sizeof seven);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    CAmplitudestep4 viewer(nullptr, frame.Host());
    viewer.m_bViewOnly = 1;
    answerer.AnswerFile(path);
    viewer.GiveMembers(measurement::CMeasureSettings{}, 0, 0);
    ASSERT_TRUE(viewer.CreateModeless("CAmplitudestep4"));
    EXPECT_EQ(viewer.m_nGraphType, 7);
    EXPECT_EQ(viewer.m_graph.m_nType, 7);
    EXPECT_EQ(Points(viewer.m_graph), kPoints);
    EXPECT_EQ(viewer.m_nPair, 4);
}

// Ten-character columns with three decimals turn 0.0123 into 0.012, so unlike .ampl the text form
// does not give back the exact reading.
TEST_F(AmplitudeFiles, TheTextFormHasTheLevelReadingLinesAndTheTenKeyLines)
{
    CAmplitudestep4 d(&frame.m_widget, frame.Host());
    Open(d);
    Measure(d);
    const std::string path = Path("three.txt");
    answerer.AnswerFile(path);
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    const std::string text = Contents(path);
    EXPECT_EQ(text.rfind("character achh for zhf\r\ntxt\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("\r\n     1.500  :     0.012\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n 0Zatuch\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  1000.000Ugen\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Peregruz"), std::string::npos);
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    // Two heading lines, three points and ten keys make 15.
    EXPECT_EQ(lines, 2u + 3u + 10u);

    // Bare \n line ends and only three keys must do, though a save writes \r\n and ten. The
    // frequency of 5000 replaces the 1000 that Open gave.
    std::ofstream(Path("r1.txt"), std::ios::binary)
        << "character achh for zhf\ntxt\n     2.000  :     1.000\n 1Zatuch\n   600.000R1\n  5000.000Ugen\n";
    CAmplitudestep4 loaded(&frame.m_widget, frame.Host());
    Open(loaded);
    answerer.AnswerFile(Path("r1.txt"));
    loaded.SendCommand(measurement::IDC_LOAD_CHARACTER);
    EXPECT_EQ(loaded.m_dR1, 600.0);
    EXPECT_EQ(loaded.m_dFreq, 5000.0);
    EXPECT_EQ(loaded.m_nGraphType, 1);
    EXPECT_EQ(loaded.m_graph.m_nType, 1);
    EXPECT_EQ(Points(loaded.m_graph), (std::vector<std::pair<double, double>>{{2.0, 1.0}}));

    // A table is told from a characteristic by its heading. The one point loaded before must
    // remain.
    std::ofstream(Path("table.txt"), std::ios::binary) << "table for zhf\r\n   24000.000\r\n";
    answerer.AnswerFile(Path("table.txt"));
    answerer.Answer(plat::IDOK, "Это файл (" + Path("table.txt") + ") не с характеристикой");
    loaded.SendCommand(measurement::IDC_LOAD_CHARACTER);
    EXPECT_EQ(loaded.m_graph.GetCountColl(), 1);

    // An extension outside the dialog's list writes nothing. A stray other.dat in the temporary
    // directory would fail this check.
    answerer.AnswerFile(Path("other.dat"));
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    EXPECT_FALSE(std::filesystem::exists(Path("other.dat")));
}

TEST_F(AmplitudeFiles, AFileWithTheRefinementFlagKeepsTheGraphAtTheNextStart)
{
    CAmplitudestep4 d(&frame.m_widget, frame.Host());
    Open(d);
    Measure(d);
    d.m_bRefine = 1;  // saved while a refinement ran
    const std::string path = Path("refine.ampl");
    answerer.AnswerFile(path);
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    // Only the file carries the flag from here on; it is the 1 at offset 208.
    d.m_bRefine = 0;
    EXPECT_EQ(At<int32_t>(Contents(path), 208), 1);

    CAmplitudestep4 loaded(&frame.m_widget, frame.Host());
    Open(loaded);
    answerer.AnswerFile(path);
    loaded.SendCommand(measurement::IDC_LOAD_CHARACTER);
    // Set before Start, since the run asks for readings while it goes. Doubling gives 1.0, 2.0 and
    // 3.0 at the three levels; had the flag been lost, the graph would be cleared and hold 3
    // points instead of 6.
    frame.m_readingAtLevel = [](plat::UINT, int, double volts) { return 2.0 * volts; };
    loaded.SendCommand(measurement::IDC_START_STOP);
    measurement::testhost::WaitUntilRunEnds(loaded);
    // The loaded points stay; the run over the file's levels adds its own.
    EXPECT_EQ(Points(loaded.m_graph).size(), 6u);
    // The flag serves one run, so the Start after this one clears the graph again.
    EXPECT_EQ(loaded.m_bRefine, 0);
}

TEST_F(AmplitudeFiles, ASaveKilledWhileItWritesLeavesTheOldFileWhole)
{
    CAmplitudestep4 d(&frame.m_widget, frame.Host());
    Open(d);
    Measure(d);
    const std::string path = Path("killed.ampl");
    answerer.AnswerFile(path);
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    const std::string old = Contents(path);
    // Makes the new file far longer than the old, 355 + 480000 = 480355 bytes, so a half-written
    // one shows by its size. The 30003 points still fit the 16-bit count.
    for (int i = 0; i < 30000; ++i)
        d.AddPointToColl(2.0 + i, 1.0, 0);
    for (const auto size : measurement::testhost::SizesAfterKilledSaves(d, answerer, path, old, {0, 1, 3}))
        EXPECT_TRUE(size == 355u || size == 355u + 16u * 30000u) << "a whole file, old or new: " << size;
}



// The spare fields of a fresh file hold 0; the ones a file gave come back in the next save.
TEST_F(AmplitudeFiles, AFreshFileWritesZeroInTheSpareFieldsAndKeepsTheOnesALoadGave)
{
    CAmplitudestep4 d(&frame.m_widget, frame.Host());
    Open(d);
    Measure(d);
    const std::string path = Path("spares.ampl");
    answerer.AnswerFile(path);
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    std::string bytes = Contents(path);
    ASSERT_EQ(bytes.size(), 355u);
    EXPECT_EQ(At<int32_t>(bytes, 16), 0);
    EXPECT_EQ(At<int32_t>(bytes, 156), 0);
    EXPECT_EQ(At<double>(bytes, 188), 0.0);
    EXPECT_EQ(At<int32_t>(bytes, 256), 0);
    EXPECT_EQ(At<int32_t>(bytes, 264), 0);

    const int32_t seven = 7;
    const double half = 0.5;
    // Values other than 0 are needed here: a dialog that dropped the fields would write zeros and
    // be caught.
    for (size_t offset : {16, 156, 256, 264})
        std::memcpy(bytes.data() + offset, &seven, sizeof seven);
    std::memcpy(bytes.data() + 188, &half, sizeof half);
    std::ofstream(Path("given.ampl"), std::ios::binary) << bytes;
    CAmplitudestep4 loaded(&frame.m_widget, frame.Host());
    Open(loaded);
    answerer.AnswerFile(Path("given.ampl"));
    loaded.SendCommand(measurement::IDC_LOAD_CHARACTER);
    // The second save goes to a third name, so the check can't read the prepared file by mistake.
    answerer.AnswerFile(Path("again.ampl"));
    loaded.SendCommand(measurement::IDC_SAVE_CHARACTER);
    const std::string again = Contents(Path("again.ampl"));
    for (size_t offset : {16, 156, 256, 264})
        EXPECT_EQ(At<int32_t>(again, offset), 7) << offset;
    EXPECT_EQ(At<double>(again, 188), 0.5);
}

}  // namespace
}  // namespace lumbrecht
