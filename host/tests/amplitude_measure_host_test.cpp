// The amplitude characteristic run from the mode tree of a host on the emulator, the HF
// generator feeding an object with a knee (the emulator's level transfer) read by the HF
// voltmeter: each level's reading on the curve within the meter's millivolt, the meter's range
// stepped where the readings cross its full scales, the characteristic saved and opened again
// in the viewer.
#include "FrameOnEmulator.h"

#include "AmplitudeIds.h"
#include "Amplitudestep4.h"
#include "MeasureDialog.h"
#include "services/PluginLauncher.h"
#include "views/LeftView.h"
#include "CommandValue.h"
#include "ZemilMessages.h"
#include "platform/clock.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace amplitude_measure_host_test {

constexpr unsigned ID_MODE_AMPLITUDE = 32905;

// Out of the object: half the input up to 0.4 V, a tenth more above it up to 2 V, level beyond.
double Curve(double in)
{
    return in <= 0.4 ? 0.5 * in : in <= 2.0 ? 0.2 + 0.1 * (in - 0.4) : 0.36;
}

struct Measured {
    std::vector<std::pair<double, double>> points;
    std::vector<int> ranges;  // the voltmeter's range as each point arrived
};

class AmplitudeOnEmulator : public FrameOnEmulator {
protected:
    // The wizard from the tree: pair "ГВЧ/ВЧ вольтметр", 0.125 to 2.125 V by 0.25 V at 100 kHz;
    // Start, the dialog served until the sweep has ended by itself; then "Сохранить" to `file`.
    void MeasureFromTheTree(const std::string& file, Measured& measured)
    {
        m_answerer.Dialog(lumbrecht::IDD_PAIR).Select(lumbrecht::IDC_PAIR, 1).End(plat::IDOK);
        m_answerer.Dialog(lumbrecht::IDD_PARAMETERS)
            .Text(lumbrecht::IDC_LEVEL_START, "0.125")
            .Text(lumbrecht::IDC_LEVEL_STOP, "2.125")
            .Text(lumbrecht::IDC_LEVEL_STEP, "0.25")
            .Text(lumbrecht::IDC_FREQ, "100")
            .End(plat::IDOK);
        m_answerer.Dialog(lumbrecht::IDD_SCHEME).End(plat::IDOK, "host_lumbrecht_1004.png");
        m_answerer.AnswerFile(file);
        m_answerer.Dialog(lumbrecht::IDD_MEASURE)
            .Call([&](plat::CDialog& d) {
                auto& dialog = dynamic_cast<lumbrecht::CAmplitudestep4&>(d);
                dialog.SendCommand(measurement::IDC_START_STOP);
                const int64_t giveUp = plat::RealMilliseconds() + 120000;
                while (dialog.m_bRunning && plat::RealMilliseconds() < giveUp) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                    if (dialog.m_graph.GetCountColl() > int(measured.ranges.size()))
                        measured.ranges.push_back(m_app->m_pVirtualPribor->m_HMult.m_nRangeU);
                }
                double x = 0.0, y = 0.0;
                for (int i = 0; dialog.m_graph.GetAtPoint(i, x, y); ++i)
                    measured.points.emplace_back(x, y);
            })
            .Click(measurement::IDC_SAVE_CHARACTER)
            .End(plat::IDCANCEL, "host_lumbrecht_1005.png");
        m_frame->LeftView()->SendTreeCommand(ID_MODE_AMPLITUDE);
    }
    // The HF generator's output when the host sets `level` at 100 kHz, as the sweep set it.
    double OutputAt(double level)
    {
        const CPluginHost host(*m_app, *m_frame, m_frame, m_frame->GetSafeHwnd());
        plat::SendMessage(m_frame->GetSafeHwnd(), UM_REMOTE_MODE, CMD_ON, 0);
        host.ToFrame().HfGen(CMD_ON);
        host.ToFrame().HfGen(CMD_SET_FREQ_HF, Hertz{100000.0});
        host.ToFrame().HfGen(CMD_SET_LEVEL_HF, Volts{level});
        const double output = m_emulator.Model().SourceLevel(CWiring::hfGen);
        host.ToFrame().HfGen(CMD_OFF, CMD_OFF);
        plat::SendMessage(m_frame->GetSafeHwnd(), UM_REMOTE_MODE, CMD_OFF, 0);
        return output;
    }
};

TEST_F(AmplitudeOnEmulator, ALevelSweepThroughAKneeMeasuredFromTheTreeAndViewed)
{
    StartOnEmulator("COM93", {"--model", "new-hf"});
    StraightMeterCurves();
    CWiring wiring;
    ASSERT_TRUE(wiring.Parse("transfer hf hf-u 0.4 0.2 2 0.36"));
    m_emulator.Model().SetWiring(wiring);

    Measured measured;
    const std::string file = (m_folder / "knee.ampl").string();
    MeasureFromTheTree(file, measured);
    ASSERT_EQ(measured.points.size(), 9u);
    for (size_t i = 0; i < measured.points.size(); ++i) {
        const double level = 0.125 + 0.25 * double(i);
        EXPECT_NEAR(measured.points[i].first, level, 1e-9);
        // The generator's words give the level to a few per cent; the meter reads the curve
        // at the output to its millivolt.
        const double output = OutputAt(level);
        EXPECT_NEAR(output, level, 0.06 * level) << level;
        EXPECT_NEAR(measured.points[i].second, Curve(output), 0.0011) << level;
    }
    // 0.0625 V reads on the 0.1 V range, 0.19 V and above on the 1 V one (0.13 V is its limit).
    ASSERT_EQ(measured.ranges.size(), 9u);
    EXPECT_EQ(measured.ranges.front(), 2);  // the command's range: one above the pair's range 1
    EXPECT_EQ(measured.ranges.back(), 3);
    EXPECT_TRUE(std::is_sorted(measured.ranges.begin(), measured.ranges.end()));

    std::vector<std::pair<double, double>> viewed;
    m_answerer.AnswerFile(file);
    m_answerer.Dialog(lumbrecht::IDD_MEASURE)
        .Call([&](plat::CDialog& d) {
            auto& dialog = dynamic_cast<lumbrecht::CAmplitudestep4&>(d);
            EXPECT_EQ(dialog.windowTitle().toStdString(), "Просмотр амплитудной характеристики");
            double x = 0.0, y = 0.0;
            for (int i = 0; dialog.m_graph.GetAtPoint(i, x, y); ++i)
                viewed.emplace_back(x, y);
        })
        .End(plat::IDCANCEL, "host_lumbrecht_1005_view.png");
    plat::SendMessage(m_frame->GetSafeHwnd(), plat::WM_COMMAND, CPluginLauncher::ID_VIEW_AMPLITUDE, 0);
    EXPECT_EQ(viewed, measured.points);
}

}  // namespace amplitude_measure_host_test
