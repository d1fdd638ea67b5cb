// The signal panorama run from the mode tree of a host on the emulator, spectral lines of known
// frequency and level at the selective voltmeter's input: each line at its frequency with its
// level and nothing between, the r.m.s. of the band over both lines, the automatic full scale
// on the range of the wide-band level, the panorama saved and opened again in the viewer; the
// dialog pictured in volts as bars and in dBn on a log frequency axis.
#include "FrameOnEmulator.h"

#include "PanoramaIds.h"
#include "Panorama_SelVstep4.h"
#include "StepIds.h"
#include "MeasurementHelpers.h"
#include "services/PluginLauncher.h"
#include "views/LeftView.h"
#include "platform/clock.h"

#include <QCoreApplication>

#include <cmath>

namespace panorama_host_test {

using namespace zintobar;

constexpr unsigned ID_MODE_PANORAMA = 32819;

struct Swept {
    std::vector<std::pair<double, double>> points;
    std::string ud;
    int range = 0;  // the selective voltmeter's range when the run ended
    double predel = 0.0;
};

Swept PointsOf(CPanorama_SelVstep4& d)
{
    Swept s;
    for (int i = 0; i < d.m_graph.GetCountPoints(); ++i) {
        double x = 0, y = 0;
        d.m_graph.GetAtPoint(i, x, y);
        s.points.emplace_back(x, y);
    }
    double peregruz = 0, indikator = 0;
    d.m_graph.GetMinMaxPredel(s.predel, peregruz, indikator);
    return s;
}

class PanoramaOnEmulator : public FrameOnEmulator {
protected:
    void Wire(std::initializer_list<const char*> lines)
    {
        CWiring wiring;
        for (const char* line : {"gain hf selv-1 0", "gain hf selv-2 0"})
            ASSERT_TRUE(wiring.Parse(line));
        for (const char* line : lines)
            ASSERT_TRUE(wiring.Parse(line)) << line;
        m_emulator.Model().SetWiring(wiring);
    }
    void StartHost()
    {
        StartOnEmulator("COM91", {"--model", "new-hf"});
        StraightCurrentAndLevelCurves(true);
        StraightWideBandCurves(true);
    }
    // The wizard from the tree: the sweep given at the full-scale line and in the unit given,
    // the shortest measuring time; Start, the run served to its end, the r.m.s. of the whole
    // band, then the view and the picture; "Сохранить" to `file`.
    struct Sweep {
        const char *start, *stop, *step;
    };
    void SweepFromTheTree(const Sweep& sweep, int fullScaleLine, int unit, int view, const std::string& file,
                          const std::string& picture, Swept& swept)
    {
        m_answerer.Dialog(IDD_ORDINARY)
            .Select(IDC_UNIT, unit)
            .Call([](plat::CDialog& d) { d.SendCommand(IDC_UNIT, measurement::CBN_CLOSEUP); })
            .Select(IDC_FULL_SCALE, fullScaleLine)
            .Text(measurement::IDC_FREQ_START, sweep.start)
            .Text(measurement::IDC_FREQ_STOP, sweep.stop)
            .Text(measurement::IDC_FREQ_STEP, sweep.step)
            .Select(measurement::IDC_TIME, 4)
            .End(plat::IDOK);
        m_answerer.Dialog(IDD_SCHEME).End(plat::IDOK, "host_dialog_1104.png");
        m_answerer.AnswerFile(file);
        m_answerer.Dialog(IDD_MEASURE)
            .Call([&, view](plat::CDialog& d) {
                auto& dialog = dynamic_cast<CPanorama_SelVstep4&>(d);
                dialog.SendCommand(measurement::IDC_START_STOP);
                const int64_t giveUp = plat::RealMilliseconds() + 60000;
                while (dialog.m_bRunning && plat::RealMilliseconds() < giveUp)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                dialog.SendCommand(IDC_RECALC);
                dialog.CheckDlgButton(view == 0 ? IDC_VIEW_LINE : IDC_VIEW_BARS, 1);
                dialog.SendCommand(view == 0 ? IDC_VIEW_LINE : IDC_VIEW_BARS);
                swept = PointsOf(dialog);
                swept.ud = dialog.GetDlgItemText(IDC_UD).toStdString();
                swept.range = m_app->m_pVirtualPribor->m_SelV.m_nRange;
            })
            .Click(measurement::IDC_SAVE_CHARACTER)
            .End(plat::IDCANCEL, picture);
        m_frame->LeftView()->SendTreeCommand(ID_MODE_PANORAMA);
    }
};

// 0.5 V at 29.22 kHz and 0.2 V at 36.18 kHz, the fourth and the eighth point: the 1.74 kHz band
// around every other point holds neither.
TEST_F(PanoramaOnEmulator, EachLineAtItsFrequencyNothingBetweenAndTheBandsRmsOverBoth)
{
    StartHost();
    Wire({"line 29220 0.5", "line 36180 0.2"});
    Swept swept;
    const std::string file = (m_folder / "lines.spk").string();
    // 24 to 40 kHz by 1.74 kHz: 10 points.
    SweepFromTheTree({"24", "40", "1.74"}, 2, measurement::unitVolt, 1, file, "host_dialog_1105_volts_bars.png", swept);
    ASSERT_EQ(swept.points.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(swept.points[i].first, 24000.0 + 1740.0 * double(i), 1e-6);
        const double expected = i == 3 ? 0.5 : i == 7 ? 0.2 : 0.0;
        EXPECT_NEAR(swept.points[i].second, expected, 1e-9) << i;
    }
    EXPECT_EQ(swept.ud, "0.53852 В");  // √(0.5² + 0.2²)
    EXPECT_EQ(swept.range, 3);
    EXPECT_NEAR(swept.predel, 1.0, 1e-12);

    Swept viewed;
    m_answerer.AnswerFile(file);
    m_answerer.Dialog(IDD_MEASURE)
        .Call([&](plat::CDialog& d) {
            auto& dialog = dynamic_cast<CPanorama_SelVstep4&>(d);
            EXPECT_EQ(dialog.windowTitle().toStdString(), "Просмотр панорамы сигналов");
            EXPECT_FALSE(dialog.GetDlgItem(measurement::IDC_START_STOP)->isEnabled());
            viewed = PointsOf(dialog);
        })
        .End(plat::IDCANCEL, "host_dialog_1105_view.png");
    plat::SendMessage(m_frame->GetSafeHwnd(), plat::WM_COMMAND, CPluginLauncher::ID_VIEW_PANORAMA, 0);
    EXPECT_EQ(viewed.points, swept.points);
}

// The wide-band level of all lines, 2.5 V, sets the full scale to 10 V (range 4): 0.013,
// 0.13 and 1.3 V are passed. In dBn the levels are drawn on a log frequency axis, the empty
// points at the -60 dB floor; from 5 kHz (the lowest start with "Авто") to 1004 kHz by 111 kHz,
// the lines at the fourth and the eighth point.
TEST_F(PanoramaOnEmulator, TheAutomaticFullScaleTakesTheRangeOfTheWideBandLevel)
{
    StartHost();
    Wire({"line 338000 2.0", "line 782000 1.5"});
    Swept swept;
    SweepFromTheTree({"5", "1004", "111"}, 5, measurement::unitDBn, 0, (m_folder / "auto.spk").string(),
                     "host_dialog_1105_dbn_log.png", swept);
    EXPECT_EQ(swept.range, 4);
    EXPECT_NEAR(swept.predel, halvorsk::ConvertVTodB(10.0, 3, 75, 1, 400), 1e-9);
    ASSERT_EQ(swept.points.size(), 10u);
    EXPECT_NEAR(swept.points[3].second, 20 * std::log10(2.0 / 0.7746), 0.01);
    EXPECT_EQ(swept.points[0].second, -60.0);
    EXPECT_EQ(swept.ud, "2.50000 В");
}

}  // namespace panorama_host_test
