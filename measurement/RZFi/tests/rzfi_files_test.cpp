// The measurement dialogs' characteristic files through their buttons: a .grz and a .txt saved
// and loaded back, a cut .grz refused with the file-error message and the graphs kept, a text
// file that is no characteristic named in its message, an extension of neither form; the
// older dialog's .afc of the R graph alone, its four graphs and an infinite point left out.
#include "RZFistep4.h"
#include "RZFistep4_old.h"

#include "RZFiIds.h"
#include "RZFiTestHost.h"
#include "TextBounds.h"
#include "tests/support/TestPicture.h"
#include "platform/files.h"
#include "platform/resources.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace olvendra {
namespace {

using measurement::SweepPoint;

// Copies the graph's points as pairs of frequency and value and drops the dB figure, so comparing
// two results demands exactly equal doubles in the same order.
std::vector<std::pair<double, double>> Kept(graph::CGraphAFC& g)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < g.GetCountColl(); ++i) {
        double x = 0, v = 0, dB = 0;
        g.GetPointFromColl(i, x, v, dB);
        points.emplace_back(x, v);
    }
    return points;
}

class RZFiFiles : public ::testing::Test {
protected:
    // The settings are given before the window is created. An ASSERT that fails here leaves only
    // this helper, and the calling test goes on.
    void Open(CRZFistep4& d)
    {
        measurement::CMeasureSettings s;
        s.m_dFreqStart = 24000.0;
        s.m_dFreqStop = 34000.0;
        s.m_dLevel = 10.0;
        d.GiveMembers(s, 1, 3);
        ASSERT_TRUE(d.CreateModeless("CRZFistep4"));
    }
    // Three points: R 150, 151, 149 Ω; |Z| 150 Ω.
    void Measure(CRZFistep4& d)
    {
        for (int i = 0; i < 3; ++i) {
            // The comparisons count as 0 or 1, which gives 150, 150 + 1 and 150 - 1 at 24, 29 and
            // 34 kHz. Unequal values let a mixed-up order show.
            const double r = 150.0 + (i == 1) - (i == 2);
            d.AddPointToColl(24000.0 + 5000.0 * i, r, 0);
            d.AddPointToColl(24000.0 + 5000.0 * i, 150.0, 1);
        }
    }
    std::string Path(const std::string& name) const { return (std::filesystem::temp_directory_path() / name).string(); }

    // Declared first, so the module is in place before the frame and the answerer are built and is
    // released after them.
    plat::ResourceModuleGuard module{"olvendra"};  // as the host runs the plug-in
    RecordingFrame frame;
    plat::TestAnswerer answerer;
};

TEST_F(RZFiFiles, ABinaryFileGivesBackBothGraphsTheSettingsAndThe3dBFlag)
{
    CRZFistep4 saved(&frame.m_widget, frame.Host());
    Open(saved);
    Measure(saved);
    saved.m_dR1 = 80.0;
    // Copies the members to the controls, so that field and member agree on 80 when the file is
    // saved.
    saved.UpdateData(plat::FALSE);
    saved.m_b3dBFromMax = 0;
    saved.m_graphR.SetMinMaxPredel(-1.0, 1.2, 0.05);
    answerer.AnswerFile(Path("both.grz"));
    saved.SendCommand(measurement::IDC_SAVE_CHARACTER);
    // Six points, three from each graph, take 16 bytes each after a fixed part of 421, 517 in all.
    EXPECT_EQ(std::filesystem::file_size(Path("both.grz")), 421u + 6 * 16);

    CRZFistep4 loaded(nullptr, frame.Host());
    // Must be set before Open, and the file answer below queued before it too, because the viewer
    // asks for its file while it is being opened.
    loaded.m_bViewOnly = 1;
    answerer.AnswerFile(Path("both.grz"));
    Open(loaded);  // the viewer opens the file at once
    EXPECT_EQ(Kept(loaded.m_graphR), Kept(saved.m_graphR));
    EXPECT_EQ(Kept(loaded.m_graphZ), Kept(saved.m_graphZ));
    EXPECT_EQ(loaded.m_dR1, 80.0);
    EXPECT_EQ(loaded.m_dLevel, 10.0);
    EXPECT_EQ(loaded.m_b3dBFromMax, 0);
    double predel = 0, peregruz = 0, indikator = 0;
    loaded.m_graphR.GetMinMaxPredel(predel, peregruz, indikator);
    EXPECT_EQ(peregruz, 1.2);
    EXPECT_EQ(loaded.windowTitle().toStdString(), "Просмотр характеристики");
}

TEST_F(RZFiFiles, ACutFileIsRefusedWithTheFileErrorAndTheGraphsStay)
{
    CRZFistep4 d(&frame.m_widget, frame.Host());
    Open(d);
    Measure(d);
    answerer.AnswerFile(Path("cut.grz"));
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    // 300 bytes end inside the fixed part of 421, so the load fails before it could reach any
    // point.
    std::filesystem::resize_file(Path("cut.grz"), 300);
    const auto before = Kept(d.m_graphR);
    // Changed after the save, so the member differs from the file's value: a load that took over
    // settings before failing would bring the old one back.
    d.m_dR1 = 90.0;
    answerer.AnswerFile(Path("cut.grz"));
    // Queued before the command, since the message box comes up while SendCommand is still
    // running.
    answerer.Answer(plat::IDOK, "При работе с файлом произошла следующая ошибка");
    d.SendCommand(measurement::IDC_LOAD_CHARACTER);
    EXPECT_EQ(Kept(d.m_graphR), before);
    EXPECT_EQ(d.m_dR1, 90.0);
}

TEST_F(RZFiFiles, ATextFileKeepsTheFirstGraphAndATableIsNoCharacteristic)
{
    CRZFistep4 d(&frame.m_widget, frame.Host());
    Open(d);
    Measure(d);
    d.m_dR2 = 300.0;
    answerer.AnswerFile(Path("first.txt"));
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    CRZFistep4 loaded(&frame.m_widget, frame.Host());
    Open(loaded);
    // Gives the |Z| graph a point for the load to remove; without it the count of 0 below would
    // prove nothing.
    loaded.AddPointToColl(1.0, 1.0, 1);
    answerer.AnswerFile(Path("first.txt"));
    loaded.SendCommand(measurement::IDC_LOAD_CHARACTER);
    EXPECT_EQ(Kept(loaded.m_graphR), Kept(d.m_graphR));
    EXPECT_EQ(loaded.m_graphZ.GetCountColl(), 0);
    EXPECT_EQ(loaded.m_dR2, 300.0);

    // Text without the form of a characteristic. The message has to name the full path, and the R
    // graph must keep the three points loaded just before.
    std::ofstream(Path("table.chr"), std::ios::binary) << "table for zhf\r\n   24000.000\r\n";
    answerer.AnswerFile(Path("table.chr"));
    answerer.Answer(plat::IDOK, "Это файл (" + Path("table.chr") + ") не с характеристикой");
    loaded.SendCommand(measurement::IDC_LOAD_CHARACTER);
    EXPECT_EQ(loaded.m_graphR.GetCountColl(), 3);

    answerer.AnswerFile(Path("other.dat"));
    // No answer is queued for a message here: an extension of neither form simply writes no file.
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    EXPECT_FALSE(std::filesystem::exists(Path("other.dat")));

    answerer.AnswerFile(Path("no such folder/first.txt"));  // a failed save says so
    answerer.Answer(plat::IDOK, "При работе с файлом произошла следующая ошибка");
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
}

TEST_F(RZFiFiles, TheOlderDialogSavesTheRGraphAloneAndLeavesInfinitePointsOut)
{
    // Removes a log left by another test, so that its absence further down shows this dialog
    // writes none.
    std::filesystem::remove(CRZFistep4::LogPath());
    CRZFistep4_old d(&frame.m_widget, frame.Host());
    Open(d);
    // Set by hand because OnStep is called without a sweep; when no run is on, the readouts would
    // be emptied and the text "inf" could not be checked.
    d.m_bRunning = 1;
    d.OnStep(measurement::kPointValuesRead, {.Freq = 24000.0, .Value1 = 4.0, .Value2 = 3.0, .Value4 = 0.02});
    // The zero current makes R infinite, so this second point adds nothing to the R and Fi graphs
    // and both stay at one point.
    d.OnStep(measurement::kPointValuesRead, {.Freq = 29000.0, .Value1 = 4.0, .Value2 = 3.0, .Value4 = 0.0});
    d.m_bRunning = 0;
    EXPECT_EQ(d.m_graphR.GetCountColl(), 1);
    EXPECT_EQ(d.m_graphFi.GetCountColl(), 1);
    EXPECT_FALSE(std::filesystem::exists(CRZFistep4::LogPath()));
    EXPECT_EQ(d.GetDlgItemText(IDC_R_READOUT).toStdString(), "inf");  // shown, not drawn
    QCoreApplication::processEvents();  // the graphs redraw once per turn of the loop
    EXPECT_TRUE(zemiltest::SavePicture(d, "dialog_1010.png"));
    answerer.AnswerFile(Path("r.afc"));
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    // The closing 16 is the one R point that was kept, making 363 bytes. Points of the other three
    // graphs would show as extra length.
    EXPECT_EQ(std::filesystem::file_size(Path("r.afc")), 4u + 268 + 1 + 74 + 16);
    answerer.AnswerFile(Path("r.grz"));
    d.SendCommand(measurement::IDC_SAVE_CHARACTER);
    EXPECT_FALSE(std::filesystem::exists(Path("r.grz")));
}


TEST_F(RZFiFiles, ATextFilesFrequencyRangeComesBackAsItsLinesGiveIt)
{
    CRZFistep4 d(&frame.m_widget, frame.Host());
    Open(d);
    measurement::testhost::ExpectTextRangesLoadExactly(
        d, answerer,
        {.range = [&] { return std::make_pair(d.m_graphR.GetMinX(), d.m_graphR.GetMaxX()); },
         .before = [&] { d.m_graphR.SetMinMaxX(630000.0, 640000.0); }});
}

}  // namespace
}  // namespace olvendra
