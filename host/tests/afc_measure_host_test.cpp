// The frequency response run from the mode tree of a host on the emulator, a band-pass on the
// HF generator's path to the HF voltmeter (1 V at 200 kHz, a tenth at 100 and 300 kHz, linear
// between): each point on the response, the maximum and the 3 dB edges where the response has
// them, the dBm and attenuation views, the auto procedure's fine passes around the maximum
// ending at the band's edges, and the response saved and opened again in the viewer.
#include "FrameOnEmulator.h"

#include "Abstract_AFCIds.h"
#include "Abstract_AFCstep4.h"
#include "MeasureDialog.h"
#include "services/PluginLauncher.h"
#include "views/LeftView.h"
#include "platform/clock.h"
#include "tests/support/TestPicture.h"

#include <QCoreApplication>

#include <cmath>

namespace afc_measure_host_test {

using namespace nimbrocal;

constexpr unsigned ID_MODE_AFC = 32796;
constexpr int kPairHfVoltmeter = 2;

double BandPass(double hz)
{
    return 1.0 - 0.9 * std::min(std::fabs(hz - 200000.0), 100000.0) / 100000.0;
}

struct Measured {
    std::vector<std::pair<double, double>> points;  // drawn in volts
    std::vector<int> passes;
    double dBmAt200k = 0.0, attenuationAt200k = 0.0;
    double maximum = 0.0, lowEdge = 0.0, highEdge = 0.0;
};

std::vector<std::pair<double, double>> Drawn(CAbstract_AFCstep4& d)
{
    std::vector<std::pair<double, double>> points;
    double x = 0.0, y = 0.0;
    for (int i = 0; d.m_graph.GetAtPoint(i, x, y); ++i)
        points.emplace_back(x, y);
    return points;
}

double DrawnAt(CAbstract_AFCstep4& d, double hz)
{
    for (const auto& [x, y] : Drawn(d))
        if (x == hz)
            return y;
    return NAN;
}

class AFCOnEmulator : public FrameOnEmulator {
protected:
    void StartHost()
    {
        StartOnEmulator("COM95", {"--model", "new-hf"});
        StraightMeterCurves();
        CWiring wiring;
        ASSERT_TRUE(wiring.Parse("response hf hf-u 100000 0.1 200000 1 300000 0.1"));
        m_emulator.Model().SetWiring(wiring);
    }
    // The wizard from the tree: the HF voltmeter pair, the procedure, 100 to 300 kHz at 1 V on
    // the 1 V scale; Start, served to the run's end, the views and the 3 dB line; "Сохранить".
    void MeasureFromTheTree(bool autoProcedure, const std::string& file, Measured& m)
    {
        m_answerer.Dialog(IDD_PAIR).Select(measurement::IDC_PAIR, kPairHfVoltmeter).End(plat::IDOK,
                                                                                        "host_nimbrocal_1000.png");
        auto& procedure = m_answerer.Dialog(IDD_PROCEDURE);
        if (autoProcedure)
            procedure.Click(measurement::IDC_PROCEDURE_AUTO);
        procedure.End(plat::IDOK);
        const unsigned parameters = autoProcedure ? IDD_AUTO : IDD_ORDINARY;
        auto& sweep = m_answerer.Dialog(parameters)
                          .Text(measurement::IDC_FREQ_START, "100")
                          .Text(measurement::IDC_FREQ_STOP, "300")
                          .Text(measurement::IDC_FREQ_STEP, autoProcedure ? "30" : "20")
                          .Text(measurement::IDC_LEVEL, "1")
                          .Select(measurement::IDC_RANGE, 3)
                          .Select(measurement::IDC_TIME, 4);
        if (autoProcedure)
            sweep.Text(measurement::IDC_COARSE_STEPS, "5");
        sweep.End(plat::IDOK, autoProcedure ? "host_nimbrocal_1008.png" : "host_nimbrocal_1002.png");
        m_answerer.Dialog(IDD_SCHEME).End(plat::IDOK, "host_nimbrocal_1004.png");
        m_answerer.AnswerFile(file);
        m_answerer.Dialog(IDD_MEASURE)
            .Call([&](plat::CDialog& d) { Run(dynamic_cast<CAbstract_AFCstep4&>(d), m); })
            .Click(measurement::IDC_SAVE_CHARACTER)
            .End(plat::IDCANCEL, autoProcedure ? "host_nimbrocal_1005_auto.png" : "host_nimbrocal_1005.png");
        m_frame->LeftView()->SendTreeCommand(ID_MODE_AFC);
    }
    void Run(CAbstract_AFCstep4& dialog, Measured& m)
    {
        dialog.SendCommand(measurement::IDC_START_STOP);
        const int64_t giveUp = plat::RealMilliseconds() + 120000;
        while (dialog.m_bRunning && plat::RealMilliseconds() < giveUp)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m.points = Drawn(dialog);
        dialog.SendCommand(IDC_3DB);
        double p4 = 0.0;
        dialog.m_graph.GetParam(m.maximum, m.lowEdge, m.highEdge, p4);
        dialog.m_graph.SetTypeGraph(6);
        m.dBmAt200k = DrawnAt(dialog, 200000.0);
        dialog.CheckDlgButton(IDC_ATTENUATION, 1);
        dialog.SendCommand(IDC_ATTENUATION);
        m.attenuationAt200k = DrawnAt(dialog, 200000.0);
        zemiltest::SavePicture(dialog.grab(), "host_nimbrocal_1005_attenuation.png");
        dialog.CheckDlgButton(IDC_ATTENUATION, 0);
        dialog.SendCommand(IDC_ATTENUATION);
    }
};

// 100 to 300 kHz by 20 kHz: eleven points on the response, within the generator's and the
// meter's few per cent.
TEST_F(AFCOnEmulator, AnOrdinaryRunDrawsTheBandPassWithItsMaximumAndItsEdges)
{
    StartHost();
    Measured m;
    const std::string file = (m_folder / "bandpass.afc").string();
    MeasureFromTheTree(false, file, m);
    ASSERT_EQ(m.points.size(), 11u);
    for (size_t i = 0; i < m.points.size(); ++i) {
        const double hz = 100000.0 + 20000.0 * double(i);
        EXPECT_EQ(m.points[i].first, hz);
        EXPECT_NEAR(m.points[i].second, BandPass(hz), 0.03 * BandPass(hz) + 0.002) << hz;
    }
    EXPECT_NEAR(m.maximum, 1.0, 0.03);
    // 0.7071 of the maximum lies 32.5 kHz either side of 200 kHz.
    EXPECT_NEAR(m.lowEdge, 167456.0, 1500.0);
    EXPECT_NEAR(m.highEdge, 232544.0, 1500.0);
    EXPECT_NEAR(m.dBmAt200k, 11.249, 0.3);
    EXPECT_NEAR(m.attenuationAt200k, -6.02, 0.3);  // 1 V of the generator, 1 V on the load, R1 = R2

    std::vector<std::pair<double, double>> viewed;
    m_answerer.AnswerFile(file);
    m_answerer.Dialog(IDD_MEASURE)
        .Call([&](plat::CDialog& d) {
            auto& dialog = dynamic_cast<CAbstract_AFCstep4&>(d);
            EXPECT_EQ(dialog.windowTitle().toStdString(), "Просмотр АЧХ");
            EXPECT_FALSE(dialog.GetDlgItem(measurement::IDC_START_STOP)->isEnabled());
            viewed = Drawn(dialog);
        })
        .End(plat::IDCANCEL, "host_nimbrocal_1005_view.png");
    plat::SendMessage(m_frame->GetSafeHwnd(), plat::WM_COMMAND, CPluginLauncher::ID_VIEW_AFC, 0);
    EXPECT_EQ(viewed, m.points);
}

// Five coarse points find the maximum at 200 kHz; the fine passes by 30 kHz run to the stop
// and to the start and end exactly there.
TEST_F(AFCOnEmulator, AnAutoRunRefinesAroundTheMaximumToTheBandsEdges)
{
    StartHost();
    Measured m;
    MeasureFromTheTree(true, (m_folder / "auto.afc").string(), m);
    std::vector<double> xs;
    for (const auto& [x, y] : m.points)
        xs.push_back(x);
    // In ascending order: the coarse points, the right pass up to the stop and the left one down
    // to the start, both from the maximum.
    EXPECT_EQ(xs, (std::vector<double>{100000, 100000, 110000, 140000, 150000, 170000, 200000, 200000, 200000, 230000,
                                       250000, 260000, 290000, 300000, 300000}));
    EXPECT_NEAR(m.maximum, 1.0, 0.03);
}

}  // namespace afc_measure_host_test
