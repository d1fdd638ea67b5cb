// The amplitude measurement dialog against a recording frame: the messages of a level sweep in
// their order with the settling waits and the meter's ranging, the points drawn and the run's
// end; the dBn levels sent to the generator in volts; the ranging rule of each pair's row;
// Stop in the middle of a point; the scan mode restarting the progress.
#include "Amplitudestep4.h"

#include "AmplitudeIds.h"
#include "AmplitudeTestHost.h"
#include "TestPicture.h"
#include "tagSELV_W.h"
#include "tagVirtualPribor.h"
#include "platform/resources.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace lumbrecht {
namespace {

using measurement::SweepPoint;

// The dialog with the records it was given kept in order, and what it showed at each.
class RecordingDialog : public CAmplitudestep4 {
public:
    using CAmplitudestep4::CAmplitudestep4;
    // A record is kept by value together with the two texts the dialog showed at that moment, so a
    // test can look at an early point after the run has moved on.
    struct Step {
        plat::WPARAM kind;
        SweepPoint point;
        std::string group, level;
    };
    std::vector<Step> steps;
    std::vector<plat::WPARAM> commands;  // posted to the dialog's window
    // Commands are noted before the base class handles them. The Start that Run gives through
    // SendCommand does not show up in this list, so what a test finds here was posted to the
    // window, by the worker or by a simulated user.
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message == plat::WM_COMMAND)
            commands.push_back(wParam);
        return CAmplitudestep4::WindowProc(message, wParam, lParam);
    }
    // The base class must handle the record first: it updates the progress group and the level
    // text, and reading them before that call would store the texts of the previous point.
    void OnStep(plat::WPARAM kind, const SweepPoint& point) override
    {
        CAmplitudestep4::OnStep(kind, point);
        steps.push_back({kind, point, GetDlgItemText(measurement::IDC_PROGRESS_GROUP).toStdString(),
                         GetDlgItemText(measurement::IDC_CURRENT_FREQ).toStdString()});
    }
    // Walks the graph by index until GetAtPoint refuses one, so an empty graph gives an empty
    // list. The x of a pair is the level and the y the reading.
    std::vector<std::pair<double, double>> Points()
    {
        std::vector<std::pair<double, double>> points;
        double x = 0.0, y = 0.0;
        for (int i = 0; m_graph.GetAtPoint(i, x, y); ++i)
            points.emplace_back(x, y);
        return points;
    }
};

class AmplitudeMeasure : public ::testing::Test {
protected:
    // The base case is a volt sweep on pair 0 from 0 to 1 V by 0.5, which makes three points. A
    // meter that reads half the generator's volts gives 0, 0.25 and 0.5. Tests change single
    // settings before calling Run.
    void SetUp() override
    {
        halvorsk::tagSetup& setup = frame.m_app.m_setup;
        // The slots get different times so that a test can tell which one was used: pair 0 must
        // take the 700 of slot 3, not the 300 of slot 1.
        setup.m_nTizm[1] = 300;
        setup.m_nTizm[3] = 700;
        // Any value other than 1 would do here. The run sets this slot to 1 while it measures and
        // must put the 5 back when it ends.
        setup.m_nMassFreqMax[1] = 5;
        frame.m_readingAtLevel = [](plat::UINT, int, double volts) { return 0.5 * volts; };
        settings.m_nPair = 0;
        settings.m_nProcedure = measurement::procedureOrdinary;
        settings.m_dLevelStart = 0.0;
        settings.m_dLevelStop = 1.0;
        settings.m_dLevelStep = 0.5;
        settings.m_dFreq = 24000.0;
        settings.m_nBand = 2;
    }
    // Opens the dialog, presses Start and serves it until the run has ended.
    void Run(const char* picture = nullptr)
    {
        // The settings are handed over before the window is created. An ASSERT that fails in this
        // helper leaves Run but not the test that called it, so the checks after the call still
        // execute.
        dialog.GiveMembers(settings, 1, 4);
        ASSERT_TRUE(dialog.CreateModeless("CAmplitudestep4"));
        // The result is dropped on purpose: whatever opening the dialog logged must not stand in
        // front of the messages that Start causes, since tests compare the log from its first
        // entry.
        frame.TakeLog();
        dialog.SendCommand(measurement::IDC_START_STOP);
        ASSERT_TRUE(measurement::testhost::WaitUntilRunEnds(dialog));
        // Delivers what is still queued for the dialog after the run has ended, so that the
        // recorded commands and the picture show the final state.
        QCoreApplication::processEvents();
        if (picture) {
            EXPECT_TRUE(zemiltest::SavePicture(dialog.grab().toImage(), picture));
        }
    }
    // Picks the records of one kind in the order they arrived, so index n is the n-th such record
    // of the run, counted on through repeated sweeps.
    std::vector<RecordingDialog::Step> StepsOfKind(plat::WPARAM kind) const
    {
        std::vector<RecordingDialog::Step> of;
        for (const auto& s : dialog.steps)
            if (s.kind == kind)
                of.push_back(s);
        return of;
    }

    plat::ResourceModuleGuard module{"lumbrecht"};  // as the host runs the plug-in
    RecordingFrame frame;
    measurement::CMeasureSettings settings;
    // Declared last because it is built from the frame and needs the resource module. Members are
    // destroyed in reverse order, so the dialog goes first, while the frame and the module are
    // still there.
    RecordingDialog dialog{&frame.m_widget, frame.Host()};
};

TEST_F(AmplitudeMeasure, ALevelSweepSendsItsMessagesInOrderRangesTheMeterAndEndsItself)
{
    // Sampled at every read command, so after the run it holds the value at the last reading,
    // taken before the setup was restored.
    int averagedDuringTheRun = 0;
    frame.m_onMessage = [&](const Sent& s) {
        if (s.w == CMD_READ_U)
            averagedDuringTheRun = frame.m_app.m_setup.m_nMassFreqMax[1];
    };
    Run("lumbrecht_1005_volts.png");
    // The selective voltmeter is switched on with the address of the application's own record as
    // its parameter. In the expected list, entries with message 0 are waits in milliseconds, and
    // levels go out in thousandths of a volt, so 0.5 V is 500.
    const plat::LPARAM request = plat::LPARAM(&frame.m_app.m_selVW);
    // 0 V reads 0: down from range 3 to 1 within the point; 0.25 V up from 1 to 3; 0.5 V stays.
    const std::vector<Sent> expected{
        {UM_REMOTE_MODE, CMD_ON, 0},      {UM_HFGEN, CMD_ON, 0},          {UM_HFGEN, CMD_SET_FREQ_HF, 2400000},
        {UM_HFGEN, CMD_SET_LEVEL_HF, 0},  {UM_SELV, CMD_ON, request},     {UM_SELV, CMD_OFF, 0},
        {0, 2000, 0},
        {UM_HFGEN, CMD_SET_LEVEL_HF, 0},  {UM_SELV, CMD_READ_U, 0},       {UM_SELV, CMD_SET_RANGE_U, 2},
        {0, 1000, 0},                     {UM_SELV, CMD_READ_U, 0},       {UM_SELV, CMD_SET_RANGE_U, 1},
        {0, 1000, 0},                     {UM_SELV, CMD_READ_U, 0},
        {UM_HFGEN, CMD_SET_LEVEL_HF, 500}, {UM_SELV, CMD_READ_U, 0},      {UM_SELV, CMD_SET_RANGE_U, 2},
        {0, 1000, 0},                     {UM_SELV, CMD_READ_U, 0},       {UM_SELV, CMD_SET_RANGE_U, 3},
        {0, 1000, 0},                     {UM_SELV, CMD_READ_U, 0},
        {UM_HFGEN, CMD_SET_LEVEL_HF, 1000}, {UM_SELV, CMD_READ_U, 0},
        {UM_HFGEN, CMD_OFF, CMD_OFF},     {UM_SELV, CMD_OFF, CMD_OFF},    {UM_REMOTE_MODE, CMD_OFF, 0}};
    EXPECT_EQ(frame.TakeLog(), expected);
    // The record keeps what the run last put there: range 3, reached at the 0.5 V point and still
    // right for the 0.5 read at 1 V, with the frequency and the slot 3 time from SetUp.
    const halvorsk::tagSELV_W& r = frame.m_app.m_selVW;
    EXPECT_EQ(int(r.m_nRange), 3);
    EXPECT_EQ(int(r.m_nAux1), 2);
    EXPECT_EQ(double(r.m_dFreq), 24000.0);
    EXPECT_EQ(int(r.m_nAux4), 700);
    EXPECT_EQ(dialog.Points(), (std::vector<std::pair<double, double>>{{0.0, 0.0}, {0.5, 0.25}, {1.0, 0.5}}));
    // One announcement per level. The text counts from 1 while the records count from 0, so the
    // third record reads step 3 of 3.
    const auto announced = StepsOfKind(measurement::kPointFrequencySet);
    ASSERT_EQ(announced.size(), 3u);
    EXPECT_EQ(announced[2].group, "Процесс измерения амплитудной характеристики (шаг 3 из 3)");
    EXPECT_EQ(announced[1].level, "     0.500  В");
    EXPECT_EQ(averagedDuringTheRun, 1);
    EXPECT_EQ(int(frame.m_app.m_setup.m_nMassFreqMax[1]), 5);
    // The run reached its last level without a user, so this one command is the worker's own: it
    // ends a finished sweep by posting the command of the Start/Stop button.
    EXPECT_EQ(dialog.commands, (std::vector<plat::WPARAM>{measurement::IDC_START_STOP}));
    EXPECT_EQ(dialog.GetDlgItemText(measurement::IDC_START_STOP).toStdString(), "&Старт");
    EXPECT_EQ(dialog.GetDlgItemText(measurement::IDC_PROGRESS_GROUP).toStdString(),
              "Процесс измерения амплитудной характеристики");
}

TEST_F(AmplitudeMeasure, DBnLevelsReachTheGeneratorInVoltsAndTheGraphInDBn)
{
    // The unit is a setting of the application, not of the sweep. With 1 here the three levels
    // below are taken as dBn, and the labels and the graph type follow.
    frame.m_app.m_pribor.m_nOutInfo = 1;
    settings.m_nPair = 4;
    settings.m_dLevelStart = -20.0;
    settings.m_dLevelStop = 0.0;
    settings.m_dLevelStep = 10.0;
    frame.m_readingAtLevel = [](plat::UINT, int, double volts) { return volts; };
    Run("lumbrecht_1005_dbn.png");
    std::vector<plat::LPARAM> levels;
    // Pair 4 is driven by the low-frequency generator, so its level command is the one to collect;
    // the other messages are left out of the comparison.
    for (const Sent& s : frame.TakeLog())
        if (s.message == UM_LFGEN && s.w == CMD_SET_LEVEL_LF)
            levels.push_back(s.l);
    // 0 dBn is about 0.7746 V. So -20 gives 0.07746 V and is sent as 77, -10 gives 0.24495 V and
    // is sent as 244, and 0 is sent as 774: thousandths of a volt are cut off, not rounded.
    EXPECT_EQ(levels, (std::vector<plat::LPARAM>{77, 77, 244, 774}));  // the start level once more first
    const auto announced = StepsOfKind(measurement::kPointFrequencySet);
    ASSERT_EQ(announced.size(), 3u);
    EXPECT_EQ(announced[0].level, "   -20.000  дБн");
    EXPECT_EQ(dialog.m_graph.m_nType, 1);
    ASSERT_EQ(dialog.Points().size(), 3u);
    // The x stays in dBn as it was set, while the y is the 244 that was sent, read back by the
    // simulated meter as 0.244 V.
    EXPECT_EQ(dialog.Points()[1], (std::pair<double, double>{-10.0, 0.244}));  // kept raw
    frame.m_app.m_pribor.m_nOutInfo = 0;
}

TEST_F(AmplitudeMeasure, EachPairsRowRangesItsMeterOneWayWithinAPoint)
{
    // A case starts pair's meter on range r and feeds it one reading after another, as if each
    // were taken on the range the previous step chose.
    struct Case {
        int pair;
        int r;
        std::vector<double> readings;
        std::vector<int> ranges;  // after each reading; the last reading is final
    };
    const std::vector<Case> cases = {
        {4, 1, {0.34, 0.34}, {2, 2}},  // 0.3 V × 1.1 < 0.34: up to 3 V, where 0.34 stays
        {4, 1, {0.34, 0.2}, {2, 2}},   // no step back down after stepping up
        {4, 2, {0.01, 0.001}, {1, 1}}, // down to the lowest, no further
        {0, 3, {1.31, 13.1, 131.0}, {4, 5, 5}},  // the selective voltmeter to its highest
        {2, 2, {0.05, 0.002}, {1, 1}},
        {3, 2, {1.2}, {2}},                    // the ammeter's highest is 2
        {5, 1, {0.0005}, {1}},
    };
    for (const Case& c : cases) {
        const MeterRanging& m = RangingOfPair(c.pair);
        // Holds the direction already taken within one point, so each case needs a fresh one. It
        // is what stops a meter from stepping up and down without end when a reading lies between
        // two ranges.
        PointRanging point;
        int r = c.r;
        for (size_t k = 0; k < c.readings.size(); ++k) {
            // StepRange changes r in place and returns true when the point must be read again.
            // Each listed reading but the last therefore has to return true, and the last one
            // false.
            const bool stepped = StepRange(m, c.readings[k], r, point);
            EXPECT_EQ(r, c.ranges[k]) << c.pair << " " << k;
            EXPECT_EQ(stepped, k + 1 < c.readings.size()) << c.pair << " " << k;
        }
    }
    // The offset is added when a range is sent, not when it is stored: range 2 of this meter goes
    // out as 3, as the next test sees in its log.
    EXPECT_EQ(RangingOfPair(2).lParamOffset, 1);
    EXPECT_EQ(RangingOfPair(0).settleMs, 1000);
    EXPECT_EQ(RangingOfPair(6).meter, unsigned(UM_LFMULT));
}

TEST_F(AmplitudeMeasure, TheHFVoltmeterGetsItsRangeOneAboveAndSettlesBriefly)
{
    settings.m_nPair = 2;
    frame.m_app.m_setup.m_nTizm[2] = 500;
    // The level is 0 V, so the meter reads 0.5, which range 2 accepts. Had the range been judged
    // wrong, further range and read commands would appear in the log.
    frame.m_readingAtLevel = [](plat::UINT, int, double volts) { return volts < 0.25 ? 0.5 : 0.002; };
    // Stop equal to start gives a sweep of a single point. The level 0 is still sent twice, once
    // before the 2000 ms wait and once for the point itself.
    settings.m_dLevelStop = 0.0;
    Run();
    const std::vector<Sent> expected{
        {UM_REMOTE_MODE, CMD_ON, 0},     {UM_HFGEN, CMD_ON, 0},          {UM_HFGEN, CMD_SET_FREQ_HF, 2400000},
        {UM_HFGEN, CMD_SET_LEVEL_HF, 0}, {UM_HFMULT, CMD_ON, 500},       {UM_HFMULT, CMD_SET_RANGE_U, 3},
        {0, 2000, 0},                    {UM_HFGEN, CMD_SET_LEVEL_HF, 0}, {UM_HFMULT, CMD_READ_U, 0},
        {UM_HFGEN, CMD_OFF, CMD_OFF},    {UM_HFMULT, CMD_OFF, CMD_OFF},  {UM_REMOTE_MODE, CMD_OFF, 0}};
    EXPECT_EQ(frame.TakeLog(), expected);
}

TEST_F(AmplitudeMeasure, StopInTheMiddleOfAPointFinishesItAndEndsWithoutTheWorkersCommand)
{
    // The second point needs other ranges; while the worker waits after a range command the
    // user presses Stop.
    int reads = 0;
    // The 0 V point takes three readings, on ranges 3, 2 and 1, so the fourth is the first one at
    // 0.5 V. Posting leaves the press to the dialog's own message loop.
    frame.m_onMessage = [&](const Sent& s) {
        if (s.w == CMD_READ_U && ++reads == 4)
            plat::PostMessage(dialog.GetSafeHwnd(), plat::WM_COMMAND, measurement::IDC_START_STOP, 0);
    };
    // Holds the worker in the settling wait until the dialog has taken the Stop, which makes the
    // moment of the press certain. The five seconds on the real clock keep a lost press from
    // hanging the test.
    frame.m_onWait = [&](int64_t ms) {
        const int64_t giveUp = plat::RealMilliseconds() + 5000;
        while (ms == 1000 && reads >= 4 && !dialog.StopRequested() && plat::RealMilliseconds() < giveUp)
            plat::RealSleep(1);
    };
    Run();
    const std::vector<Sent> log = frame.TakeLog();
    const auto values = StepsOfKind(measurement::kPointValuesRead);
    ASSERT_EQ(values.size(), 2u);  // the point in progress was finished
    // Freq carries the swept quantity, here the level of 0.5 V and not a frequency.
    EXPECT_EQ(values.back().point.Freq, 0.5);
    EXPECT_EQ(values.back().point.Value1, 0.25);
    ASSERT_GE(log.size(), 3u);
    // A stopped run must still switch off in the same order as a finished one: generator, meter,
    // then remote mode.
    EXPECT_EQ(log[log.size() - 3], (Sent{UM_HFGEN, CMD_OFF, CMD_OFF}));
    EXPECT_EQ(log[log.size() - 2], (Sent{UM_SELV, CMD_OFF, CMD_OFF}));
    EXPECT_EQ(log.back(), (Sent{UM_REMOTE_MODE, CMD_OFF, 0}));
    EXPECT_EQ(int(frame.m_app.m_setup.m_nMassFreqMax[1]), 5);
    // Gives a command posted late by the worker the chance to arrive. The single entry checked
    // next is the user's press; a second one would act on the button again after the run had
    // ended.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.commands, (std::vector<plat::WPARAM>{measurement::IDC_START_STOP}));
}

TEST_F(AmplitudeMeasure, TheScanModeStartsTheSweepAgainUntilStop)
{
    settings.m_nPair = 4;
    bool stopped = false;
    frame.m_onMessage = [&](const Sent& s) {
        // Stop is held back until nine records have come, so that the sweep can begin again. The
        // exchange lets the press go out once: the same button also starts a run, so a second
        // press could set off another.
        if (s.w == CMD_READ_U && dialog.steps.size() >= 9 && !std::exchange(stopped, true))
            plat::PostMessage(dialog.GetSafeHwnd(), plat::WM_COMMAND, measurement::IDC_START_STOP, 0);
    };
    dialog.m_bScan = 1;
    dialog.GiveMembers(settings, 1, 4);
    ASSERT_TRUE(dialog.CreateModeless("CAmplitudestep4"));
    // The box exists once the window does, so it is ticked between opening and Start. That is why
    // this test opens the dialog itself instead of using Run.
    dialog.CheckDlgButton(measurement::IDC_SCAN, 1);
    dialog.SendCommand(measurement::IDC_START_STOP);
    ASSERT_TRUE(measurement::testhost::WaitUntilRunEnds(dialog));
    const auto announced = StepsOfKind(measurement::kPointFrequencySet);
    ASSERT_GE(announced.size(), 4u);
    EXPECT_EQ(announced[3].point.Index, 0);  // after the third level the first again
    EXPECT_EQ(announced[3].point.Freq, 0.0);
    EXPECT_EQ(announced[3].group, "Процесс измерения амплитудной характеристики (шаг 1 из 3)");
}

TEST_F(AmplitudeMeasure, ARefinementKeepsThePointsAndReplacesThoseAtItsLevelsInInsertMode)
{
    Run();
    ASSERT_EQ(dialog.Points().size(), 3u);
    plat::TestAnswerer answerer;
    // Both flags start at the value that fails the checks below, so a specification dialog that
    // never opened cannot pass unnoticed.
    bool okWithAZeroStep = true, okWithTheStep = false;
    // Runs after the three texts are typed, with the step still 0. It reads the state of OK, types
    // a valid step and reads it again, all while the dialog is open.
    const auto refine = [&](plat::CDialog& d) {
        okWithAZeroStep = d.GetDlgItem(plat::IDOK)->isEnabled();
        d.SetDlgItemText(IDC_LEVEL_STEP, QStringLiteral("0.25"));
        okWithTheStep = d.GetDlgItem(plat::IDOK)->isEnabled();
    };
    answerer.Dialog(IDD_SPECIFICATION)
        .Text(IDC_LEVEL_START, "0.25")
        .Text(IDC_LEVEL_STOP, "0.75")
        .Text(IDC_LEVEL_STEP, "0")
        .Call(refine)
        .End(plat::IDOK, "lumbrecht_1009.png");
    // The refinement measures 0.25, 0.5 and 0.75. In insert mode the new 0.5 replaces the old one
    // instead of standing beside it, and 0 and 1 lie outside the span and stay, which makes five
    // points.
    dialog.m_graph.m_nInsertMode = 1;
    dialog.SendCommand(measurement::IDC_REFINE);
    measurement::testhost::WaitUntilRunEnds(dialog);
    EXPECT_FALSE(okWithAZeroStep);
    EXPECT_TRUE(okWithTheStep);
    EXPECT_EQ(dialog.m_dLevelStart, 0.25);
    EXPECT_EQ(dialog.Points(), (std::vector<std::pair<double, double>>{
                                   {0.0, 0.0}, {0.25, 0.125}, {0.5, 0.25}, {0.75, 0.375}, {1.0, 0.5}}));
    EXPECT_EQ(dialog.m_bRefine, 0);
}

}  // namespace
}  // namespace lumbrecht
