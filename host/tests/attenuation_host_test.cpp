// The channel attenuation from the mode tree of a host on the emulator, both roles one after
// the other in this process on a fast clock: the generator run's frequencies and their moments
// read back from the emulator's command log, then the receiver run hearing a distant generator
// that keeps that schedule through a line of 20 dB. The two are in step when every reading is
// the line's loss: a receiver out of step would hear nothing (the band of 400 Hz holds one
// frequency of the 1 kHz steps).
#include "FrameOnEmulator.h"

#include "KanalZatuchIds.h"
#include "KanalZatuchstep4.h"
#include "KanalZatuchstep4_2.h"
#include "MeasureDialog.h"
#include "StepIds.h"
#include "calibration/frame/tests/FastClock.h"
#include "views/LeftView.h"

#include <QCoreApplication>

#include <cmath>

namespace {

using namespace ferrostek;

constexpr unsigned ID_MODE_ATTENUATION = 32906;

// Serves the GUI until the dialog's run has ended by itself.
template <class Dialog>
void RunToItsEnd(Dialog& dialog)
{
    dialog.SendCommand(measurement::IDC_START_STOP);
    const int64_t giveUp = plat::RealMilliseconds() + 60000;
    while (dialog.m_bRunning && plat::RealMilliseconds() < giveUp)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct Held {
    int64_t at;
    double hz;
};

class AttenuationOnEmulator : public FrameOnEmulator {
protected:
    void Wire(std::initializer_list<std::string> lines)
    {
        CWiring wiring;
        for (const std::string& line : lines)
            ASSERT_TRUE(wiring.Parse(line)) << line;
        m_emulator.Model().SetWiring(wiring);
    }
    // The parameter step of the role: 24 to 29 kHz by 1 kHz at 0 dBn.
    void Parameters(int role)
    {
        m_answerer.Dialog(IDD_ROLE).Select(IDC_ROLE, role).End(plat::IDOK, "host_dialog_zatuch_1000.png");
        auto& step = m_answerer.Dialog(role ? IDD_RECEIVER_PARAMETERS : IDD_GENERATOR_PARAMETERS)
                         .Text(measurement::IDC_FREQ_START, "24")
                         .Text(measurement::IDC_FREQ_STOP, "29")
                         .Text(measurement::IDC_FREQ_STEP, "1")
                         .Text(measurement::IDC_LEVEL, "0");
        if (role)
            step.Select(measurement::IDC_BAND, 2).Select(measurement::IDC_RANGE, 2);  // 400 Hz, 100 mV
        step.End(plat::IDOK, role ? "host_dialog_zatuch_1010.png" : "host_dialog_zatuch_1002.png");
        m_answerer.Dialog(IDD_SCHEME).End(plat::IDOK, role ? "host_dialog_zatuch_1004_receiver.png"
                                                           : "host_dialog_zatuch_1004_generator.png");
    }
    // The HF generator's frequencies from the command log, each with the moment it came.
    std::vector<Held> Schedule()
    {
        std::vector<Held> held;
        for (const CInstrumentModel::Moment& m : m_emulator.Model().LogMoments())
            if (held.empty() ? m.hfFrequency > 0 : std::fabs(m.hfFrequency - held.back().hz) > 0.5)
                held.push_back({m.at, m.hfFrequency});
        return held;
    }
};

TEST_F(AttenuationOnEmulator, TheReceiverInTheCommonRhythmReadsTheLinesLossAtEveryFrequency)
{
    calibtest::FastClock clock(20.0);
    StartOnEmulator("COM94", {"--model", "new-hf"});
    StraightCurrentAndLevelCurves(true);
    Wire({"gain hf selv-1 0", "gain hf selv-2 0", "fine selv-1"});

    // The generator's end.
    Parameters(0);
    m_answerer.Dialog(IDD_GENERATOR)
        .Call([](plat::CDialog& d) { RunToItsEnd(dynamic_cast<CKanalZatuchstep4_2&>(d)); })
        .End(plat::IDCANCEL, "host_dialog_zatuch_1011.png");
    m_answerer.Dialog(IDD_GEN_LEVEL).End(plat::IDOK, "host_dialog_zatuch_1024.png");
    m_frame->LeftView()->SendTreeCommand(ID_MODE_ATTENUATION);
    std::vector<Held> held = Schedule();
    ASSERT_GE(held.size(), 7u) << "six frequencies, then off";
    ASSERT_EQ(held[6].hz, 0.0);
    for (size_t k = 0; k < 6; ++k)
        EXPECT_NEAR(held[k].hz, 24000.0 + 1000.0 * double(k), 1.0) << k;
    const int64_t period = held[1].at - held[0].at;
    // Within 5 % of the rhythm: at the test's time scale that is 12 ms of real time, a loaded
    // machine's jitter.
    for (size_t k = 1; k < 7; ++k)
        EXPECT_NEAR(double(held[k].at - held[k - 1].at), 5000.0, 250.0) << "each frequency held 5 s: " << k;

    // The receiver's end: the distant generator keeps that schedule from the receiver's Start.
    std::vector<std::pair<double, double>> points;
    Parameters(1);
    m_answerer.Dialog(IDD_RECEIVER)
        .Call([&](plat::CDialog& d) {
            auto& dialog = dynamic_cast<CKanalZatuchstep4&>(d);
            Wire({"gain hf selv-1 0", "gain hf selv-2 0", "fine selv-1",
                  "distant " + std::to_string(held[0].hz) + " " + std::to_string(held[1].hz - held[0].hz) + " 6 "
                      + "0.7745966692414834 " + std::to_string(period) + " 0.1"});
            RunToItsEnd(dialog);
            for (int i = 0; i < dialog.m_graph.GetCountPoints(); ++i) {
                double x = 0, y = 0;
                dialog.m_graph.GetAtPoint(i, x, y);
                points.emplace_back(x, y);
            }
        })
        .End(plat::IDCANCEL, "host_dialog_zatuch_1005.png");
    m_frame->LeftView()->SendTreeCommand(ID_MODE_ATTENUATION);
    ASSERT_EQ(points.size(), 6u);
    for (size_t k = 0; k < points.size(); ++k) {
        EXPECT_DOUBLE_EQ(points[k].first, 24000.0 + 1000.0 * double(k));
        EXPECT_NEAR(points[k].second, 20.0, 0.1) << "the line's loss at " << points[k].first;
    }
}

}  // namespace
