// The selective-voltmeter run dialog and its band engine on a stand-in host: trimmed means,
// sweep points, the curve a cell writes and the debug file's name; the grid by limit and model
// with the inversion, the counts at the start, one run storing the peak of the means and the
// overload, and a stop in the middle of a cell storing nothing more.
#include "CalibrationTestHost.h"
#include "FasterClock.h"
#include "SelVCalibrationRun.h"

#include "Wait.h"
#include "platform/files.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using calibframe::CSelVBandEngine;
using calibframe::CSelVCalibrationRun;
using calibframe::SelVCell;

TEST(SelVBandEngine, TrimmedMeansSweepPointsTargetsAndTheDebugName)
{
    // One lowest and one highest reading are left out: {1, 2, 3, 4, 100} becomes (2 + 3 + 4) / 3 =
    // 3, and {5, 5, 3} keeps a single 5. Two readings are too few to trim and give their plain
    // mean, and one stands for itself.
    const struct {
        std::vector<double> readings;
        double mean;
    } means[] = {{{5, 5, 3}, 5}, {{1, 2, 3, 4, 100}, 3}, {{0.4, 0.4, 0.4}, 0.4}, {{2, 4}, 3}, {{-1.5}, -1.5}};
    for (const auto& m : means)
        EXPECT_EQ(*CSelVBandEngine::TrimmedMean(m.readings), m.mean);
    // No readings give no value at all, so a caller must test the result before using it.
    EXPECT_FALSE(CSelVBandEngine::TrimmedMean({}));

    std::vector<double> sweep;
    // Point 10 is the centre and a step is one bandwidth: for k = 8 the frequency is 100000 − 2 ×
    // 3100 = 93800.
    for (int k = 10 - 2; k <= 10 + 2; ++k)
        sweep.push_back(CSelVBandEngine::SweepFrequency(100000, 3100, k));
    EXPECT_EQ(sweep, (std::vector<double>{93800, 96900, 100000, 103100, 106200}));

    calibtest::TestApp app;
    SelVCell cell;
    cell.singleFrequency = true;
    const struct {
        int limit, mode, row, col;
        halvorsk::tagCALIBR* expected;
    } targets[] = {
        {6, 1, 1, 2, &app.m_SelV.m_Range[2].m_Band[3].m_Calibr[2]},
        {9, 1, 1, 4, &app.m_SelV.m_Range[2].m_Band[3].m_Calibr[0]},
        {2, 2, 1, 0, &app.m_SelVWide.m_Range[2].m_Band[3].m_Calibr[1]},
        {11, 1, 1, 4, &app.m_SelV.m_Range[4].m_Band[3].m_Calibr[0]},
    };
    for (const auto& t : targets) {
        cell.limit = t.limit;
        cell.mode = t.mode;
        // Addresses are compared, so the function must return the curve inside the app's own
        // tables and not a copy.
        EXPECT_EQ(&calibframe::CellCurve(app, cell, 3), t.expected) << t.limit;
    }
    // Without the single frequency the curve follows the row: row 3 gives curve 3.
    cell.singleFrequency = false;
    cell.limit = 0;
    cell.mode = 1;
    cell.row = 3;
    EXPECT_EQ(&calibframe::CellCurve(app, cell, 0), &app.m_SelV.m_Range[0].m_Band[0].m_Calibr[3]);

    cell.limit = 2;
    cell.level = 0.1;
    cell.frequency = 50000;
    // The name is built from the instrument number, the limit, the level, the frequency and the
    // bandwidth, so a change in one of them leads to another file.
    EXPECT_EQ(CSelVBandEngine::DebugFileName(123, cell, 3100), "123_1V_100.0мВ_50000Гц_3100Гц.txt");
    cell.level = 0;
    EXPECT_EQ(calibframe::SelVLevelText(0), "0Вэфф (закоротка)");
}

// A run whose signal is always there: the cells it was asked for, and a choice of options.
class RecordingRun : public CSelVCalibrationRun {
public:
    RecordingRun(const CPluginHost& host, calibframe::SelVRunOptions options) : CSelVCalibrationRun(host, std::move(options)) {}
    std::vector<std::pair<int, int>> m_cells;
    std::function<void()> m_onSignal;

protected:
    // Notes the cell, runs the hook and looks at the running flag only afterwards. A stop pressed
    // inside the hook is thus reported for this very cell, before anything is measured.
    Signal SetUpSignal(const SelVCell& cell) override
    {
        m_cells.emplace_back(cell.row, cell.col);
        if (m_onSignal)
            m_onSignal();
        return Kit().m_bRunning ? Signal::measure : Signal::stopped;
    }
};

// The run neither starts nor saves by itself, so a test decides both. The overload is measured in
// mode 1 alone, and the dated name lets a save go through without a file dialog.
calibframe::SelVRunOptions ManualOptions()
{
    calibframe::SelVRunOptions options;
    options.autoStart = false;
    options.autoSave = false;
    options.engine.measuresOverload = [](int mode) { return mode == 1; };
    options.save.datedName = [] { return std::string("dated.cfg"); };
    return options;
}

class SelVRun : public testing::Test {
protected:
    SelVRun()
    {
        m_test.app.m_setup.m_nTizm[3] = 782;
        // The app keeps a plain pointer to the fixture's request, which therefore has to be a
        // member and not a local.
        m_test.app.m_pSelVW = &m_request;
        m_test.frame.m_bLinkOn = 1;
    }
    // The cells that can be chosen, as row × 5 + column.
    static std::set<int> Visible(const CSelVCalibrationRun& run)
    {
        std::set<int> cells;
        for (int i = 0; i < 25; ++i)
            if (!run.CellHidden(i))
                cells.insert(i);
        return cells;
    }
    // Reads the check boxes themselves, so the dialog must still be open; Visible asks the run
    // object instead and is used after DoModal.
    static std::set<int> Chosen(plat::CDialog& d)
    {
        std::set<int> cells;
        for (int i = 0; i < 25; ++i)
            if (d.IsDlgButtonChecked(calibframe::IDC_RUN_CELL + i))
                cells.insert(i);
        return cells;
    }
    // A minute at the most, so that a failing test never hangs.
    static void WaitForTheRunsEnd(plat::CDialog& d)
    {
        // Measured in real time, because the fixture's clock runs faster and would use up the
        // minute too early.
        const int64_t giveUp = plat::RealMilliseconds() + 60000;
        while (static_cast<CSelVCalibrationRun&>(d).Kit().m_bRunning && plat::RealMilliseconds() < giveUp)
            halvorsk::Wait(0.01);
        // Fails the test if the loop ended by the time limit and not by the run's end.
        EXPECT_FALSE(static_cast<CSelVCalibrationRun&>(d).Kit().m_bRunning);
    }

    // Declared first, so the fast clock is in force before the host is built and until after it is
    // gone.
    FasterClock m_clock{20.0};
    calibtest::TestHost m_test;
    halvorsk::tagSELV_W m_request;
};

TEST_F(SelVRun, GridByLimitAndModelAndTheInversion)
{
    m_test.app.m_setup.m_bNewHF25 = 1;
    const struct {
        // Cells are numbered row × 5 + column, so 5 to 9 are row 1. Limit 5 shows columns 1 to 3
        // of that row.
        int limit, mode;
        std::set<int> visible;
        std::set<int> inverted;
        bool bands;
    } cases[] = {
        {3, 1, {5, 6, 7}, {}, true},
        {5, 1, {6, 7, 8}, {}, true},
        {8, 1, {6, 7}, {}, true},
        {9, 1, {9}, {}, true},
        {4, 1, {5}, {}, true},
        {2, 2, {5, 6, 7, 8, 9}, {}, false},
    };
    // All visible cells are chosen when the dialog opens, so one inversion leaves none. A result
    // that is not empty would mean that hidden cells had been switched on.
    for (const auto& c : cases) {
        RecordingRun run(m_test.host, ManualOptions());
        run.m_nLimit = c.limit;
        run.m_nMode = c.mode;
        std::set<int> chosenFirst, inverted;
        bool bandsShown = false;
        m_test.answerer.Dialog(calibframe::IDD_SELV_RUN)
            .Call([&](plat::CDialog& d) {
                chosenFirst = Chosen(d);
                // Asks whether the control would show within the dialog, which does not depend on
                // the dialog itself being on the screen.
                bandsShown = d.GetDlgItem(calibframe::IDC_RUN_BAND)->isVisibleTo(&d);
            })
            .Click(calibframe::IDC_RUN_INVERT)
            .Call([&](plat::CDialog& d) { inverted = Chosen(d); })
            .End(plat::IDCANCEL, c.limit == 5 ? "dialog_1203_limit5.png" : "");
        run.DoModal();
        EXPECT_EQ(Visible(run), c.visible) << c.limit;
        EXPECT_EQ(chosenFirst, c.visible) << c.limit;
        EXPECT_EQ(inverted, c.inverted) << c.limit;
        EXPECT_EQ(bandsShown, c.bands) << c.limit;
        EXPECT_EQ(run.m_bSingleFrequency, 1);
    }
    m_test.app.m_setup.m_bNewHF25 = 0;  // the older model: every cell of every limit
    RecordingRun run(m_test.host, ManualOptions());
    run.m_nLimit = 4;
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN).End(plat::IDCANCEL);
    run.DoModal();
    EXPECT_EQ(Visible(run).size(), 25u);
    EXPECT_DOUBLE_EQ(run.RowFrequency(1), 250000);
}

TEST_F(SelVRun, StartNeedsACellAndABandAndClampsTheCounts)
{
    // Repeats are held between 3 and 10. The steps s set the sweep from 10 − s to 10 + s with s
    // held between 0 and 10: −1 gives 10 to 10, 12 gives 0 to 20, and 3 gives 7 to 13.
    const struct {
        const char* repeats;
        const char* steps;
        int clampedRepeats, first, last;
    } counts[] = {{"2", "-1", 3, 10, 10}, {"12", "12", 10, 0, 20}, {"4", "3", 4, 7, 13}};
    for (const auto& c : counts) {
        RecordingRun run(m_test.host, ManualOptions());
        // Both start as true, so the checks fail if the scripted steps were never reached.
        bool startWithoutBands = true, startWithoutCells = true;
        int repeats = 0, first = 0, last = 0;
        plat::DialogScript& script = m_test.answerer.Dialog(calibframe::IDD_SELV_RUN);
        // With every band off the start button must be disabled. One band is then switched on and
        // the cells are inverted away, to show that cells are needed as well; the second inversion
        // brings them back.
        for (int b = 0; b < 4; ++b)
            script.Check(calibframe::IDC_RUN_BAND + b, 0);
        script.Call([&](plat::CDialog& d) { startWithoutBands = d.GetDlgItem(calibframe::IDC_RUN_START)->isEnabled(); })
            .Check(calibframe::IDC_RUN_BAND, 1)
            .Click(calibframe::IDC_RUN_INVERT)
            .Call([&](plat::CDialog& d) { startWithoutCells = d.GetDlgItem(calibframe::IDC_RUN_START)->isEnabled(); })
            .Click(calibframe::IDC_RUN_INVERT)
            .Text(calibframe::IDC_RUN_REPEATS, c.repeats)
            .Text(calibframe::IDC_RUN_STEPS, c.steps)
            .Click(calibframe::IDC_RUN_START)
            .Call([&](plat::CDialog&) {
                // Read between the two presses of the same button, the first of which starts the
                // run and the second stops it.
                repeats = run.m_nRepeats;
                first = run.m_nSweepFirst;
                last = run.m_nSweepLast;
            })
            .Click(calibframe::IDC_RUN_START)
            .End(plat::IDCANCEL);
        // Leaving after a started run brings the question up. Cancel leads to the restore request
        // checked at the end of the loop.
        m_test.answerer.Answer(plat::IDCANCEL);  // the unsaved question
        run.DoModal();
        EXPECT_FALSE(startWithoutBands);
        EXPECT_FALSE(startWithoutCells);
        EXPECT_EQ(repeats, c.clampedRepeats) << c.repeats;
        EXPECT_EQ(first, c.first) << c.steps;
        EXPECT_EQ(last, c.last) << c.steps;
        // The clamping touches the members alone; the field keeps what the user typed.
        EXPECT_EQ(run.GetDlgItemText(calibframe::IDC_RUN_REPEATS).toStdString(), c.repeats);  // as typed
        EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 1);
    }
}

TEST_F(SelVRun, ARunStoresThePeakOfTheTrimmedMeansAndTheOverloadAtFullScale)
{
    m_test.app.m_setup.m_bNewHF25 = 1;
    // Turns on the debug file that the end of the test reads.
    m_test.app.m_nDebugOption = 1;
    m_test.frame.m_nInstrumentNumber = 77;
    // A constant source: each reading is 0.75, so the trimmed means, their peak and the overload
    // must all be 0.75.
    m_test.frame.m_source = 0.75;
    calibframe::SelVRunOptions options = ManualOptions();
    // With both options on, the dialog needs no click: it starts, saves and closes with IDOK by
    // itself.
    options.autoStart = true;
    options.autoSave = true;
    RecordingRun run(m_test.host, std::move(options));
    run.m_nLimit = 9;  // the prefilter 1 V: row 1, column 4 alone
    // The last band is switched off, and its curve must keep the default value checked below.
    run.m_bBandOn[3] = 0;
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN).Call([](plat::CDialog& d) { WaitForTheRunsEnd(d); }).EndsItself();
    EXPECT_EQ(run.DoModal(), plat::IDOK);
    EXPECT_EQ(run.m_bBack, 1);
    EXPECT_EQ(run.m_cells, (std::vector<std::pair<int, int>>{{1, 4}}));
    for (int band = 0; band < 3; ++band)
        EXPECT_EQ(m_test.app.m_SelV.m_Range[2].m_Band[band].m_Calibr[0].m_dPoint[4], 0.75) << band;
    EXPECT_EQ(m_test.app.m_SelV.m_Range[2].m_Band[3].m_Calibr[0].m_dPoint[4], halvorsk::tagCALIBR().m_dPoint[4]);
    // The overload is stored once for the range, not for a band.
    EXPECT_EQ(m_test.app.m_SelV.m_Range[2].m_dOverload, 0.75);
    ASSERT_EQ(m_test.app.m_saves.size(), 1u);
    EXPECT_EQ(m_test.app.m_saves[0].name, "dated.cfg");
    const std::vector<calibtest::Sent>& sent = m_test.frame.m_sent;
    // Looked for anywhere among the messages: the test asks that the command was sent, not when.
    EXPECT_NE(std::find(sent.begin(), sent.end(), calibtest::Sent(UM_SELV, CMD_SWITCH_OPTION, CMD_ON)), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), calibtest::Sent(UM_SELV, CMD_POLL, READ_RAW)), sent.end());
    // Being last matters: the run must leave the instrument's output switched off.
    EXPECT_EQ(sent.back(), calibtest::Sent(UM_SELV, CMD_OUTPUT_OFF, 0));

    // The debug file of the last band (the stand-in's bandwidth is the same in all) holds its
    // readings and the overload, whole.
    SelVCell cell;
    // The cell is rebuilt with the run's own values, because the file is found by the name they
    // produce.
    cell.limit = 9;
    cell.level = 0.1;
    cell.frequency = run.RowFrequency(1);
    const std::string debug = plat::FromCp1251(plat::ReadRegularFile(
        plat::DataPath("c:\\123\\") + CSelVBandEngine::DebugFileName(77, cell, m_test.frame.m_dSelVBandwidth), 1 << 16));
    // Searching backwards from position 0 can match just at the start, so this checks the first
    // line of the file.
    EXPECT_EQ(debug.rfind("частота  50000.000, коэф 0.75000000, коэф широкопол -9999.00000000 \r\n", 0), 0u) << debug;
    EXPECT_NE(debug.find("коэф. перегрузки dd2 0.75000000 \r\n"), std::string::npos) << debug;
}

TEST_F(SelVRun, AStopInTheMiddleOfACellStoresNothingMore)
{
    m_test.frame.m_source = 0.5;
    calibframe::SelVRunOptions options = ManualOptions();
    options.autoStart = true;
    options.autoSave = true;
    RecordingRun run(m_test.host, std::move(options));
    run.m_nLimit = 2;
    // The hook runs inside SetUpSignal, so the button is pressed before the cell's first reading
    // and that call already returns stopped.
    run.m_onSignal = [&run] { run.SendCommand(calibframe::IDC_RUN_START); };  // "&Стоп" as the cell starts
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN).Call([](plat::CDialog& d) { WaitForTheRunsEnd(d); }).EndsItself();
    EXPECT_EQ(run.DoModal(), plat::IDOK);
    EXPECT_EQ(run.m_cells.size(), 1u);
    // The point still has the value of a fresh curve, not the 0.5 of the source.
    EXPECT_EQ(m_test.app.m_SelV.m_Range[2].m_Band[0].m_Calibr[0].m_dPoint[0], halvorsk::tagCALIBR().m_dPoint[0]);
    // The automatic save still takes place after a stop, once.
    EXPECT_EQ(m_test.app.m_saves.size(), 1u);
}

}  // namespace
