// The channel attenuation from the mode tree of hosts on the emulator. The generator's end alone
// in this process on a fast clock: the frequencies it sends and their moments, read back from
// the emulator's command log. Then both ends of a channel as two sets run them: two hosts, each
// on its own emulator, in two processes of this test program started apart; the generator's
// emulator sends into a channel file that the receiver's emulator hears through the HF channel's
// device profile (devices/hf-channel.txt). Both operators start on a moment they agreed, the
// receiver a while after the generator, and nothing else passes between the sets. Within the
// rhythm's window every cell is the line's loss at its frequency; beyond it each reading falls
// after the generator moved on (the band of 400 Hz holds one frequency of the 1 kHz steps) and
// the receiver hears only the line's noise.
#include "FrameOnEmulator.h"

#include "KanalZatuchIds.h"
#include "KanalZatuchstep4.h"
#include "KanalZatuchstep4_2.h"
#include "MeasureDialog.h"
#include "StepIds.h"
#include "FasterClock.h"
#include "emulator/DeviceCircuit.h"
#include "platform/process.h"
#include "views/LeftView.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace attenuation_host_test {

using namespace ferrostek;

constexpr unsigned ID_MODE_ATTENUATION = 32906;

// A set's process is this test program again, its part told by the environment.
constexpr char kPartVariable[] = "ZEMIL_ATTENUATION_PART";      // "generator" or "receiver"
constexpr char kFolderVariable[] = "ZEMIL_ATTENUATION_FOLDER";  // the channel file and the hand-over
constexpr char kDelayVariable[] = "ZEMIL_ATTENUATION_DELAY";    // the receiver's start after the generator's, ms
// Both sets run four times as fast as real time (the same clock in both processes).
constexpr char kTimeScale[] = "0.25";
constexpr double kRealPerSystemMs = 0.25;
constexpr int kLongestRealMs = 120000;  // for a set's start, its run and its end

// Serves the GUI until the dialog's run has ended by itself.
template <class Dialog>
void RunToItsEnd(Dialog& dialog)
{
    dialog.SendCommand(measurement::IDC_START_STOP);
    PumpUntil([&] { return !dialog.m_bRunning; }, 60000);
}

std::string Contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Held {
    int64_t at;
    double hz;
};

using Cells = std::vector<std::pair<double, double>>;  // Hz, dB

// The points of a saved text characteristic: "FREQUENCY  :ATTENUATION" lines.
Cells CellsOfText(const std::string& text)
{
    Cells cells;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const size_t colon = line.rfind(':');
        if (colon != std::string::npos)
            cells.emplace_back(std::atof(line.substr(0, colon).c_str()), std::atof(line.substr(colon + 1).c_str()));
    }
    return cells;
}

// The gain of the channel profile's path from the far set to the selective voltmeter at f.
double ChannelGain(const CDeviceProfile& profile, double f)
{
    for (const device::Line& line : profile.Layers().front().lines)
        if (const auto* path = std::get_if<device::Path>(&line.kind); path && line.target == "selv" && path->from == "far") {
            double gain = 1.0;
            for (const device::Stage& stage : path->stages)
                gain *= stage.kind == device::Stage::response ? CDeviceCircuit::OnLogFrequency(stage.points, f)
                                                               : stage.value;
            return gain;
        }
    return 0.0;
}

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

    // In a set's process: plays its part and true; in the test's own process false.
    bool PlayedAPart()
    {
        const char* part = std::getenv(kPartVariable);
        if (!part)
            return false;
        const std::filesystem::path folder = std::getenv(kFolderVariable);
        if (std::string(part) == "generator")
            PlayGenerator(folder);
        else
            PlayReceiver(folder, std::atoll(std::getenv(kDelayVariable)));
        return true;
    }
    // Runs both sets, the receiver started `delayMs` after the generator; the cells the receiver
    // saved.
    Cells RunTwoSets(int64_t delayMs)
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
        plat::TimeScale();  // read once: this process keeps its own scale, only the sets take theirs
        m_world.SetEnv("ZEMIL_TIME_SCALE", kTimeScale);
        m_world.SetEnv(kFolderVariable, m_folder.string());
        m_world.SetEnv(kDelayVariable, std::to_string(delayMs));
        plat::Process sets[2];
        const char* parts[2] = {"generator", "receiver"};
        for (int k = 0; k < 2; ++k) {
            m_world.SetEnv(kPartVariable, parts[k]);
            EXPECT_TRUE(sets[k].Start("/proc/self/exe", {filter})) << parts[k];
        }
        const bool ready = PumpUntil([&] {
            return std::filesystem::exists(m_folder / "generator.ready") && std::filesystem::exists(m_folder / "receiver.ready");
        }, kLongestRealMs);
        if (!ready) {
            ADD_FAILURE() << "both sets open their runs";
            for (plat::Process& set : sets)
                set.Kill();
            return {};
        }
        // The moment the operators agreed, soon after both are ready; the file written whole.
        std::ofstream(m_folder / "start.new") << plat::RealMilliseconds() + 500;
        std::filesystem::rename(m_folder / "start.new", m_folder / "start");
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(sets[k].Wait(kLongestRealMs), 0) << parts[k] << "'s process";
            sets[k].Kill();
        }
        return CellsOfText(Contents(m_folder / "cells.txt"));
    }
    // The line's loss the receiver must read at f: the generator is set 6 dB above the level it
    // stands for, its unloaded output, which reaches the voltmeter through the channel's path.
    static double LineLoss(double f)
    {
        static const CDeviceProfile channel = [] {
            CDeviceProfile profile;
            std::string error;
            EXPECT_TRUE(profile.ReadFile(CDeviceProfile::InstalledPath("hf-channel"), error)) << error;
            return profile;
        }();
        return -6.0 - 20.0 * std::log10(ChannelGain(channel, f));
    }

private:
    // Waits for the agreed moment, `delayMs` of system time after it.
    static void WaitForTheStart(const std::filesystem::path& folder, int64_t delayMs)
    {
        int64_t start = 0;
        ASSERT_TRUE(PumpUntil([&] { return (start = std::atoll(Contents(folder / "start").c_str())) > 0; }, kLongestRealMs));
        const int64_t at = start + int64_t(double(delayMs) * kRealPerSystemMs);
        ASSERT_TRUE(PumpUntil([&] { return plat::RealMilliseconds() >= at; }, kLongestRealMs));
    }
    // The generator's end: its HF generator into the channel; "OK" in the level dialog on the
    // agreed moment starts the rhythm.
    void PlayGenerator(const std::filesystem::path& folder)
    {
        StartOnEmulator("COM95", {"--model", "new-hf"});
        Wire({"send " + (folder / "channel").string()});
        Parameters(0);
        m_answerer.Dialog(IDD_GENERATOR)
            .Call([](plat::CDialog& d) { RunToItsEnd(dynamic_cast<CKanalZatuchstep4_2&>(d)); })
            .End(plat::IDCANCEL);
        m_answerer.Dialog(IDD_GEN_LEVEL)
            .Call([&](plat::CDialog&) {
                std::ofstream(folder / "generator.ready");
                WaitForTheStart(folder, 0);
            })
            .End(plat::IDOK);
        m_frame->LeftView()->SendTreeCommand(ID_MODE_ATTENUATION);
    }
    // The receiver's end: the far set through the channel's profile; "Старт" on the agreed
    // moment and `delayMs` more, the characteristic saved as text when the run has ended.
    void PlayReceiver(const std::filesystem::path& folder, int64_t delayMs)
    {
        StartOnEmulator("COM96", {"--model", "new-hf"});
        StraightCurrentAndLevelCurves(true);
        Wire({"far " + (folder / "channel").string()});
        CDeviceProfile channel;
        std::string error;
        ASSERT_TRUE(channel.ReadFile(CDeviceProfile::InstalledPath("hf-channel"), error)) << error;
        m_emulator.Model().SetDevice(channel);
        Parameters(1);
        m_answerer.Dialog(IDD_RECEIVER)
            .Call([&](plat::CDialog& d) {
                std::ofstream(folder / "receiver.ready");
                WaitForTheStart(folder, delayMs);
                RunToItsEnd(dynamic_cast<CKanalZatuchstep4&>(d));
                m_answerer.AnswerFile((folder / "cells.txt").string());
                d.SendCommand(measurement::IDC_SAVE_CHARACTER);
            })
            .End(plat::IDCANCEL, "host_dialog_zatuch_1005_" + std::to_string(delayMs) + "ms_late.png");
        m_frame->LeftView()->SendTreeCommand(ID_MODE_ATTENUATION);
    }
};

TEST_F(AttenuationOnEmulator, TheGeneratorHoldsEachFrequencyFiveSecondsThenSwitchesOff)
{
    FasterClock clock(20.0);
    StartOnEmulator("COM94", {"--model", "new-hf"});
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
    // Within 5 % of the rhythm: at the test's time scale that is 12 ms of real time, a loaded
    // machine's jitter.
    for (size_t k = 1; k < 7; ++k)
        EXPECT_NEAR(double(held[k].at - held[k - 1].at), 5000.0, 250.0) << "each frequency held 5 s: " << k;
}

// Started 1 s after the generator, the receiver reads 3 s into each frequency's 5 s.
TEST_F(AttenuationOnEmulator, TwoSetsInTheCommonRhythmReadTheLinesLossAtEveryFrequency)
{
    if (PlayedAPart())
        return;
    const Cells cells = RunTwoSets(1000);
    ASSERT_EQ(cells.size(), 6u);
    for (size_t k = 0; k < cells.size(); ++k) {
        EXPECT_NEAR(cells[k].first, 24000.0 + 1000.0 * double(k), 0.001);
        EXPECT_NEAR(cells[k].second, LineLoss(cells[k].first), 0.1) << "the line's loss at " << cells[k].first;
    }
}

// Started 4 s after the generator, beyond the window of 3 s, each reading falls 1 s into the
// next frequency (the last one after the generator is off): the receiver hears only noise.
TEST_F(AttenuationOnEmulator, AReceiverOutOfStepWithTheGeneratorHearsNothing)
{
    if (PlayedAPart())
        return;
    const Cells cells = RunTwoSets(4000);
    ASSERT_EQ(cells.size(), 6u);
    for (const auto& [hz, dB] : cells)
        EXPECT_GT(dB, LineLoss(hz) + 60.0) << "nothing but noise at " << hz;
}

}  // namespace attenuation_host_test
