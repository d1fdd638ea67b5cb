// The R, |Z| measurement run from the mode tree of a host on the emulator, the emulator's HF
// generator driving a load through its output and series resistances: a resistive load and an
// inductive one measured over three points, R and |Z| as the meters' resolution lets the
// formulas give them, the characteristic saved and opened again in the viewer; and the ПВЗ-90
// device's receiver input on the measurement's wiring, its R, |Z|, X and φ as worked by hand.
#include "FrameOnEmulator.h"

#include "MeasureDialog.h"
#include "RZFiComputation.h"
#include "RZFiIds.h"
#include "RZFistep4.h"
#include "StepIds.h"
#include "emulator/DeviceProfile.h"
#include "services/PluginLauncher.h"
#include "views/LeftView.h"
#include "platform/clock.h"

#include <QCoreApplication>

#include <cmath>
#include <complex>
#include <numbers>

namespace rzfi_measure_host_test {

constexpr unsigned ID_MODE_RZFI = 32907;
constexpr double kLevel = 10.0;

struct Load {
    double rg, rs, r, l;
};

// What the meters read of the load at f with the generator's output at `output` (its level
// words give 10 V only to their step), each rounded to the emulator's millivolt (or
// milliampere), and the R and |Z| the dialog computes from that with its 10 V.
olvendra::RZFiValues Expected(const Load& k, double f, double output)
{
    const std::complex<double> z(k.r, 2.0 * std::numbers::pi * f * k.l);
    const double current = output / std::abs(k.rg + k.rs + z);
    const auto mV = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    return olvendra::ComputeRZFi(kLevel, {.Value1 = mV(output - current * std::abs(k.rs + z)),
                                          .Value2 = mV(current * std::abs(z)), .Value4 = mV(current)});
}

struct Measured {
    std::vector<std::pair<double, double>> r, z;
    double output = 0.0;  // the HF generator's level while the sweep ran, V
};

Measured PointsOf(olvendra::CRZFistep4& d)
{
    Measured m;
    for (int i = 0; i < d.m_graphR.GetCountColl(); ++i) {
        double x = 0, r = 0, dB = 0, z = 0;
        d.m_graphR.GetPointFromColl(i, x, r, dB);
        d.m_graphZ.GetPointFromColl(i, x, z, dB);
        m.r.emplace_back(x, r);
        m.z.emplace_back(x, z);
    }
    return m;
}

class RZFiSweepOnEmulator : public FrameOnEmulator {
protected:
    void SetLoad(const Load& k)
    {
        CWiring wiring;
        ASSERT_TRUE(wiring.Parse(plat::Format("load %g %g %g %g 0", k.rg, k.rs, k.r, k.l)));
        m_emulator.Model().SetWiring(wiring);
    }
    // The wizard from the tree to the measurement, from `start` to `stop` kHz by `step` kHz
    // (24 to 34 by 5 unless given) at 10 V; Start, and the dialog served until the sweep has
    // ended by itself; then "Сохранить" to `file`.
    void MeasureFromTheTree(const std::string& file, const std::string& picture, Measured& measured,
                            const char* start = "24", const char* stop = "34", const char* step = "5")
    {
        m_answerer.Dialog(olvendra::IDD_ORDINARY)
            .Text(measurement::IDC_FREQ_START, start)
            .Text(measurement::IDC_FREQ_STOP, stop)
            .Text(measurement::IDC_FREQ_STEP, step)
            .Text(measurement::IDC_LEVEL, "10")
            .End(plat::IDOK);
        m_answerer.Dialog(olvendra::IDD_SCHEME).End(plat::IDOK);
        m_answerer.AnswerFile(file);
        m_answerer.Dialog(olvendra::IDD_MEASURE)
            .Call([&](plat::CDialog& d) {
                auto& dialog = dynamic_cast<olvendra::CRZFistep4&>(d);
                dialog.SendCommand(measurement::IDC_START_STOP);
                const int64_t giveUp = plat::RealMilliseconds() + 60000;
                double output = 0.0;
                while (dialog.m_bRunning && plat::RealMilliseconds() < giveUp) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                    output = std::max(output, m_emulator.Model().SourceLevel(CWiring::hfGen));
                }
                measured = PointsOf(dialog);
                measured.output = output;
            })
            .Click(measurement::IDC_SAVE_CHARACTER)
            .End(plat::IDCANCEL, picture);
        m_frame->LeftView()->SendTreeCommand(ID_MODE_RZFI);
    }
    void ExpectLoad(const Load& k, const Measured& m)
    {
        ASSERT_EQ(m.r.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const double f = 24000.0 + 5000.0 * double(i);
            const olvendra::RZFiValues e = Expected(k, f, m.output);
            EXPECT_EQ(m.r[i].first, f);
            EXPECT_NEAR(m.r[i].second, e.R, 1e-6) << f;
            EXPECT_NEAR(m.z[i].second, e.Z, 1e-6) << f;
        }
    }
};

TEST_F(RZFiSweepOnEmulator, AResistiveAndAnInductiveLoadMeasuredFromTheTreeAndViewed)
{
    StartOnEmulator("COM74", {"--model", "new-hf"});
    StraightMeterCurves();
    StraightCurrentAndLevelCurves(true);

    const Load resistive{75.0, 150.0, 25.0, 0.0};
    SetLoad(resistive);
    Measured first;
    const std::string file = (m_folder / "resistive.grz").string();
    MeasureFromTheTree(file, "host_dialog_1005_resistive.png", first);
    ExpectLoad(resistive, first);
    EXPECT_NEAR(first.output, kLevel, 0.02);
    EXPECT_NEAR(first.r[0].second, 25.0, 0.2);  // 40 mA, 1 V and 3 V at 10 V
    EXPECT_NEAR(first.z[0].second, 25.0, 0.2);

    // 1 mH: ωL = 150.8 Ω at 24 kHz, |Z| = √(25² + 150.8²) = 152.9 Ω and I = 10 V / |250 +
    // j150.8| Ω = 34.25 mA, read to the milliampere: |Z| within 152.9 × 0.5 / 34.25 = 2.2 Ω,
    // R (from the squares of the readings) within 2 Ω of 25 Ω.
    const Load inductive{75.0, 150.0, 25.0, 0.001};
    SetLoad(inductive);
    Measured second;
    MeasureFromTheTree((m_folder / "inductive.grz").string(), "host_dialog_1005_inductive.png", second);
    ExpectLoad(inductive, second);
    EXPECT_NEAR(second.z[0].second, 152.86, 2.3);
    EXPECT_NEAR(second.r[0].second, 25.0, 2.0);

    Measured viewed;
    m_answerer.AnswerFile(file);
    m_answerer.Dialog(olvendra::IDD_MEASURE)
        .Call([&](plat::CDialog& d) {
            auto& dialog = dynamic_cast<olvendra::CRZFistep4&>(d);
            EXPECT_EQ(dialog.windowTitle().toStdString(), "Просмотр характеристики");
            EXPECT_FALSE(dialog.GetDlgItem(measurement::IDC_START_STOP)->isEnabled());
            viewed = PointsOf(dialog);
        })
        .End(plat::IDCANCEL, "host_dialog_1005_view.png");
    plat::SendMessage(m_frame->GetSafeHwnd(), plat::WM_COMMAND, CPluginLauncher::ID_VIEW_RZFI, 0);
    EXPECT_EQ(viewed.r, first.r);
    EXPECT_EQ(viewed.z, first.z);
}

// The receiver input, 62 Ω at −20° at 440 kHz, 75 Ω at 455 kHz and 98 Ω at 35° at 470 kHz, on
// the generator's 150 Ω with the selective voltmeter reading nothing: at 440 kHz 10 V drive
// 10 / |208.26 − j21.21| = 47.77 mA, U2 = 2.962 V, so R = ((100 − 8.773) / (0.002282 × 22500)
// − 1) × 75 = 58.26 Ω, |Z| = 62 Ω, X = √(62² − 58.26²) = 21.21 Ω and φ = 20°; at 455 kHz R =
// |Z| = 75 Ω; at 470 kHz R = 80.28 Ω, |Z| = 98 Ω, X = 56.21 Ω, φ = 35°. The generator's level
// words give 10 V to within 0.2 %, which R takes with its 2 (U / U2)² fold: 1 Ω, and X at 455
// kHz, √(2 × 75 × ΔR), up to 12 Ω.
TEST_F(RZFiSweepOnEmulator, TheDevicesInputOnTheMeasurementsWiringReadsAsItsImpedance)
{
    StartOnEmulator("COM75", {"--model", "new-hf"});
    StraightMeterCurves();
    StraightCurrentAndLevelCurves(true);
    CDeviceProfile pvz90;
    std::string error;
    ASSERT_TRUE(pvz90.ReadFile(CDeviceProfile::InstalledPath("pvz90"), error)) << error;
    m_emulator.Model().SetDevice(pvz90);
    ASSERT_TRUE(m_emulator.Model().SelectSection("Измерение R, |Z|"));

    Measured m;
    MeasureFromTheTree((m_folder / "pvz90.grz").string(), "host_dialog_1005_pvz90.png", m, "440", "470", "15");
    ASSERT_EQ(m.r.size(), 3u);
    const struct {
        double frequency, r, z, x, phi;
    } byHand[] = {{440000, 58.26, 62.0, 21.21, 20.0}, {455000, 75.0, 75.0, 0.0, 0.0}, {470000, 80.28, 98.0, 56.21, 35.0}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& e = byHand[i];
        const double r = m.r[i].second, z = m.z[i].second;
        EXPECT_EQ(m.r[i].first, e.frequency);
        EXPECT_LE(r, z + 0.01 * z) << e.frequency << ": a resistance no impedance gives";
        EXPECT_NEAR(r, e.r, 1.0) << e.frequency;
        EXPECT_NEAR(z, e.z, 0.1) << e.frequency;
        const double x = std::sqrt(std::fabs(z * z - r * r));
        EXPECT_NEAR(x, e.x, e.x ? 1.5 : 12.5) << e.frequency;
        if (e.x) {
            EXPECT_NEAR(std::atan(x / r) * 180.0 / std::numbers::pi, e.phi, 1.0) << e.frequency;
        }
    }
}

}  // namespace rzfi_measure_host_test
