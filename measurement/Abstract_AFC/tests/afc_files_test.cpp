// The frequency response files through the dialog's buttons: three points as a 399-byte .afc
// with its offsets by hand, read back with the value view unticked; "AFZ" in capitals written
// binary; the versionless, version 10 and version 11 forms; the text form's ten decimals, its
// attenuation values read as measured ones, its R1 and colour lines; a .chr without the key
// line; a .dat that empties the graph; a pass too long for the binary form; a save killed
// while it writes.
#include "Abstract_AFCstep4.h"

#include "AFCFileFormat.h"
#include "Abstract_AFCIds.h"
#include "KilledSave.h"
#include "RecordingFrame.h"
#include "RecordsApp.h"
#include "tests/support/TestPicture.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace nimbrocal {
namespace {

using measurement::testhost::BoxTexts;
using measurement::testhost::RecordingFrame;

// Checks saving and loading of response files end to end: points are put straight into a dialog's
// graph, the save or load button is pressed with a prepared file name, and then the bytes on disk
// or the dialog's members are compared. The fixture holds the frame, the answerer and a folder of
// its own, which the dialogs of a test share. Older file forms are made by cutting and patching
// the bytes of a freshly saved file, so those tests depend on the layout that the first test pins
// down.
std::vector<std::pair<double, double>> Kept(graph::CGraphAFC& g)
{
    // The dB output is left out of the pairs, so comparisons see only the frequency and the
    // measured value.
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < g.GetCountColl(); ++i) {
        double x = 0, v = 0, dB = 0;
        g.GetPointFromColl(i, x, v, dB);
        points.emplace_back(x, v);
    }
    return points;
}

std::string Contents(const std::string& path)
{
    // Binary mode keeps line ends and byte counts exact. A file that is missing gives an empty
    // string, so a size check catches it.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Copies the bytes instead of casting the pointer, because the fields are packed: doubles lie at
// offsets such as 92 and 311, which are not multiples of eight. The caller must make sure that
// offset plus the size of T stays within the string.
template <class T>
T At(const std::string& bytes, size_t offset)
{
    T v{};
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

// Overwrites in place without growing the string. The width written follows from the argument's
// type, so 10 replaces four bytes and 2.5 replaces eight; changing a literal's type would damage
// the neighbouring field.
template <class T>
void Put(std::string& bytes, size_t offset, T v)
{
    std::memcpy(bytes.data() + offset, &v, sizeof v);
}

// Members are built in the order they are declared, so the plugin's resources are in place before
// the frame and are released after it.
class AFCFiles : public ::testing::Test {
protected:
    // The settings must be given before the window is created, since it opens from them. 24 to 124
    // kHz by 50 kHz matches the three points that Measure adds. A failed assertion here ends Open
    // alone, not the test that called it.
    void Open(CAbstract_AFCstep4& d, int pair = 2, int unit = measurement::unitDBm)
    {
        measurement::CMeasureSettings s;
        s.m_nPair = pair;
        s.m_nUnit = unit;
        s.m_dFreqStart = 24000.0;
        s.m_dFreqStop = 124000.0;
        s.m_dFreqStep = 50000.0;
        s.m_dLevel = 1.0;
        d.GiveMembers(s, 1, 5);
        ASSERT_TRUE(d.CreateModeless("CAbstract_AFCstep4"));
    }
    // Adds the points directly, without a run: 24, 74 and 124 kHz with 0.1, 0.2 and
    // 0.30000000000000004. The last is what 0.1 * 3 gives in doubles, and it is why the exact
    // comparisons spell it out.
    void Measure(CAbstract_AFCstep4& d)
    {
        for (int i = 0; i < 3; ++i)
            d.AddPointToColl(24000.0 + 50000.0 * i, 0.1 * (i + 1));
    }
    std::string Path(const std::string& name) const { return (m_folder / name).string(); }
    // The file name is prepared first, because the command asks for it while it is being handled.
    void Save(CAbstract_AFCstep4& d, const std::string& path)
    {
        answerer.AnswerFile(path);
        d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    }
    void Load(CAbstract_AFCstep4& d, const std::string& path)
    {
        answerer.AnswerFile(path);
        d.SendCommand(measurement::IDC_LOAD_CHARACTER);
    }
    // A version 12 file of three points as saved by a dialog of pair 2 in dBm.
    std::string SavedThreePoints()
    {
        CAbstract_AFCstep4 d(&frame.m_widget, frame.Host());
        Open(d);
        Measure(d);
        Save(d, Path("three.afc"));
        return Contents(Path("three.afc"));
    }

    plat::ResourceModuleGuard module{"nimbrocal"};
    RecordingFrame frame;
    plat::TestAnswerer answerer{std::vector<int>(8, plat::IDOK)};
    // The process id in the name keeps test processes running side by side out of each other's
    // files. Creating a folder that already exists is not an error.
    std::filesystem::path m_folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("nimbrocal_files_" + std::to_string(getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
};

TEST_F(AFCFiles, ThreePointsMake399BytesAtTheirOffsetsAndLoadBackUnticked)
{
    const std::string bytes = SavedThreePoints();
    // 311 bytes up to the first point, 3 points of 16 bytes, a 36-byte trailer and the 4-byte unit
    // make 399. This is an assertion that stops the test, because the reads below would otherwise
    // run past a shorter string.
    ASSERT_EQ(bytes.size(), 399u);
    EXPECT_EQ(At<int32_t>(bytes, 0), 12);
    EXPECT_EQ(At<int32_t>(bytes, 4), 2);
    EXPECT_EQ(At<int32_t>(bytes, 8), measurement::procedureOrdinary);
    EXPECT_EQ(At<int32_t>(bytes, 12), 5);
    EXPECT_EQ(At<int32_t>(bytes, 20), 1);
    EXPECT_EQ(At<double>(bytes, 24), 24000.0);
    EXPECT_EQ(At<double>(bytes, 32), 124000.0);
    EXPECT_EQ(At<double>(bytes, 56), 1.0);
    EXPECT_EQ(At<double>(bytes, 92), 75.0);
    EXPECT_EQ(At<int32_t>(bytes, 160), 1);
    EXPECT_EQ(At<double>(bytes, 192), -1.0);
    EXPECT_EQ(At<int32_t>(bytes, 268), 1);
    EXPECT_EQ(At<uint8_t>(bytes, 272), 1);
    // The point count is a 16-bit signed number, which sets the limit of 32767 points for the
    // binary form.
    EXPECT_EQ(At<int16_t>(bytes, 309), 3);
    EXPECT_EQ(At<double>(bytes, 311), 24000.0);
    EXPECT_EQ(At<double>(bytes, 319), 0.1);
    EXPECT_EQ(At<double>(bytes, 343), 124000.0);
    EXPECT_EQ(At<double>(bytes, 351), 0.30000000000000004);
    // 347 + 48 is 395, the last four bytes of the file.
    EXPECT_EQ(At<int32_t>(bytes, 347 + 48), measurement::unitDBm);

    CAbstract_AFCstep4 loaded(&frame.m_widget, frame.Host());
    // Pair, unit and view all start out different from the file's, so each check after the load
    // shows a value that really changed.
    Open(loaded, 4, measurement::unitVolt);
    loaded.CheckDlgButton(IDC_ATTENUATION, 1);
    loaded.SendCommand(IDC_ATTENUATION);
    Load(loaded, Path("three.afc"));
    EXPECT_EQ(loaded.m_nPair, 2);
    EXPECT_EQ(loaded.m_nUnit, measurement::unitDBm);
    EXPECT_EQ(loaded.m_bAttenuation, 0);
    EXPECT_EQ(loaded.IsDlgButtonChecked(IDC_ATTENUATION), 0u);
    EXPECT_EQ(loaded.m_graph.GetTypeGraph(), 6);
    EXPECT_FALSE(loaded.m_graph.m_bDbFlag);
    EXPECT_EQ(Kept(loaded.m_graph),
              (std::vector<std::pair<double, double>>{{24000, 0.1}, {74000, 0.2}, {124000, 0.30000000000000004}}));
}

// The older forms: versionless of pair 4 (unit kept), version 10 (limits and colours kept),
// version 11 (set, unit volts); a version above 12 read as 12.
TEST_F(AFCFiles, OlderVersionsAreReadAsTheyWereWritten)
{
    const std::string v12 = SavedThreePoints();
    // 359, the first byte after the three points. A version 10 file ends here.
    const size_t end = 311 + 48;
    // The trailer without the unit that follows it, which is just what version 11 adds to version
    // 10.
    std::string trailer = v12.substr(end, 36);
    Put(trailer, 0, 2.5);   // overload limit
    Put(trailer, 24, 77);   // overload colour
    struct Case {
        const char* name;
        std::string bytes;
        int unit, pair;
        double peregruz;
    };
    std::string v10 = v12.substr(0, end), v11 = v12.substr(0, end) + trailer, v13 = v12;
    Put(v10, 0, 10);
    Put(v11, 0, 11);
    Put(v13, 0, 13);
    // Dropping the first four bytes removes the version, so the pair becomes the first field and
    // the next line patches it at offset 0.
    std::string versionless = v12.substr(4, end - 4);
    Put(versionless, 0, 4);
    const Case cases[] = {
        {"none.afc", versionless, measurement::unitDBn, 4, 1.1},
        {"v10.afc", v10, measurement::unitDBn, 2, 1.1},
        {"v11.afc", v11, measurement::unitVolt, 2, 2.5},
        {"v13.afc", v13, measurement::unitDBm, 2, 1.1},
    };
    for (const Case& c : cases) {
        std::ofstream(Path(c.name), std::ios::binary) << c.bytes;
        CAbstract_AFCstep4 d(&frame.m_widget, frame.Host());
        // Pair 0 and dBn occur in none of the files, so a case that expects dBn shows that the
        // unit was left alone.
        Open(d, 0, measurement::unitDBn);
        // 1.1 is set before loading. Only the version 11 bytes carry the patched 2.5, so that case
        // alone may end with another overload limit.
        d.m_graph.SetMinMaxPredel(-9999.0, 1.1, 0.03);
        Load(d, Path(c.name));
        EXPECT_EQ(d.m_nPair, c.pair) << c.name;
        EXPECT_EQ(d.m_nUnit, c.unit) << c.name;
        EXPECT_EQ(d.m_graph.GetCountColl(), 3) << c.name;
        double predel = 0, peregruz = 0, indikator = 0;
        d.m_graph.GetMinMaxPredel(predel, peregruz, indikator);
        EXPECT_EQ(peregruz, c.peregruz) << c.name;
    }
    EXPECT_TRUE(BoxTexts(answerer).empty());
}

// The extension alone picks the form. An unknown one writes nothing on saving, while on loading it
// clears the three points measured before.
TEST_F(AFCFiles, TheExtensionInCapitalsAndTheOtherExtensions)
{
    CAbstract_AFCstep4 d(&frame.m_widget, frame.Host());
    Open(d);
    Measure(d);
    Save(d, Path("Upper.AFZ"));
    EXPECT_EQ(Contents(Path("Upper.AFZ")).size(), 399u);
    Save(d, Path("other.dat"));
    EXPECT_FALSE(std::filesystem::exists(Path("other.dat")));
    std::ofstream(Path("some.dat")) << "anything";
    Load(d, Path("some.dat"));
    EXPECT_EQ(d.m_graph.GetCountColl(), 0);
    EXPECT_EQ(d.m_graph.GetTypeGraph(), 6);  // the wizard's dBm again, not no type at all

    std::ofstream(Path("foreign.chr"), std::ios::binary) << "not the key\r\n";
    Load(d, Path("foreign.chr"));
    EXPECT_EQ(BoxTexts(answerer),
              (std::vector<std::string>{"Это файл (" + Path("foreign.chr") + ") не с характеристикой"}));
}

// The text form holds the drawn values with ten decimals; saved in the attenuation view, its dB
// values come back as measured values. A line of R1 sets R1; "ColorPeregruz" the colour alone.
TEST_F(AFCFiles, TheTextFormHoldsTheDrawnValues)
{
    CAbstract_AFCstep4 d(&frame.m_widget, frame.Host());
    Open(d, 2, measurement::unitVolt);
    Measure(d);
    d.CheckDlgButton(IDC_ATTENUATION, 1);
    d.SendCommand(IDC_ATTENUATION);
    Save(d, Path("att.txt"));
    const std::string text = plat::FromCp1251(Contents(Path("att.txt")));
    // The first point is 0.1 V at a level of 1 V, and the view shows the level over twice the
    // value: 1.0 / 0.2 is 5, or about 13.98 dB.
    const double dB = 20 * std::log10(1.0 / 0.2);
    EXPECT_NE(text.find("character achh for zhf\r\ntxt\r\n24000.0000000000  :" + plat::Format("%0.10f", dB) + "\r\n"),
              std::string::npos)
        << text;
    // The file records that the view was ticked, yet loading it below leaves the view unticked.
    EXPECT_NE(text.find(" 1Zatuch\r\n"), std::string::npos);

    CAbstract_AFCstep4 loaded(&frame.m_widget, frame.Host());
    Open(loaded, 2, measurement::unitVolt);
    Load(loaded, Path("att.txt"));
    EXPECT_EQ(loaded.m_bAttenuation, 0);
    ASSERT_EQ(loaded.m_graph.GetCountColl(), 3);
    // Ten decimals round by at most 5e-11, well inside the tolerance.
    EXPECT_NEAR(Kept(loaded.m_graph)[0].second, dB, 1e-9);

    std::ofstream(Path("keys.txt"), std::ios::binary)
        << "character achh for zhf\r\ntxt\r\n1000  :0.5\r\n    75.000R1\r\n         255ColorPeregruz\r\n"
           "     2.500Peregruz\r\n 5Nx\r\n     9.000max Y\r\n";
    CAbstract_AFCstep4 keys(&frame.m_widget, frame.Host());
    Open(keys);
    // 600 differs from the file's 75, so the check cannot pass on a value that was there before.
    keys.m_dR1 = 600.0;
    Load(keys, Path("keys.txt"));
    EXPECT_EQ(keys.m_dR1, 75.0);
    double predel = 0, peregruz = 0, indikator = 0;
    keys.m_graph.GetMinMaxPredel(predel, peregruz, indikator);
    EXPECT_EQ(peregruz, 2.5);
    plat::COLORREF color = 0, colorPeregruz = 0, colorIndikator = 0;
    keys.m_graph.GetColorGraph(color, colorPeregruz, colorIndikator);
    EXPECT_EQ(colorPeregruz, 255u);
    // No line of the file sets this colour, so it keeps its blue; a COLORREF has red in the low
    // byte.
    EXPECT_EQ(color, 0xFF0000u);
}

// Above 32767 points the binary form refuses with the archive's message; the text form holds
// them all.
TEST_F(AFCFiles, APassTooLongForTheBinaryFormIsRefusedAndTheTextHoldsIt)
{
    CAbstract_AFCstep4 d(&frame.m_widget, frame.Host());
    Open(d);
    // 32768 is one more than a signed 16-bit count can hold.
    for (int i = 0; i < 32768; ++i)
        d.AddPointToColl(1000.0 + i, 0.5);
    Save(d, Path("long.afc"));
    EXPECT_FALSE(std::filesystem::exists(Path("long.afc")));
    EXPECT_EQ(BoxTexts(answerer).size(), 1u);
    Save(d, Path("long.txt"));
    const std::string text = Contents(Path("long.txt"));
    // Each point's line has one colon between frequency and value, so counting colons counts the
    // points.
    EXPECT_EQ(std::count(text.begin(), text.end(), ':'), 32768);
}

// A save must replace the old file as a whole or not at all, whatever moment the writer dies at.
TEST_F(AFCFiles, ASaveKilledWhileItWritesLeavesTheOldFileWhole)
{
    CAbstract_AFCstep4 d(&frame.m_widget, frame.Host());
    Open(d);
    Measure(d);
    const std::string path = Path("killed.afc");
    Save(d, path);
    const std::string old = Contents(path);
    // Makes the second save long enough to be interrupted; 30003 points still fit the binary
    // form's count.
    for (int i = 0; i < 30000; ++i)
        d.AddPointToColl(200000.0 + i, 1.0);
    // The new file adds 16 bytes for each of the 30000 points, giving 480399. Any size other than
    // this or 399 would be a partly written file.
    for (const auto size : measurement::testhost::SizesAfterKilledSaves(d, answerer, path, old, {0, 1, 3}))
        EXPECT_TRUE(size == 399u || size == 399u + 16u * 30000u) << "a whole file, old or new: " << size;
}

}  // namespace
}  // namespace nimbrocal
