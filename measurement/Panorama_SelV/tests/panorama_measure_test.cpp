// The panorama's measurement dialog against a recording frame: the run's messages and waits in
// their order, 349 points from 24 to 630 kHz by 1.74 kHz, the wide-band level awaited and the
// automatic full scale stepped up from it, the levels drawn in dBn down to -60, the frequency
// texts, and a refinement that keeps the range and adds its points in cyan.
#include "PanoramaIds.h"
#include "PanoramaSweep.h"
#include "PanoramaTestHost.h"
#include "Panorama_SelVSpecification.h"
#include "Panorama_SelVstep4.h"
#include "RecordingFrame.h"
#include "ZemilMessages.h"
#include "platform/clock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>

namespace zintobar {
namespace {

using measurement::SweepPoint;
using measurement::testhost::Readings;
using measurement::testhost::RecordingFrame;
using measurement::testhost::Sent;

// Runs whole measurements in the dialog against a frame that logs messages and waits and supplies
// the readings. The fixture prepares settings and frame; Run opens the dialog, empties the log,
// sends Start and waits for the end. The tests then compare the log, the recorded step points and
// the graph. Settings and frame callbacks have to be in place before Run, because Open hands the
// settings over. The dialog subclass copies each step point and still passes it to its base, so
// the real handling stays under test.
class RecordingDialog : public CPanorama_SelVstep4 {
public:
    using CPanorama_SelVstep4::CPanorama_SelVstep4;
    std::vector<std::pair<plat::WPARAM, SweepPoint>> steps;
    void OnStep(plat::WPARAM kind, const SweepPoint& point) override
    {
        steps.emplace_back(kind, point);
        CPanorama_SelVstep4::OnStep(kind, point);
    }
    std::vector<SweepPoint> OfKind(plat::WPARAM kind) const
    {
        std::vector<SweepPoint> of;
        for (const auto& [k, p] : steps)
            if (k == kind)
                of.push_back(p);
        return of;
    }
};

class PanoramaMeasure : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame.m_app.m_setup.m_nTizm[3] = 700;
        settings = CPanorama_SelV::StartValues(false);
        // (630 - 24) / 1.74 = 348.3, so 348 whole steps fit and the sweep has 349 points.
        settings.m_dFreqStop = 630.0;
        // A fixed range, 10 V, so no level search precedes the sweep; the automatic test replaces
        // it with 6.
        settings.m_nRange = 4;
    }
    void Open()
    {
        dialog.GiveMembers(settings, 1, 3);
        ASSERT_TRUE(dialog.CreateModeless("CPanorama_SelVstep4"));
        // Drops whatever opening the dialog logged, so the log a test takes begins with the Start
        // command.
        frame.TakeLog();
    }
    // Serves the dialog until the run has ended.
    void Serve()
    {
        ASSERT_TRUE(measurement::testhost::WaitUntilRunEnds(dialog));
        // Handles events still queued when the run ends, so the checks see their effect on the
        // controls and the graph.
        QCoreApplication::processEvents();
    }
    void Run()
    {
        Open();
        dialog.SendCommand(measurement::IDC_START_STOP);
        Serve();
    }

    plat::ResourceModuleGuard module{"zintobar"};
    RecordingFrame frame;
    measurement::CMeasureSettings settings;
    // Declared last because it takes the frame's widget and host: members are destroyed in reverse
    // order, so the frame outlives the dialog.
    RecordingDialog dialog{&frame.m_widget, frame.Host()};
};

TEST_F(PanoramaMeasure, AnOrdinarySweepTunesEveryPointInOrderAndEndsItself)
{
    // The level encodes its own frequency, so a reading paired with the wrong point shows up:
    // 629520 Hz must give 0.62952 V.
    frame.m_readings = [](double hz) { return Readings{.selV = hz / 1e6}; };
    Run();
    const std::vector<Sent> log = frame.TakeLog();
    // Six entries of preparation, then the first point's frequency and read messages. Entries with
    // message 0 are waits, and the frequency travels in hundredths of a hertz: 24 kHz is 2400000.
    const std::vector<Sent> head{{UM_REMOTE_MODE, CMD_ON, 0}, {UM_SELV, CMD_ON, plat::LPARAM(&frame.m_app.m_selVW)},
                                 {UM_SELV, CMD_SET_RANGE_U, 4}, {UM_SELV, CMD_OUTPUT_ON, 0}, {0, 700, 0},
                                 {0, 1000, 0}, {UM_SELV, CMD_SET_FREQ_HF, 2400000}, {UM_SELV, CMD_READ_U, 0}};
    // Keeps the iterator arithmetic below inside the log, which must hold at least the head and
    // the three closing messages.
    ASSERT_GE(log.size(), head.size() + 3);
    EXPECT_EQ(std::vector<Sent>(log.begin(), log.begin() + long(head.size())), head);
    const std::vector<Sent> tail{{UM_SELV, CMD_OFF, CMD_OFF}, {UM_SELV, CMD_OUTPUT_OFF, 0}, {UM_REMOTE_MODE, CMD_OFF, 0}};
    EXPECT_EQ(std::vector<Sent>(log.end() - 3, log.end()), tail);
    // 6 + 698 + 3 = 707 entries: two messages per point and no further wait between points.
    EXPECT_EQ(log.size(), 6 + 2 * 349 + 3);

    const halvorsk::tagSELV_W& request = frame.m_requestAtSelVOn;
    EXPECT_EQ(request.m_nRange, 4);
    EXPECT_EQ(request.m_nAux1, 1);
    EXPECT_EQ(request.m_dFreq, 24000.0);
    EXPECT_EQ(request.m_nAux4, 700);

    const std::vector<SweepPoint> levels = dialog.OfKind(measurement::kPointValuesRead);
    ASSERT_EQ(levels.size(), 349u);
    // 24000 + 348 * 1740 = 629520 Hz; one more step would give 631260, beyond the stop.
    EXPECT_NEAR(levels.back().Freq, 629520.0, 1e-6);
    EXPECT_NEAR(levels.back().Value1, 0.62952, 1e-9);
    EXPECT_EQ(dialog.OfKind(measurement::kPointFrequencySet).front().Count, 349);
    EXPECT_EQ(dialog.m_graph.GetCountPoints(), 349);
    EXPECT_EQ(dialog.GetDlgItemText(measurement::IDC_START_STOP).toStdString(), "&Старт");
    EXPECT_TRUE(dialog.GetDlgItem(measurement::IDC_REFINE)->isEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(IDC_RECALC)->isEnabled());
}

// The newer model's automatic scale: range 2 first, the wide-band level polled every 100 ms
// while it is missing (kind 2), then the range stepped up after 500 ms while the level
// reaches 1.3 times the range's full scale: 2.5 V ends on range 4 (10 V).
TEST_F(PanoramaMeasure, TheAutomaticFullScaleFollowsTheWideBandLevel)
{
    NewerModel(frame.m_app.m_setup);
    settings.m_nRange = 6;
    // Stop equals start, which leaves a single point, so the log is mostly the range search.
    settings.m_dFreqStop = 24.0;
    int polls = 0;
    // The level is stored while the poll message is being handled: the first two polls find -9999,
    // the missing value, and later ones 2.5 V.
    frame.m_onMessage = [&](const Sent& s) {
        if (s.message == UM_SELV && s.w == CMD_POLL)
            frame.m_frame.m_dSelVPoll = ++polls <= 2 ? -9999.0 : 2.5;
    };
    Run();
    const std::vector<Sent> log = frame.TakeLog();
    // Two missing levels cost two waits of 100 ms. Then 2.5 V exceeds 1.3 times the full scale on
    // ranges 2 and 3, but not the 13 V that range 4 would need, so the search stops there.
    const std::vector<Sent> search{{UM_SELV, CMD_SET_RANGE_U, 2}, {UM_SELV, CMD_OUTPUT_ON, 0}, {0, 700, 0},
                                   {UM_SELV, CMD_POLL, 0}, {0, 100, 0}, {UM_SELV, CMD_POLL, 0}, {0, 100, 0},
                                   {UM_SELV, CMD_POLL, 0}, {UM_SELV, CMD_SET_RANGE_U, 2}, {0, 500, 0},
                                   {UM_SELV, CMD_POLL, 0}, {UM_SELV, CMD_SET_RANGE_U, 3}, {0, 500, 0},
                                   {UM_SELV, CMD_POLL, 0}, {UM_SELV, CMD_SET_RANGE_U, 4}, {0, 500, 0},
                                   {UM_SELV, CMD_POLL, 0}, {0, 1000, 0}};
    // std::search wants one unbroken stretch, so an extra message or wait inside the sequence
    // fails the test, while entries before and after it are free.
    EXPECT_NE(std::search(log.begin(), log.end(), search.begin(), search.end()), log.end())
        << ::testing::PrintToString(log);
    const std::vector<SweepPoint> awaited = dialog.OfKind(kPointWideBandAwaited);
    ASSERT_EQ(awaited.size(), 2u);
    EXPECT_EQ(awaited[1].Index, 1);
    std::vector<double> scales;
    for (const SweepPoint& p : dialog.OfKind(kPointFullScale))
        scales.push_back(p.Value1);
    // As many as the range messages above: 2, 2 again, 3 and 4.
    ASSERT_EQ(scales.size(), 4u);
    EXPECT_NEAR(scales.back(), 10.0, 1e-12);
    double predel = 0, peregruz = 0, indikator = 0;
    dialog.m_graph.GetMinMaxPredel(predel, peregruz, indikator);
    EXPECT_NEAR(predel, 10.0, 1e-12);
}

TEST_F(PanoramaMeasure, LevelsInDBnStopAtMinus60AndTheFrequencyTextsCarryTheirPrefix)
{
    settings.m_nUnit = measurement::unitDBn;
    // Just above 24 + 1.74 = 25.74 kHz, so exactly two points fit, one on each side of the 25 kHz
    // switch in the readings.
    settings.m_dFreqStop = 25.75;
    frame.m_readings = [](double hz) { return Readings{.selV = hz < 25000 ? 0.0005 : 0.7746}; };
    Run();
    double x = 0, y = 0;
    ASSERT_EQ(dialog.m_graph.GetCountPoints(), 2);
    dialog.m_graph.GetAtPoint(0, x, y);
    EXPECT_EQ(y, -60.0);  // -63.8 dBn
    dialog.m_graph.GetAtPoint(1, x, y);
    EXPECT_NEAR(y, 0.0, 1e-3);
    // The argument is in kHz and the text picks its unit by size: 0.5 is shown in hertz, 2500 in
    // megahertz, with three decimals each time.
    for (const auto& [kHz, text] : {std::pair{1.74, "1.740 кГц"}, {0.5, "500.000 Гц"}, {2500.0, "2.500 МГц"}}) {
        dialog.SetFreqOnScreen(kHz);
        EXPECT_EQ(dialog.GetDlgItemText(measurement::IDC_CURRENT_FREQ).toStdString(), text);
    }
}

// After 24 .. 630 kHz a refinement from 100 to 110 kHz by 0.5 kHz keeps the graph's range and
// adds its 21 points in cyan; the next Start sweeps that range again.
TEST_F(PanoramaMeasure, ARefinementKeepsTheRangeAndAddsItsPointsInCyan)
{
    frame.m_readings = [](double) { return Readings{.selV = 0.1}; };
    Run();
    ASSERT_EQ(dialog.m_graph.GetCountPoints(), 349);
    // The answers are queued before the refine command, which opens the dialog they fill in.
    plat::TestAnswerer answerer;
    answerer.Dialog(IDD_SPECIFICATION)
        .Text(measurement::IDC_FREQ_START, "100")
        .Text(measurement::IDC_FREQ_STOP, "110")
        .Text(measurement::IDC_FREQ_STEP, "0.5")
        .End(plat::IDOK, "dialog_1109.png");
    dialog.SendCommand(measurement::IDC_REFINE);
    Serve();
    EXPECT_EQ(dialog.m_graph.GetCountPoints(), 349 + 21);
    EXPECT_EQ(dialog.m_graph.GetMinX(), 24000.0);
    // The axis ends at the stop frequency, not at the last measured point, 629520 Hz.
    EXPECT_EQ(dialog.m_graph.GetMaxX(), 630000.0);
    EXPECT_EQ(dialog.m_graph.m_nPointColor, int(plat::RGB(0, 255, 255)));
    dialog.SendCommand(measurement::IDC_START_STOP);
    Serve();
    // Another 21 points at the same frequencies are appended rather than replacing the earlier
    // ones: 349 + 21 + 21.
    EXPECT_EQ(dialog.m_graph.GetCountPoints(), 349 + 42);
}

// The refine dialog's span check: a stop below the start, or no step, leaves "Ok" disabled.
TEST(PanoramaRefine, OkFollowsTheSpanWhenAFieldIsLeft)
{
    plat::ResourceModuleGuard module{"zintobar"};
    for (const auto& [start, stop, step, enabled] :
         {std::tuple{"110", "100", "0.5", false}, {"100", "110", "0.5", true}, {"100", "110", "0", false}}) {
        CPanorama_SelVSpecification refine(nullptr);
        ASSERT_TRUE(refine.CreateModeless("CPanorama_SelVSpecification"));
        refine.SetDlgItemText(measurement::IDC_FREQ_START, start);
        refine.SetDlgItemText(measurement::IDC_FREQ_STOP, stop);
        refine.SetDlgItemText(measurement::IDC_FREQ_STEP, step);
        // Only the step field reports losing focus, after all three texts are set, so the check
        // has to read the whole span and not just the field left.
        refine.SendCommand(measurement::IDC_FREQ_STEP, plat::EN_KILLFOCUS);
        EXPECT_EQ(refine.GetDlgItem(plat::IDOK)->isEnabled(), enabled) << start << " " << stop << " " << step;
        refine.DestroyWindow();
    }
}

}  // namespace
}  // namespace zintobar
