// The panorama's files through the dialog's buttons: a .spk of 349 points with its layout
// checked at offsets written out by hand, volts saved from a dBn panorama and dBn drawn from
// volts, a version-less file, the text form's order and its reading back (a .chr too), a
// table file refused, and more points than a binary graph block holds.
#include "PanoramaIds.h"
#include "PanoramaSweep.h"
#include "PanoramaTestHost.h"
#include "Panorama_SelVstep4.h"
#include "RecordingFrame.h"
#include "TextBounds.h"
#include "platform/archive.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zintobar {
namespace {

using measurement::SweepPoint;
using measurement::testhost::RecordingFrame;

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

template <class T>
T At(const std::string& bytes, size_t offset)
{
    T v{};
    std::memcpy(&v, bytes.data() + offset, sizeof(T));
    return v;
}

std::vector<std::pair<double, double>> Points(graph::CGraphWnd& g)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < g.GetCountPoints(); ++i) {
        double x = 0, y = 0;
        g.GetAtPoint(i, x, y);
        points.emplace_back(x, y);
    }
    return points;
}

class PanoramaFiles : public ::testing::Test {
protected:
    void Open(CPanorama_SelVstep4& d, int unit = measurement::unitVolt)
    {
        measurement::CMeasureSettings s = CPanorama_SelV::StartValues(false);
        s.m_dFreqStop = 630.0;
        s.m_nUnit = unit;
        d.GiveMembers(s, 1, 3);
        ASSERT_TRUE(d.CreateModeless("CPanorama_SelVstep4"));
    }
    // Levels as the sweep gives them (volts), at 24 kHz and every 1.74 kHz on.
    void Measure(CPanorama_SelVstep4& d, int count, double volts)
    {
        for (int i = 0; i < count; ++i)
            d.OnStep(measurement::kPointValuesRead, {.Freq = 24000.0 + 1740.0 * i, .Value1 = volts});
    }
    std::string Path(const std::string& name) const { return (std::filesystem::temp_directory_path() / name).string(); }

    plat::ResourceModuleGuard module{"zintobar"};
    RecordingFrame frame;
    plat::TestAnswerer answerer;
};

TEST_F(PanoramaFiles, A349PointFileHasItsFieldsAtTheirOffsets)
{
    CPanorama_SelVstep4 saved(&frame.m_widget, frame.Host());
    Open(saved);
    saved.m_nPair = 2;
    Measure(saved, 349, 0.25);
    const std::string path = Path("panorama.spk");
    answerer.AnswerFile(path);
    saved.SendCommand(measurement::IDC_SAVE_CHARACTER);
    const std::string bytes = Bytes(path);
    ASSERT_EQ(bytes.size(), 226u + 349u * 16u + 36u);  // 5846
    EXPECT_EQ(At<int32_t>(bytes, 0), 51);
    EXPECT_EQ(At<int32_t>(bytes, 4), 2);              // the pair
    EXPECT_EQ(At<int32_t>(bytes, 8), 1);              // ordinary
    EXPECT_EQ(At<int32_t>(bytes, 12), 3);             // the step
    EXPECT_EQ(At<int32_t>(bytes, 20), 1);             // the mode
    EXPECT_EQ(At<double>(bytes, 24), 24.0);           // kHz
    EXPECT_EQ(At<double>(bytes, 32), 630.0);
    EXPECT_EQ(At<double>(bytes, 40), 1.74);
    EXPECT_EQ(At<int32_t>(bytes, 48), 20);            // coarse steps
    EXPECT_EQ(At<int32_t>(bytes, 56), 1);             // band 1.74 kHz
    EXPECT_EQ(At<int32_t>(bytes, 60), 6);             // automatic full scale
    EXPECT_EQ(At<double>(bytes, 64), 0.001);          // pause
    EXPECT_EQ(At<int32_t>(bytes, 132), 1);            // auto phase
    EXPECT_EQ(At<double>(bytes, 164), -1.0);          // extremum frequency
    EXPECT_EQ(At<int32_t>(bytes, 184), 0);            // refine flag
    EXPECT_EQ(At<double>(bytes, 200), 24000.0);       // minimum x, Hz
    EXPECT_EQ(At<int16_t>(bytes, 224), 349);
    EXPECT_EQ(At<double>(bytes, 226), 24000.0);
    EXPECT_EQ(At<double>(bytes, 234), 0.25);
    EXPECT_EQ(At<double>(bytes, 226 + 16 * 348), 24000.0 + 1740.0 * 348);
    const size_t trailer = 226 + 16 * 349;
    EXPECT_EQ(At<double>(bytes, trailer), 1.1);        // Peregruz
    EXPECT_EQ(At<double>(bytes, trailer + 8), 0.03);   // Indikator
    plat::COLORREF color = 0, colorPeregruz = 0, colorIndikator = 0;
    saved.m_graph.GetColorGraph(color, colorPeregruz, colorIndikator);
    EXPECT_EQ(At<int32_t>(bytes, trailer + 24), int32_t(colorPeregruz));
    EXPECT_EQ(At<int32_t>(bytes, trailer + 32), int32_t(color));

    CPanorama_SelVstep4 loaded(&frame.m_widget, frame.Host());
    Open(loaded);
    answerer.AnswerFile(path);
    loaded.SendCommand(measurement::IDC_LOAD_CHARACTER);
    EXPECT_EQ(Points(loaded.m_graph), Points(saved.m_graph));
    EXPECT_EQ(loaded.m_nPair, 2);
    EXPECT_TRUE(loaded.GetDlgItem(IDC_RECALC)->isEnabled());
}

// A dBn panorama keeps volts in its file: 0 dBn is 0.7746 V; read into a dBn dialog again the
// point is at 0 dB.
TEST_F(PanoramaFiles, ADBnPanoramaSavesVoltsAndDrawsThemInDBnAgain)
{
    CPanorama_SelVstep4 saved(&frame.m_widget, frame.Host());
    Open(saved, measurement::unitDBn);
    Measure(saved, 1, 0.7746);
    const std::string path = Path("dbn.spk");
    answerer.AnswerFile(path);
    saved.SendCommand(measurement::IDC_SAVE_CHARACTER);
    EXPECT_NEAR(At<double>(Bytes(path), 234), 0.7746, 1e-4);
    CPanorama_SelVstep4 loaded(&frame.m_widget, frame.Host());
    Open(loaded, measurement::unitDBn);
    answerer.AnswerFile(path);
    loaded.SendCommand(measurement::IDC_LOAD_CHARACTER);
    const auto points = Points(loaded.m_graph);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].second, 0.0, 1e-3);
}

// A first int32 below 10 is the pair of a file without a version number; such a file has no
// trailer, so the limit lines stay as they were.
TEST_F(PanoramaFiles, AFileWithoutAVersionStartsWithThePair)
{
    CPanorama_SelVstep4 saved(&frame.m_widget, frame.Host());
    Open(saved);
    Measure(saved, 2, 0.5);
    const std::string path = Path("old.spk");
    answerer.AnswerFile(path);
    saved.SendCommand(measurement::IDC_SAVE_CHARACTER);
    std::string bytes = Bytes(path).substr(4);
    const int32_t pair = 3;
    std::memcpy(bytes.data(), &pair, 4);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    CPanorama_SelVstep4 loaded(&frame.m_widget, frame.Host());
    Open(loaded);
    loaded.m_graph.SetMinMaxPredel(5.0, 1.2, 0.04);
    answerer.AnswerFile(path);
    loaded.SendCommand(measurement::IDC_LOAD_CHARACTER);
    EXPECT_EQ(loaded.m_nPair, 3);
    EXPECT_EQ(loaded.m_graph.GetCountPoints(), 2);
    double predel = 0, peregruz = 0, indikator = 0;
    loaded.m_graph.GetMinMaxPredel(predel, peregruz, indikator);
    EXPECT_EQ(predel, 5.0);
}

TEST_F(PanoramaFiles, TheTextFormPutsTheKeyLinesBeforeThePointsAndReadsBackAsTxtOrChr)
{
    CPanorama_SelVstep4 saved(&frame.m_widget, frame.Host());
    Open(saved);
    Measure(saved, 2, 0.5);
    const std::string path = Path("panorama.txt");
    answerer.AnswerFile(path);
    saved.SendCommand(measurement::IDC_SAVE_CHARACTER);
    const std::string text = Bytes(path);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "character achh for zhf\r");
    EXPECT_EQ(lines[1], "     1.100Peregruz\r");
    EXPECT_EQ(lines[2], "     0.030Indikator\r");
    EXPECT_EQ(lines[4].substr(12), "ColorPeregruz\r");
    EXPECT_EQ(lines[9], "24000.00000min X\r");
    EXPECT_EQ(lines[13], "24000.0000000000  :0.5000000000\r");
    EXPECT_EQ(lines[14], "25740.0000000000  :0.5000000000\r");
    for (const char* name : {"panorama.txt", "panorama.chr"}) {
        if (Path(name) != path)
            std::filesystem::copy_file(path, Path(name), std::filesystem::copy_options::overwrite_existing);
        CPanorama_SelVstep4 loaded(&frame.m_widget, frame.Host());
        Open(loaded);
        answerer.AnswerFile(Path(name));
        loaded.SendCommand(measurement::IDC_LOAD_CHARACTER);
        EXPECT_EQ(Points(loaded.m_graph), Points(saved.m_graph)) << name;
    }
}

TEST_F(PanoramaFiles, ATableFileIsNoPanoramaAndTooManyPointsAreNoBinaryFile)
{
    CPanorama_SelVstep4 dialog(&frame.m_widget, frame.Host());
    Open(dialog);
    const std::string table = Path("table.txt");
    std::ofstream(table, std::ios::binary | std::ios::trunc) << "table for zhf\r\n   24000.000\r\n";
    answerer.Answer(plat::IDOK, "Это файл (" + table + ") не с характеристикой");
    answerer.AnswerFile(table);
    dialog.SendCommand(measurement::IDC_LOAD_CHARACTER);

    Measure(dialog, 32768, 0.1);  // 0.01 kHz over 327 kHz and more
    const std::string path = Path("huge.spk");
    std::filesystem::remove(path);
    answerer.Answer(plat::IDOK);
    answerer.AnswerFile(path);
    dialog.SendCommand(measurement::IDC_SAVE_CHARACTER);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(answerer.Texts().back(), "При работе с файлом произошла следующая ошибка - Файл поврежден");
}


// The load starts from the range 0 to 1, so that every minimum lies above it.
TEST_F(PanoramaFiles, ATextFilesFrequencyRangeComesBackAsItsLinesGiveIt)
{
    CPanorama_SelVstep4 d(&frame.m_widget, frame.Host());
    Open(d);
    measurement::testhost::ExpectTextRangesLoadExactly(
        d, answerer, {.range = [&] { return std::make_pair(d.m_graph.GetMinX(), d.m_graph.GetMaxX()); }});
}

}  // namespace
}  // namespace zintobar
