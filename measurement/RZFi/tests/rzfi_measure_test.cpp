// The R, |Z| measurement dialog against a recording frame: the messages of a run in their
// order with the settling wait, the point records, the switch-off and the end; a range change
// repeating the readings; Stop in the middle of a point; the auto procedure's fine passes; the
// R, Z, X, Fi numbers and the log line; and a refused start on an empty table.
#include "RZFistep4.h"

#include "RZFiIds.h"
#include "RZFiTestHost.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <fstream>
#include <sstream>

namespace olvendra {
namespace {

using measurement::SweepPoint;

// The dialog with the records it was given kept in order.
class RecordingDialog : public CRZFistep4 {
public:
    using CRZFistep4::CRZFistep4;
    std::vector<std::pair<plat::WPARAM, SweepPoint>> steps;
    std::vector<plat::WPARAM> commands;  // posted to the dialog's window
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message == plat::WM_COMMAND)
            commands.push_back(wParam);
        return CRZFistep4::WindowProc(message, wParam, lParam);
    }
    void OnStep(plat::WPARAM kind, const SweepPoint& point) override
    {
        steps.emplace_back(kind, point);
        CRZFistep4::OnStep(kind, point);
    }
};

class RZFiMeasure : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove(CRZFistep4::LogPath());
        halvorsk::tagSetup& setup = frame.m_app.m_setup;
        setup.m_nTizm[2] = 500;
        setup.m_nTizm[3] = 700;
        setup.m_nMassFreqMax[1] = 5;
        halvorsk::tagVirtualPribor& vp = frame.m_app.m_pribor;
        vp.m_SelV.m_nRange = 4;  // the ranges the readings below keep
        vp.m_HMult.m_nRangeU = 4;
        vp.m_HMult.m_nRangeI = 1;
        frame.m_readings = [](double) { return ResistiveReadings(10.0, 150.0, 0.02); };
        settings.m_nPair = 0;
        settings.m_nProcedure = measurement::procedureOrdinary;
        settings.m_dFreqStart = 24000.0;
        settings.m_dFreqStop = 34000.0;
        settings.m_dFreqStep = 5000.0;
        settings.m_dLevel = 10.0;
    }
    // Opens the dialog, presses Start and serves it until the run has ended.
    void Run()
    {
        dialog.GiveMembers(settings, 1, 3);
        ASSERT_TRUE(dialog.CreateModeless("CRZFistep4"));
        frame.TakeLog();
        dialog.SendCommand(measurement::IDC_START_STOP);
        ASSERT_TRUE(measurement::testhost::WaitUntilRunEnds(dialog));
        QCoreApplication::processEvents();
    }
    std::vector<std::pair<plat::WPARAM, SweepPoint>> StepsOfKind(plat::WPARAM kind) const
    {
        std::vector<std::pair<plat::WPARAM, SweepPoint>> of;
        for (const auto& s : dialog.steps)
            if (s.first == kind)
                of.push_back(s);
        return of;
    }

    plat::ResourceModuleGuard module{"olvendra"};  // as the host runs the plug-in
    RecordingFrame frame;
    measurement::CMeasureSettings settings;
    RecordingDialog dialog{&frame.m_widget, frame.Host()};
};

std::vector<Sent> PointMessages(double hz)
{
    const plat::LPARAM f = plat::LPARAM(hz * 100.0);
    return {{UM_HFGEN, CMD_SET_FREQ_HF, f}, {UM_HFGEN, CMD_SET_LEVEL_HF, 10000}, {UM_SELV, CMD_SET_FREQ_HF, f},
            {UM_SELV, CMD_READ_U, 0},        {UM_HFMULT, CMD_READ_U, 0},          {UM_HFMULT, CMD_READ_I, 0},
            {UM_HFMULT, CMD_READ_U, 0}};
}

TEST_F(RZFiMeasure, AnOrdinarySweepSendsItsMessagesInOrderAndEndsItself)
{
    int averagedDuringTheRun = 0;
    frame.m_onMessage = [&](const Sent& s) {
        if (s.message == UM_SELV && s.w == CMD_READ_U)
            averagedDuringTheRun = frame.m_app.m_setup.m_nMassFreqMax[1];
    };
    Run();
    EXPECT_EQ(averagedDuringTheRun, 1);
    std::vector<Sent> expected{
        {UM_REMOTE_MODE, CMD_ON, 0},        {UM_HFGEN, CMD_ON, 0},           {UM_HFGEN, CMD_SET_FREQ_HF, 2400000},
        {UM_HFGEN, CMD_SET_LEVEL_HF, 10000}, {UM_SELV, CMD_ON, 0},            {UM_SELV, CMD_OFF, 0},
        {UM_HFMULT, CMD_ON, 500},           {UM_HFMULT, CMD_SET_RANGE_U, 4}, {UM_HFMULT, CMD_ON, 500},
        {UM_HFMULT, CMD_SET_RANGE_I, 0},    {0, 2000, 0}};
    for (double hz : {24000.0, 29000.0, 34000.0})
        for (const Sent& s : PointMessages(hz))
            expected.push_back(s);
    for (plat::UINT off : {UM_HFGEN, UM_SELV, UM_HFMULT})
        expected.push_back({off, CMD_OFF, CMD_OFF});
    expected.push_back({UM_REMOTE_MODE, CMD_OFF, 0});
    EXPECT_EQ(frame.TakeLog(), expected);

    const halvorsk::tagSELV_W& request = frame.m_requestAtSelVOn;
    EXPECT_EQ(request.m_nRange, 1);
    EXPECT_EQ(request.m_nAux1, 0);
    EXPECT_EQ(request.m_dFreq, 24000.0);
    EXPECT_EQ(request.m_nAux4, 700);

    ASSERT_EQ(dialog.steps.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dialog.steps[2 * i].first, measurement::kPointFrequencySet);
        EXPECT_EQ(dialog.steps[2 * i].second.Index, i);
        EXPECT_EQ(dialog.steps[2 * i].second.Count, 3);
        EXPECT_EQ(dialog.steps[2 * i + 1].first, measurement::kPointValuesRead);
        EXPECT_EQ(dialog.steps[2 * i + 1].second.Freq, 24000.0 + 5000.0 * i);
    }
    EXPECT_EQ(dialog.m_graphR.GetCountColl(), 3);
    EXPECT_EQ(dialog.commands, (std::vector<plat::WPARAM>{measurement::IDC_START_STOP}));  // the worker's end
    EXPECT_EQ(dialog.GetDlgItemText(measurement::IDC_START_STOP).toStdString(), "&Старт");
    EXPECT_EQ(frame.m_app.m_setup.m_nMassFreqMax[1], 5);
    EXPECT_TRUE(dialog.GetDlgItemText(IDC_R_READOUT).isEmpty());
}

TEST_F(RZFiMeasure, ARangeChangeRepeatsTheReadingsAfter100Ms)
{
    frame.m_app.m_pribor.m_SelV.m_nRange = 3;  // 4 V is above this range
    settings.m_dFreqStop = 24000.0;
    Run();
    const std::vector<Sent> log = frame.TakeLog();
    const std::vector<Sent> cycle{{UM_SELV, CMD_READ_U, 0}, {UM_SELV, CMD_SET_RANGE_U, 4}, {0, 100, 0},
                                  {UM_HFMULT, CMD_READ_U, 0}, {UM_HFMULT, CMD_READ_I, 0}, {UM_HFMULT, CMD_READ_U, 0},
                                  {UM_SELV, CMD_READ_U, 0}, {UM_HFMULT, CMD_READ_U, 0}, {UM_HFMULT, CMD_READ_I, 0},
                                  {UM_HFMULT, CMD_READ_U, 0}, {UM_HFGEN, CMD_OFF, CMD_OFF}};
    const auto at = std::search(log.begin(), log.end(), cycle.begin(), cycle.end());
    EXPECT_NE(at, log.end()) << ::testing::PrintToString(log);
    ASSERT_EQ(StepsOfKind(measurement::kPointValuesRead).size(), 1u);
}

TEST_F(RZFiMeasure, StopInTheMiddleOfAPointFinishesItAndEndsWithoutTheWorkersCommand)
{
    // The second point's level needs another range; while the worker waits after the range
    // command the user presses Stop.
    int reads = 0;
    frame.m_onMessage = [&](const Sent& s) {
        if (s.message == UM_SELV && s.w == CMD_READ_U && ++reads == 2) {
            frame.m_app.m_pribor.m_SelV.m_nRange = 3;
            plat::PostMessage(dialog.GetSafeHwnd(), plat::WM_COMMAND, measurement::IDC_START_STOP, 0);
        }
    };
    frame.m_onWait = [&](int64_t ms) {
        const int64_t giveUp = plat::RealMilliseconds() + 5000;
        while (ms == 100 && !dialog.StopRequested() && plat::RealMilliseconds() < giveUp)
            plat::RealSleep(1);
    };
    Run();
    const std::vector<Sent> log = frame.TakeLog();
    const auto values = StepsOfKind(measurement::kPointValuesRead);
    ASSERT_EQ(values.size(), 2u);  // the point in progress was finished
    EXPECT_EQ(values.back().second.Freq, 29000.0);
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log.back(), (Sent{UM_REMOTE_MODE, CMD_OFF, 0}));
    EXPECT_EQ(log[log.size() - 2], (Sent{UM_HFMULT, CMD_OFF, CMD_OFF}));
    EXPECT_EQ(frame.m_app.m_setup.m_nMassFreqMax[1], 5);
    // Only the test's own Stop reached the dialog: the worker posts none after a stop.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.commands, (std::vector<plat::WPARAM>{measurement::IDC_START_STOP}));
    EXPECT_FALSE(dialog.m_bRunning);
}

// 20 coarse points over 24 kHz .. 2.5 MHz, the maximum at point 7 with 8 and 9 above a 3.16th
// of it and 10 below, 6 above and 5 below on the left.
TEST_F(RZFiMeasure, TheAutoProcedureMeasuresTheFinePassesAroundTheMaximum)
{
    settings.m_nProcedure = measurement::procedureAuto;
    settings.m_dFreqStart = 24000.0;
    settings.m_dFreqStop = 2500000.0;
    settings.m_dFreqStep = 10000.0;
    settings.m_nCoarseSteps = 20;
    const double coarse = (2500000.0 - 24000.0) / 19.0;
    const std::map<int, double> peak{{6, 150.0}, {7, 300.0}, {8, 200.0}, {9, 100.0}};
    frame.m_readings = [&](double hz) {
        const double k = (hz - 24000.0) / coarse;
        const int index = int(std::lround(k));
        const bool onGrid = std::fabs(k - index) < 1e-6;
        const double R = onGrid && peak.count(index) ? peak.at(index) : 50.0;
        return ResistiveReadings(10.0, R, 0.02);
    };
    Run();
    const auto announced = StepsOfKind(measurement::kPointFrequencySet);
    const int right = int(3 * coarse / 10000.0 + 3), left = int(2 * coarse / 10000.0 + 3);
    ASSERT_EQ(announced.size(), size_t(20 + right + left));
    const SweepPoint& firstRight = announced[20].second;
    EXPECT_EQ(firstRight.Pass, 1);
    EXPECT_EQ(firstRight.Count, right);
    EXPECT_DOUBLE_EQ(firstRight.Freq, 24000.0 + 7 * coarse);
    const SweepPoint& firstLeft = announced[size_t(20 + right)].second;
    EXPECT_EQ(firstLeft.Pass, 2);
    EXPECT_EQ(firstLeft.Count, left);
    EXPECT_DOUBLE_EQ(announced[size_t(21 + right)].second.Freq, 24000.0 + 7 * coarse - 10000.0);
    EXPECT_NEAR(dialog.m_dThreshold, 300.0 / 3.16, 1e-6);
    EXPECT_EQ(dialog.m_nLeftCount, left);
}

TEST_F(RZFiMeasure, TheReadingsGiveRZXFiAndTheLogLine)
{
    settings.m_dFreqStop = 24000.0;
    frame.m_readings = [](double) { return Readings{4.0, 3.0, 0.02}; };
    dialog.GiveMembers(settings, 1, 3);
    ASSERT_TRUE(dialog.CreateModeless("CRZFistep4"));
    dialog.m_bRunning = 1;
    dialog.OnStep(measurement::kPointValuesRead, {.Freq = 24000.0, .Value1 = 4.0, .Value2 = 3.0, .Value4 = 0.02});
    const RZFiValues v = ComputeRZFi(10.0, {.Value1 = 4.0, .Value2 = 3.0, .Value4 = 0.02});
    EXPECT_NEAR(v.R, 150.0, 1e-9);
    EXPECT_NEAR(v.Z, 150.0, 1e-9);
    EXPECT_NEAR(v.R0, 200.0, 1e-9);
    EXPECT_EQ(v.X, 0.0);
    EXPECT_NEAR(v.Fi, 0.0000573, 1e-7);
    for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{{IDC_R_READOUT, "150.00"},
                                                                          {IDC_Z_READOUT, "150.00"},
                                                                          {IDC_US_READOUT, "4.00000"},
                                                                          {IDC_UM_READOUT, "3.00000"},
                                                                          {IDC_R0_READOUT, "200.00000"},
                                                                          {IDC_IM_READOUT, "0.02000"}})
        EXPECT_EQ(dialog.GetDlgItemText(id).toStdString(), text) << id;
    std::ifstream in(CRZFistep4::LogPath(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "Freq 24000.000; Z 150.000; R 150.000; X 0.000; Fi 0.000; R1 150.000; R0 200.000; "
                           "U\xE3\xE5\xED 10.000; U1 6.000; U2 3.000; U3 4.000; I 0.020;\r\n");
    // A zero current is a microampere; pairs without the voltmeters give Z 0 and X = R.
    const RZFiValues zero = ComputeRZFi(10.0, {.Value1 = 0.0, .Value2 = 0.0, .Value4 = -1.0});
    EXPECT_EQ(zero.I, 1e-6);
    EXPECT_EQ(zero.Z, 0.0);
    EXPECT_NEAR(zero.X, zero.R, 1e-6 * zero.R);
    EXPECT_NEAR(zero.Fi, 45.0, 1e-9);
    dialog.m_bRunning = 0;
}

// Readings no impedance in the circuit gives: the generator's level on the selective
// voltmeter and on the HF voltmeter, the current of 62 Ω alone (R would be |(-3844 / 22500 - 1)
// x 75| = 87.8 Ω against |Z| 62 Ω). The point leaves R undetermined: no number, no R point.
TEST_F(RZFiMeasure, ReadingsThatNoImpedanceGivesLeaveRUndetermined)
{
    const struct {
        const char* name;
        double U3, U2, I;
        bool possible;
    } cases[] = {
        {"150 Ω", 4.0, 3.0, 0.02, true},
        {"R above |Z| within the meters' error", 4.0, 3.0, 0.01985, true},
        {"no resistance at all", 10.0, 10.0, 10.0 / 62.0, false},
        {"R far above |Z|", 1.0, 1.0, 0.02, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComputeRZFi(10.0, {.Value1 = c.U3, .Value2 = c.U2, .Value4 = c.I}).possible, c.possible) << c.name;

    settings.m_dFreqStop = 24000.0;
    dialog.GiveMembers(settings, 1, 3);
    ASSERT_TRUE(dialog.CreateModeless("CRZFistep4"));
    dialog.m_bRunning = 1;
    dialog.OnStep(measurement::kPointValuesRead, {.Freq = 24000.0, .Value1 = 10.0, .Value2 = 10.0, .Value4 = 10.0 / 62.0});
    EXPECT_EQ(dialog.GetDlgItemText(IDC_R_READOUT).toStdString(), "не опр.");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_Z_READOUT).toStdString(), "62.00");
    EXPECT_EQ(dialog.m_graphR.GetCountColl(), 0);
    EXPECT_EQ(dialog.m_graphZ.GetCountColl(), 1);
    std::ifstream in(CRZFistep4::LogPath(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_NE(bytes.str().find("R " + plat::ToCp1251("не опр.") + "; X " + plat::ToCp1251("не опр.")), std::string::npos)
        << bytes.str();
    dialog.m_bRunning = 0;
}

TEST_F(RZFiMeasure, TheTableProcedureMeasuresTheTableInItsOrder)
{
    settings.m_nProcedure = measurement::procedureTable;
    settings.m_arrFreqTable = {50000.0, 24000.0, 100000.0};
    Run();
    std::vector<double> announced;
    for (const auto& [kind, point] : StepsOfKind(measurement::kPointFrequencySet)) {
        announced.push_back(point.Freq);
        EXPECT_EQ(point.Count, 3);
    }
    EXPECT_EQ(announced, settings.m_arrFreqTable);
}

// Esc (and the close box, which is Cancel) while a sweep runs stops it first: the worker is
// joined and the pair switched off before the dialog may go.
TEST_F(RZFiMeasure, EscapeDuringARunStopsItFirst)
{
    frame.m_onWait = [&](int64_t ms) {
        const int64_t giveUp = plat::RealMilliseconds() + 5000;
        while (ms == 2000 && !dialog.StopRequested() && plat::RealMilliseconds() < giveUp)
            plat::RealSleep(1);
    };
    dialog.GiveMembers(settings, 1, 3);
    ASSERT_TRUE(dialog.CreateModeless("CRZFistep4"));
    dialog.SendCommand(measurement::IDC_START_STOP);
    dialog.OnCancel();
    EXPECT_FALSE(dialog.m_bRunning);
    EXPECT_FALSE(dialog.Worker().IsStarted());
    const std::vector<Sent> log = frame.TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), (Sent{UM_REMOTE_MODE, CMD_OFF, 0}));
    EXPECT_EQ(frame.m_app.m_setup.m_nMassFreqMax[1], 5);
}

TEST_F(RZFiMeasure, ADialogDestroyedDuringARunStopsItsWorkerFirst)
{
    auto running = std::make_unique<CRZFistep4>(&frame.m_widget, frame.Host());
    CRZFistep4* dialogInDestruction = running.get();  // reset() empties the pointer first
    frame.m_onWait = [&](int64_t ms) {
        const int64_t giveUp = plat::RealMilliseconds() + 5000;
        while (ms == 2000 && !dialogInDestruction->StopRequested() && plat::RealMilliseconds() < giveUp)
            plat::RealSleep(1);
    };
    running->GiveMembers(settings, 1, 3);
    ASSERT_TRUE(running->CreateModeless("CRZFistep4"));
    running->SendCommand(measurement::IDC_START_STOP);
    running.reset();
    frame.m_onWait = nullptr;
    const std::vector<Sent> log = frame.TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), (Sent{UM_REMOTE_MODE, CMD_OFF, 0}));
}

// A refinement run keeps the points and measures its own range with the ordinary procedure;
// its dialog takes no step of 0.
TEST_F(RZFiMeasure, ARefinementKeepsThePointsAndItsDialogWantsAPositiveStep)
{
    Run();
    ASSERT_EQ(dialog.m_graphR.GetCountColl(), 3);
    dialog.StartRefinement(26000.0, 27000.0, 1000.0, 0);
    measurement::testhost::WaitUntilRunEnds(dialog);
    EXPECT_EQ(dialog.m_graphR.GetCountColl(), 5);
    EXPECT_EQ(dialog.m_bRefine, 0);
    EXPECT_EQ(dialog.m_dFreqStart, 24000.0);  // the settings stay

    plat::TestAnswerer answerer;
    bool okWithZero = true, okWithStep = false;
    answerer.Dialog(IDD_SPECIFICATION)
        .Text(measurement::IDC_FREQ_STEP, "0")
        .Call([&](plat::CDialog& d) { okWithZero = d.GetDlgItem(plat::IDOK)->isEnabled(); })
        .Text(measurement::IDC_FREQ_STEP, "500")
        .Call([&](plat::CDialog& d) { okWithStep = d.GetDlgItem(plat::IDOK)->isEnabled(); })
        .End(plat::IDCANCEL);
    dialog.OnAfcSpecification();
    EXPECT_FALSE(okWithZero);
    EXPECT_TRUE(okWithStep);
    EXPECT_FALSE(dialog.m_bRunning);
}

// A zero step is no points: the pair is switched on and off.
TEST_F(RZFiMeasure, AZeroStepMeasuresNothing)
{
    settings.m_dFreqStep = 0.0;
    Run();
    EXPECT_TRUE(dialog.steps.empty());
    const std::vector<Sent> log = frame.TakeLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], (Sent{UM_HFMULT, CMD_OFF, CMD_OFF}));
    EXPECT_EQ(log.back(), (Sent{UM_REMOTE_MODE, CMD_OFF, 0}));
}

// The graph's notification with 1246 fills the marker readouts (no marker: twenty blanks);
// any other is left alone. The 3 dB buttons share one flag.
TEST_F(RZFiMeasure, MarkerReadoutsFollowTheGraphsNotificationAndThe3dBFlagAlternates)
{
    dialog.GiveMembers(settings, 1, 3);
    ASSERT_TRUE(dialog.CreateModeless("CRZFistep4"));
    dialog.m_strM1 = "kept";
    dialog.WindowProc(graph::UM_GRAPH_NOTIFY, 1, 0);
    EXPECT_EQ(dialog.m_strM1.toStdString(), "kept");
    dialog.WindowProc(graph::UM_GRAPH_NOTIFY, graph::GRAPH_NOTIFY_READOUTS, 0);
    EXPECT_EQ(dialog.m_strM1, QString(20, QLatin1Char(' ')));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_M1), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(dialog.m_b3dBFromMax, 1);
    dialog.SendCommand(IDC_3DB_R);
    dialog.SendCommand(IDC_3DB_Z);
    dialog.SendCommand(IDC_3DB_Z);
    EXPECT_EQ(dialog.m_b3dBFromMax, 0);
}

TEST_F(RZFiMeasure, AnEmptyTableRefusesStartWithAMessage)
{
    settings.m_nProcedure = measurement::procedureTable;
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK, "Таблица частот пуста");
    dialog.GiveMembers(settings, 1, 3);
    ASSERT_TRUE(dialog.CreateModeless("CRZFistep4"));
    frame.TakeLog();
    dialog.SendCommand(measurement::IDC_START_STOP);
    EXPECT_FALSE(dialog.m_bRunning);
    EXPECT_TRUE(frame.TakeLog().empty());
    EXPECT_EQ(dialog.GetDlgItemText(measurement::IDC_START_STOP).toStdString(), "&Старт");
}

}  // namespace
}  // namespace olvendra
