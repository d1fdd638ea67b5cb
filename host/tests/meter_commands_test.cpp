// The frame's meter handlers on the kernel's state without an instrument (the link flag set by
// hand, so every kernel command goes nowhere and only the state records tell what was done):
// reads, corrections, averaging and the windows' members; parts, ranges and registers; the
// selective voltmeter's tuning, prefilter streams and readings; the automatic ranging.
#include "HostAppFixture.h"
#include "HighHandleWindow.h"

#include "frame/HollcarnApp.h"
#include "include/InstrumentCommands.h"
#include "commands/MeterCommands.h"
#include "commands/SelVCommands.h"
#include "CommandValue.h"
#include "frame/MainFrame.h"
#include "Multimetr.h"
#include "MultimetrN.h"
#include "coefficients/PiecewiseLinear.h"
#include "coefficients/SelVCorrection.h"
#include "SelectV.h"
#include "ZemilMessages.h"
#include "common/link/KernelZemilHF.h"
#include "platform/clock.h"
#include "platform/ui.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace halvorsk;

namespace meter_commands_test {

// Fills m_dPoint from index 0 in the order given and leaves later entries as they were, so the
// list must not be longer than the array.
void SetPoints(tagCALIBR& c, std::initializer_list<double> points)
{
    int k = 0;
    for (double p : points)
        c.m_dPoint[k++] = p;
}

// The curve of full scale fs whose raw readings are twice their nominal values.
void Doubled(tagCALIBR& c, double fs)
{
    // The nominal points are half of these: 0, 0.1, 0.2, 0.5 and 1 times fs. With fs = 0.1 a raw
    // 0.05 lies between 0.04 and 0.1, whose nominals are 0.02 and 0.05, and is corrected to 0.025.
    SetPoints(c, {0, 0.2 * fs, 0.4 * fs, fs, 2 * fs});
}

// A window of the host process that asks the HF multimeter for a frequency.
class AskingWindow : public plat::Window {
public:
    // Created at once, so GetSafeHwnd() already gives a handle that a test can pass to CMD_POLL.
    AskingWindow() { Create("Asking", "asking"); }
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        // The answer's code comes in wParam and its value in lParam; other messages are swallowed
        // with 0.
        if (message == UM_HFMULT_UPDATE)
            m_answers.push_back({int(wParam), lParam});
        return 0;
    }
    // Answers in order of arrival, as pairs of code and value.
    std::vector<std::pair<int, plat::LPARAM>> m_answers;
};

// Runs the whole host for each test. A test puts raw values into the kernel's variables (Hf, Lf,
// SelV), sends a command through the frame, then compares the corrected results in Pribor(), the
// frame's members and the windows.
class MeterCommands : public HostApp {
protected:
    // The host without an instrument (its link's box, then the coefficient file's choice
    // cancelled), taken to have one.
    void SetUp() override
    {
        // The port and the prepared answers have to be in place before InitInstance, which already
        // tries the link and asks for the file.
        SetLinkPort("COM98");
        AnswerStartWithoutFile(m_answerer);
        ASSERT_EQ(m_app.InitInstance(), plat::TRUE);
        m_frame = m_app.MainFrame();
        ASSERT_NE(m_frame, nullptr);
        m_frame->m_bScanEnabled = 0;
        // With a factor of 1 a frequency is the kernel's count times m_dClockFreq, so tests make a
        // count by dividing the wanted hertz by it.
        Settings().m_dMetrFactor = 1.0;
        // Set after the start, which found no instrument. With the flag at 0 the frequency reads
        // give fixed demonstration values instead of the kernel's.
        m_frame->m_bLinkOn = 1;
    }
    void TearDown() override
    {
        // The ranging test installs a clock that lives in its own body and is gone by now, so the
        // pointer is dropped before closing the frame can ask for the time.
        plat::InstallClock(nullptr);
        // Null when an assertion in SetUp failed before the frame was fetched; TearDown runs even
        // then.
        if (m_frame) {
            // The close rule would keep a frame whose windows still have a part on.
            irsellane::CMultimetr& hf = *m_frame->m_windows.m_pMultimetr;
            hf.m_bOnU = hf.m_bOnI = hf.m_bOnF = hf.m_bOnF2 = 0;
            m_frame->m_windows.m_pSelectV->m_bOnV = m_frame->m_windows.m_pSelectV->m_bOnGen = 0;
            m_frame->close();
        }
        m_app.ExitInstance();
    }
    void Send(plat::UINT message, plat::WPARAM code, plat::LPARAM value)
    {
        // The message is handled before this returns, so the records can be checked on the next
        // line.
        plat::SendMessage(m_frame->GetSafeHwnd(), message, code, value);
    }
    void Open(int window)
    {
        // This toggles: a second call for the same window would close it, which the assertion
        // below would report. A failed assertion leaves this helper but not the calling test.
        m_frame->m_windows.ToggleInstrumentWindow(window);
        ASSERT_TRUE(m_frame->m_windows.IsInstrumentWindowOpen(window));
    }
    tagSetup& Settings() { return *m_app.m_pSetup; }
    // The instrument's state records: the ranges, the parts switched on and the last corrected
    // readings, or kNoReading.
    tagVirtualPribor& Pribor() { return *m_app.m_pVirtualPribor; }
    // The kernel's side, where tests place raw values with their "new" flags and find the control
    // bits a command has set.
    T_HF_Multimetr& Hf() { return *m_frame->m_link.m_pKernel->Get_Vars_HF_Multimetr(); }
    T_LF_Multimetr& Lf() { return *m_frame->m_link.m_pKernel->Get_Vars_LF_Multimetr(); }
    T_SelVoltmetr& SelV() { return *m_frame->m_link.m_pKernel->Get_Vars_SelVoltmetr(); }

    plat::TestAnswerer m_answerer;
    CHollcarnApp m_app;
    // Null until SetUp has got through InitInstance.
    CMainFrame* m_frame = nullptr;
};

TEST_F(MeterCommands, HfVoltageReadsStoreCorrectedValuesAndShowThemOutsideRemoteMode)
{
    // Range r uses the curve at index r - 1, so this is the one for range 2, selected below.
    Doubled(m_app.m_HMult.m_Calibr[1], 0.1);
    Open(WND_MULTIMETR);
    Send(UM_HFMULT, CMD_SET_RANGE_U, 2);
    irsellane::CMultimetr& window = *m_frame->m_windows.m_pMultimetr;
    // The rows depend on their order. The remote row leaves the window at the 0.07 of the raw row
    // before it, and the row without a new value keeps the record at 0.05. A negative lParam turns
    // the record into kNoReading, while the frame still holds 0.05.
    const struct {
        const char* what;
        int remote;
        int isNew;
        double raw;
        plat::LPARAM lParam;
        double record, frame, shown, shownRaw;
    } cases[] = {
        {"corrected", 0, 1, 0.05, 0, 0.025, 0.025, 0.025, 0.05},
        {"raw", 0, 1, 0.07, READ_RAW, 0.07, 0.07, 0.07, 0.07},
        {"remote mode: no window", 1, 1, 0.1, 0, 0.05, 0.05, 0.07, 0.07},
        {"no new value", 0, 0, 0.3, 0, 0.05, 0.05, 0.07, 0.07},
        {"no new value, negative lParam", 0, 0, 0.3, -1, kNoReading, 0.05, 0.07, 0.07},
    };
    for (const auto& c : cases) {
        m_frame->m_bRemoteMode = c.remote;
        Hf().m_bNewU = c.isNew;
        Hf().m_dU = c.raw;
        Send(UM_HFMULT, CMD_READ_U, c.lParam);
        EXPECT_DOUBLE_EQ(Pribor().m_HMult.m_dU, c.record) << c.what;
        EXPECT_DOUBLE_EQ(m_frame->m_dHfU, c.frame) << c.what;
        EXPECT_DOUBLE_EQ(window.m_dU, c.shown) << c.what;
        // The window gets the uncorrected value beside the corrected one: 0.05 next to 0.025 in
        // the first row.
        EXPECT_DOUBLE_EQ(window.m_dDebug[0], c.shownRaw) << c.what;
    }
}

TEST_F(MeterCommands, HfPartsRangesAndTheRegister)
{
    tagHMULT_W& record = Pribor().m_HMult;
    Send(UM_HFMULT, CMD_ON, PART_AMMETER);
    Send(UM_HFMULT, CMD_ON, PART_FREQ_I);
    // Both flags must be 1 to make 2; the sums below work the same way.
    EXPECT_EQ(record.m_bScan[1] + record.m_bScan[3], 2);
    Send(UM_HFMULT, CMD_ON, 1140);
    EXPECT_EQ(Hf().m_dwTimeCode, 1140u) << "any other part is the measuring time";
    Send(UM_HFMULT, CMD_OFF, PART_FREQ_I);
    EXPECT_EQ(record.m_bScan[3], 0);
    // CMD_OFF given as the part switches off all four, including the ammeter still on from above.
    Send(UM_HFMULT, CMD_OFF, CMD_OFF);
    EXPECT_EQ(record.m_bScan[0] + record.m_bScan[1] + record.m_bScan[2] + record.m_bScan[3], 0);

    // range word: the kernel's table of the passport's variant
    const struct {
        int variant;
        plat::LPARAM range;
        int recordRange;
        uint32_t bits;
    } ranges[] = {{0, 3, 3, 7}, {1, 3, 3, 3}, {1, 1, 3, 3}, {0, 5, 5, 5}};
    // Order matters here too: the request for range 1 leaves range 3 and bits 3 from the row
    // before it.
    for (const auto& c : ranges) {
        Settings().m_bHMultOption = uint8_t(c.variant);
        // A value that is not kNoReading, so that a discarded reading can be told from an
        // untouched one.
        record.m_dU = 1.0;
        Send(UM_HFMULT, CMD_SET_RANGE_U, c.range);
        EXPECT_EQ(record.m_nRangeU, c.recordRange) << c.range;
        // The voltage range takes the three lowest bits; the mask leaves out bit 8, which belongs
        // to the current range.
        EXPECT_EQ(Hf().m_dwControl & 7u, c.bits) << c.range;
        EXPECT_EQ(record.m_dU, c.range < 2 ? 1.0 : kNoReading) << "range 1 changes nothing";
    }
    Send(UM_HFMULT, CMD_SET_RANGE_I, 1);
    // The current range is a single bit, set for range 1 and clear for range 2.
    EXPECT_EQ(Hf().m_dwControl & 8u, 8u);
    Send(UM_HFMULT, CMD_SET_RANGE_I, 2);
    EXPECT_EQ(Hf().m_dwControl & 8u, 0u);
    EXPECT_EQ(record.m_nRangeI, 2);
    EXPECT_EQ(record.m_dI, kNoReading);
}

TEST_F(MeterCommands, HfFrequencyIsAveragedOverTheNewestReadings)
{
    Settings().m_nMassFreqMax[1] = 3;
    const double perCount = Settings().m_dClockFreq;  // factor 1
    // With a length of 3, the fourth reading pushes out the first: (200 + 300 + 400) / 3 = 300.
    // The tiny last reading is recorded as it is, not as a mean of about 233, though the history
    // still holds three entries.
    const struct {
        double hz;
        double averaged;
        size_t history;
    } cases[] = {{100, 100, 1}, {200, 150, 2}, {300, 200, 3}, {400, 300, 3}, {0.0005, 0.0005, 3}};
    for (const auto& c : cases) {
        Hf().m_bNewFU = 1;
        Hf().m_dFU = c.hz / perCount;
        Send(UM_HFMULT, CMD_READ_F_U, 0);
        EXPECT_NEAR(Pribor().m_HMult.m_dFreqU, c.averaged, 1e-9) << c.hz;
        EXPECT_NEAR(m_frame->m_dHfFU, c.hz, 1e-9) << "the frame keeps the reading itself";
        EXPECT_EQ(m_frame->m_pMeterCommands->m_histHfFU.size(), c.history) << c.hz;
    }
    // An averaging length of 0 still averages the reading itself.
    Settings().m_nMassFreqMax[1] = 0;
    Hf().m_dFU = 100 / perCount;
    Send(UM_HFMULT, CMD_READ_F_U, 0);
    EXPECT_NEAR(Pribor().m_HMult.m_dFreqU, 100, 1e-9);
    // No meter factor: no reading rather than an infinite frequency.
    Settings().m_dMetrFactor = 0.0;
    Send(UM_HFMULT, CMD_READ_F_I, 0);
    EXPECT_EQ(Pribor().m_HMult.m_dFreqI, kNoReading);
}

// A command that changes what the meters measure forgets the readings averaged before it: the
// mean after a range change or a generator's new frequency holds only readings taken since.
TEST_F(MeterCommands, AChangeOfWhatTheMetersMeasureForgetsTheAveragedFrequencies)
{
    Settings().m_nMassFreqMax[1] = 3;
    const double perCount = Settings().m_dClockFreq;  // factor 1
    // Feeds one reading in hertz through the handler and returns the averaged value from the
    // record.
    const auto read = [&](double hz) {
        Hf().m_bNewFU = 1;
        Hf().m_dFU = hz / perCount;
        Send(UM_HFMULT, CMD_READ_F_U, 0);
        return double(Pribor().m_HMult.m_dFreqU);
    };
    // Between a reading of 100 and one of 300 comes the command. If the history survives, the mean
    // is (100 + 300) / 2 = 200; if it is forgotten, 300 stands alone.
    const struct {
        const char* what;
        plat::UINT message;
        plat::WPARAM code;
        plat::LPARAM value;
        double averaged;
    } cases[] = {
        {"a voltage read keeps them", UM_HFMULT, CMD_READ_U, 0, 200},
        {"the HF multimeter's range", UM_HFMULT, CMD_SET_RANGE_U, 3, 300},
        {"the HF generator's frequency", UM_HFGEN, CMD_SET_FREQ_HF, FrequencyParam(100000), 300},
    };
    for (const auto& c : cases) {
        // Starts the row with an empty history, so that the mean depends on its own two readings.
        m_frame->m_pMeterCommands->ResetAveragingBuffers(0);
        read(100);
        Send(c.message, c.code, c.value);
        EXPECT_NEAR(read(300), c.averaged, 1e-9) << c.what;
    }
}

TEST_F(MeterCommands, HfWindowShowsDemonstrationFrequenciesWithoutALink)
{
    Open(WND_MULTIMETR);
    // Cleared after opening the window, so that both reads take the path without a link.
    m_frame->m_bLinkOn = 0;
    Send(UM_HFMULT, CMD_READ_F_I, 0);
    Send(UM_HFMULT, CMD_READ_F_U, 0);
    EXPECT_DOUBLE_EQ(m_frame->m_dHfFI, 222222.222);
    EXPECT_DOUBLE_EQ(m_frame->m_dHfFU, 333333.333);
    // The window's values have two decimals where the frame's have three, so the two are compared
    // with different constants.
    EXPECT_DOUBLE_EQ(m_frame->m_windows.m_pMultimetr->m_dF_I, 222222.22);
    EXPECT_DOUBLE_EQ(m_frame->m_windows.m_pMultimetr->m_dF, 333333.33);
}

TEST_F(MeterCommands, HfPollAnswersOnlyAWindowOfTheHost)
{
    AskingWindow asker;
    Hf().m_bNewFU = 1;
    Hf().m_dFU = 1000.0 / Settings().m_dClockFreq;
    // The address of the window object, an arbitrary number and -1 are not handles of a host
    // window, so the handler must neither answer nor use them as pointers.
    for (plat::LPARAM notAWindow : {plat::LPARAM(&asker), plat::LPARAM(12345), plat::LPARAM(-1)})
        Send(UM_HFMULT, CMD_POLL, notAWindow);
    EXPECT_TRUE(asker.m_answers.empty());
    Send(UM_HFMULT, CMD_POLL, asker.GetSafeHwnd());
    ASSERT_EQ(asker.m_answers.size(), 1u);
    EXPECT_EQ(asker.m_answers[0].first, CMD_NEW_F_U);
    // Frequencies travel in hundredths of a hertz: 1000.0 Hz arrives as 100000.
    EXPECT_EQ(asker.m_answers[0].second, 100000);
    EXPECT_DOUBLE_EQ(m_frame->m_dHfFU, 1000.0);
    m_frame->m_bRemoteMode = 1;
    Send(UM_HFMULT, CMD_POLL, asker.GetSafeHwnd());
    EXPECT_EQ(asker.m_answers.size(), 1u) << "no answers in remote mode";
}

// The clock adjustment's dialog polls with its handle as an int, which a handle with the top bit
// set makes negative.
TEST_F(MeterCommands, HfPollAnswersAWindowWhoseHandleCameAsANegativeInt)
{
    HighHandleWindow asker(UM_HFMULT_UPDATE);
    // The test proves nothing unless the handle really turns negative as an int.
    ASSERT_LT(asker.AsInt(), 0);
    Hf().m_bNewFU = 1;
    Hf().m_dFU = 1000.0 / Settings().m_dClockFreq;
    // Widening a negative int to LPARAM extends its sign, so the value that arrives may differ
    // from the handle in its upper bits and must still find the window.
    Send(UM_HFMULT, CMD_POLL, asker.AsInt());
    EXPECT_EQ(asker.m_updates, (decltype(asker.m_updates){{CMD_NEW_F_U, 100000}}));
}

TEST_F(MeterCommands, LfDirectVoltageNeedsItsPolarityBit)
{
    tagLMULT_W& record = Pribor().m_LMult;
    record.m_nKindU = 1;
    record.m_nRangeU = 2;
    // The two curves differ so that the result tells which was used: a raw 2.0 becomes 1.0 by the
    // DC curve and 0.5 by the AC one.
    Doubled(m_app.m_LMultDC.m_Calibr[1], 3.0);                  // status bit set
    SetPoints(m_app.m_LMult.m_Calibr[1], {0, 1.2, 2.4, 6, 12});  // AC: four times
    Open(WND_MULTIMETRN);
    jovastrel::CMultimetrN& window = *m_frame->m_windows.m_pMultimetrN;
    // The window's coupling is set as well as the record's kind, because the rows run both in and
    // out of remote mode.
    window.m_nACDC = 1;
    const struct {
        const char* what;
        int remote;
        int status;
        plat::LPARAM lParam;
        double record;
    } cases[] = {
        {"positive", 0, 1, 0, 1.0},
        {"no polarity in the window's DC", 0, 0, 0, kNoReading},
        {"no polarity in remote mode", 1, 0, 0, kNoReading},
        {"AC tables whatever the coupling", 1, 1, READ_AC, 0.5},
        {"raw", 1, 1, READ_RAW, 2.0},
    };
    for (const auto& c : cases) {
        m_frame->m_bRemoteMode = c.remote;
        Lf().m_bNewU = 1;
        Lf().m_dU = 2.0;
        Lf().m_bStatusFU = c.status;
        Send(UM_LFMULT, CMD_READ_U, c.lParam);
        EXPECT_DOUBLE_EQ(record.m_dU, c.record) << c.what;
        // The status is recorded even when the missing polarity bit turns the reading into
        // kNoReading.
        EXPECT_EQ(record.m_nStatusU, c.status) << c.what;
    }
    // From the last row, which reads raw; the frame is updated in remote mode too.
    EXPECT_DOUBLE_EQ(m_frame->m_dLfU, 2.0);
    EXPECT_EQ(window.m_bSignU, 0);
    EXPECT_DOUBLE_EQ(window.m_dKU, 2.0);
}

TEST_F(MeterCommands, LfPartsPeriodsAndTheRegister)
{
    tagLMULT_W& record = Pribor().m_LMult;
    Send(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    EXPECT_EQ(record.m_bScan[0] + record.m_bScan[2], 2) << "the voltmeter brings its frequency meter";
    Send(UM_LFMULT, CMD_RESTART_FREQ, 1);
    // One command sets both kinds and the fourth scan flag to 1.
    EXPECT_EQ(record.m_nKindU + record.m_nKindI + record.m_bScan[3], 3);
    Send(UM_LFMULT, CMD_OFF, CMD_OFF);
    // m_nAux1 is inverted: 1 means the filter is off, 0 that it is on.
    EXPECT_EQ(record.m_nAux1, 1) << "the filter goes off with everything";
    Send(UM_LFMULT, CMD_ON, CMD_OUTPUT_ON);
    EXPECT_EQ(record.m_nAux1, 0);

    Send(UM_LFMULT, CMD_ON, PART_PERIOD_ON);
    EXPECT_EQ(record.m_nAux2, 1);
    EXPECT_EQ(Lf().m_dwFreqMode, 1u);
    EXPECT_EQ(Lf().m_dwPeriodA + Lf().m_dwPeriodB, 56u);
    // 5000 is no part code, so it is taken as the measuring time.
    Send(UM_LFMULT, CMD_ON, 5000);
    EXPECT_EQ(Lf().m_dwTimeCode, 5000u);
    EXPECT_EQ(Lf().m_dwFreqMode, 1u) << "the period mode follows the record";

    // By periods the count is the time of 50 periods; a count of 0 is no reading.
    Lf().m_bNewFI = 1;
    // The frequency is 50 * clock / count, so a count of 50 * clock / 1000 comes back as 1000 Hz.
    // That division is why a count of 0 needs its own case.
    Lf().m_dFI = 50.0 * Settings().m_dClockFreq / 1000.0;
    Send(UM_LFMULT, CMD_READ_F_I, 0);
    EXPECT_NEAR(record.m_dFreqI, 1000.0, 1e-9);
    Lf().m_dFI = 0.0;
    Send(UM_LFMULT, CMD_READ_F_I, 0);
    EXPECT_EQ(record.m_dFreqI, kNoReading);
    Send(UM_LFMULT, CMD_ON, PART_PERIOD_OFF);
    EXPECT_EQ(Lf().m_dwFreqMode, 0u);

    // The two lowest control bits do not follow the range number, and ranges 0 and 4 share the
    // value 0, so the record alone tells those two apart.
    const struct {
        plat::LPARAM range;
        uint32_t bits;
    } ranges[] = {{0, 0}, {1, 3}, {2, 1}, {3, 2}, {4, 0}};
    for (const auto& c : ranges) {
        Send(UM_LFMULT, CMD_SET_RANGE_U, c.range);
        EXPECT_EQ(record.m_nRangeU, c.range);
        EXPECT_EQ(Lf().m_dwControl & 3u, c.bits) << c.range;
    }
}

TEST_F(MeterCommands, LfFrequencyGoesToTheDebugLogWithTheDebugOption)
{
    // Sends the log into the test's own folder; it must be set before the first read that could
    // write.
    m_world.SetEnv("ZEMIL_DATA_DIR", m_folder.string());
    Lf().m_bNewFU = 1;
    Lf().m_dFU = 0.5;
    Send(UM_LFMULT, CMD_READ_F_U, 0);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "MultL.txt"));
    m_app.m_nDebugOption = 1;
    // Two reads show that lines are appended. The read made before the option was on has left no
    // line.
    Send(UM_LFMULT, CMD_READ_F_U, 0);
    Send(UM_LFMULT, CMD_READ_F_U, 0);
    std::ifstream log(m_folder / "MultL.txt");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_EQ(text.str(), "0.500000000000, 12000000.000, 12000000.000\n"
                          "0.500000000000, 12000000.000, 12000000.000\n");
}

TEST_F(MeterCommands, SelVRangeWordsBandsAndTheKernelState)
{
    // The word is the range less 1, plus 10 for the new model, or plus 20 for the new model with
    // its prefilter: range 3 gives 2, 12 or 22. The old model ignores the prefilter, so range 1
    // gives 0.
    const struct {
        int newModel;
        int prefilter;
        plat::LPARAM range;
        int word;
    } words[] = {{0, 0, 3, 2}, {1, 0, 3, 12}, {1, 1, 3, 22}, {0, 1, 1, 0}};
    for (const auto& c : words) {
        Settings().m_bNewHF25 = c.newModel;
        Pribor().m_SelV.m_nAux2 = c.prefilter;
        Pribor().m_SelV.m_dU = 1.0;
        Send(UM_SELV, CMD_SET_RANGE_U, c.range);
        EXPECT_EQ(SelV().m_nRange, c.word) << c.range;
        EXPECT_EQ(Pribor().m_SelV.m_dU, kNoReading);
        EXPECT_EQ(Pribor().m_SelV.m_dAux2, kNoReading);
    }
    // Band 5 is outside the table and gets the bandwidth of band 1, though the record keeps the 5.
    const struct {
        plat::LPARAM band;
        double bandwidth;
    } bands[] = {{0, 3100}, {1, 1740}, {2, 400}, {3, 25}, {5, 1740}};
    for (const auto& c : bands) {
        // Set anew for each row, to show that a band change forgets the tuned frequency.
        m_frame->m_pSelVCommands->m_dSelVFreq = 1e5;
        Send(UM_SELV, CMD_SET_BAND, c.band);
        EXPECT_EQ(m_frame->m_dSelVBandwidth, c.bandwidth) << c.band;
        EXPECT_EQ(m_frame->m_pSelVCommands->m_dSelVFreq, 0.0);
        EXPECT_EQ(Pribor().m_SelV.m_nAux1, c.band);
    }

    // CMD_ON takes its settings from this request record: band, range, frequency and measuring
    // time are filled in before it is sent.
    tagSELV_W& request = *m_app.m_pSelVW;
    request.m_nAux1 = 2;
    request.m_nRange = 4;
    request.m_dFreq = 100000.0;
    request.m_nAux4 = 777;
    // Index 3 belongs to range 4, the one requested above.
    m_app.m_SelV.m_Range[3].m_dOverload = 5.0;
    Settings().m_bNewHF25 = 0;
    Send(UM_SELV, CMD_ON, 0);
    EXPECT_EQ(Pribor().m_SelV.m_nAux1, 2);
    EXPECT_EQ(Pribor().m_SelV.m_nRange, 4);
    EXPECT_EQ(Pribor().m_SelV.m_bScan[0] + Pribor().m_SelV.m_bScan[1], 2);
    EXPECT_EQ(m_frame->m_dSelVBandwidth, 400.0);
    EXPECT_EQ(SelV().m_dwTimeCode, 777u);
    // Worked out, the limit is 1.2 * 5.0 - 0.02 = 5.98, stored at the index of range 4.
    EXPECT_DOUBLE_EQ(SelV().m_dOverload[3], (1.2 * 5.0 * 1.0 - 0.02) / 1.0);
    Send(UM_SELV, CMD_OFF, CMD_OFF);
    EXPECT_EQ(Pribor().m_SelV.m_bScan[0] + Pribor().m_SelV.m_bScan[1] + Pribor().m_SelV.m_nAux2, 0);
}

TEST_F(MeterCommands, SelVPrefilterStreams)
{
    Send(UM_SELV, CMD_SWITCH_OPTION, CMD_ON);
    EXPECT_EQ(Pribor().m_SelV.m_nAux2, 1);
    EXPECT_EQ(m_frame->m_pSelVCommands->m_aFpaaConfig.size(), 212u) << "the primary configuration";
    // Again in hundredths of a hertz: this is 100000.0 Hz.
    Send(UM_SELV, CMD_SET_FREQ_HF, 10000000);
    EXPECT_EQ(m_frame->m_pSelVCommands->m_aFpaaConfig.size(), 212u) << "the old model retunes no prefilter";
    Settings().m_bNewHF25 = 1;
    Send(UM_SELV, CMD_SET_FREQ_HF, 10000000);
    // The buffer is replaced, not extended: 88 bytes follow the 212. The assertion also guards the
    // index used below.
    ASSERT_EQ(m_frame->m_pSelVCommands->m_aFpaaConfig.size(), 88u) << "two biquads retuned";
    EXPECT_EQ(m_frame->m_pSelVCommands->m_aFpaaConfig[4], 0xD5);
    EXPECT_EQ(m_frame->m_pSelVCommands->m_dSelVFreq, 100000.0);
    EXPECT_EQ(Pribor().m_SelV.m_dFreq, 100000.0);
    Send(UM_SELV, CMD_SWITCH_OPTION, CMD_OFF);
    EXPECT_EQ(Pribor().m_SelV.m_nAux2, 0);
}

TEST_F(MeterCommands, SelVReadingsAndTheirWindowUpdates)
{
    Open(WND_SELECTV);
    glassvorn::CSelectV& window = *m_frame->m_windows.m_pSelectV;
    tagSELV_W& record = Pribor().m_SelV;
    record.m_nRange = 3;
    record.m_nAux1 = 0;
    // Range 3 and band 0, as set in the record, pick m_Range[2].m_Band[0]. This curve serves
    // CMD_READ_U and turns a raw 0.5 into 0.25.
    Doubled(m_app.m_SelV.m_Range[2].m_Band[0].m_Calibr[0], 1.0);
    // The wide curve serves CMD_POLL and goes the other way, a raw 0.5 becoming 1.0, so a mix-up
    // of the two tables would show.
    SetPoints(m_app.m_SelVWide.m_Range[2].m_Band[0].m_Calibr[0], {0, 0.05, 0.1, 0.25, 0.5});  // halved
    SelV().m_bNew1 = 1;
    SelV().m_dValue1 = 0.5;
    Send(UM_SELV, CMD_READ_U, 0);
    EXPECT_DOUBLE_EQ(record.m_dU, 0.25);
    EXPECT_DOUBLE_EQ(m_frame->m_dSelVLevel, 0.25);
    EXPECT_DOUBLE_EQ(window.m_dLevel, 0.25);
    EXPECT_DOUBLE_EQ(window.m_dDebugA, 0.5);
    SelV().m_bNew1 = 0;
    Send(UM_SELV, CMD_READ_U, 0);
    // Unlike the HF voltage with an lParam of 0, a read without a new value here wipes the record.
    EXPECT_EQ(record.m_dU, kNoReading);
    EXPECT_DOUBLE_EQ(window.m_dLevel, 0.25) << "no reading, no update";

    SelV().m_bNew2 = 1;
    SelV().m_dValue2 = 0.5;
    Send(UM_SELV, CMD_POLL, 0);
    EXPECT_DOUBLE_EQ(record.m_dAux2, 1.0);
    EXPECT_DOUBLE_EQ(m_frame->m_dSelVPoll, 1.0);
    EXPECT_DOUBLE_EQ(window.m_dWideLevel, 1.0);
    EXPECT_DOUBLE_EQ(window.m_dDebugB, 0.5);
    SelV().m_bNew2 = 0;
    Send(UM_SELV, CMD_POLL, 0);
    EXPECT_EQ(record.m_dAux2, kNoReading);
    EXPECT_DOUBLE_EQ(window.m_dWideLevel, 1.0);
}

TEST_F(MeterCommands, AutoRangeMovesOneWayUntilTheReadingFits)
{
    // Waiting moves this clock instead of taking real time, so the ranging's pauses can be
    // measured exactly.
    plat::ManualClock clock;
    plat::InstallClock(&clock);
    m_frame->m_bLinkOn = 0;  // no measurement: the kernel's value stays as set
    m_frame->m_bRemoteMode = 1;
    m_frame->m_bAutoRangeHfU = m_frame->m_bAutoRangeHfI = m_frame->m_bAutoRangeLfU =
        m_frame->m_bAutoRangeLfI = m_frame->m_bAutoRangeSelV = 1;
    tagVirtualPribor& vp = Pribor();
    // The pause is counted per step: three HF steps from 5 to 2 take 300, four steps of the
    // selective voltmeter from 5 to 1 take 4000, and a range that stays put takes 0. A reading of
    // 50.0 climbs no further than range 5.
    const struct {
        const char* what;
        plat::UINT message;
        int code;
        SharedInt* range;
        double* value;
        int* isNew;
        double reading;
        int from, to;
        int64_t waited;
    } cases[] = {
        {"HF volts down", UM_HFMULT, CMD_READ_U, &vp.m_HMult.m_nRangeU, &Hf().m_dU, &Hf().m_bNewU, 0.05, 5, 2, 300},
        {"HF volts up to the top", UM_HFMULT, CMD_READ_U, &vp.m_HMult.m_nRangeU, &Hf().m_dU, &Hf().m_bNewU, 50.0, 2, 5, 300},
        {"HF amperes up", UM_HFMULT, CMD_READ_I, &vp.m_HMult.m_nRangeI, &Hf().m_dI, &Hf().m_bNewI, 0.5, 1, 2, 100},
        {"LF 400 V stays on the highest", UM_LFMULT, CMD_READ_U, &vp.m_LMult.m_nRangeU, &Lf().m_dU, &Lf().m_bNewU, 400.0, 4, 4, 0},
        {"selective voltmeter down", UM_SELV, CMD_READ_U, &vp.m_SelV.m_nRange, &SelV().m_dValue1, &SelV().m_bNew1, 0.005, 5, 1, 4000},
    };
    for (const auto& c : cases) {
        *c.range = c.from;
        *c.isNew = 1;
        *c.value = c.reading;
        const int64_t before = clock.Now();
        // READ_RAW keeps the correction curves out, so the choice of range rests on the reading as
        // set.
        EXPECT_EQ(m_frame->m_pMeterCommands->AutoRangeMeter(c.message, c.code, READ_RAW), 0);
        EXPECT_EQ(int(*c.range), c.to) << c.what;
        EXPECT_EQ(clock.Now() - before, c.waited) << c.what;
    }
    // Without its flag the meter is only read.
    m_frame->m_bAutoRangeHfU = 0;
    vp.m_HMult.m_nRangeU = 5;
    m_frame->m_pMeterCommands->AutoRangeMeter(UM_HFMULT, CMD_READ_U, READ_RAW);
    EXPECT_EQ(vp.m_HMult.m_nRangeU, 5);
    // The kernel still holds the 50.0 of the second row; finding it in the frame shows that the
    // meter was read.
    EXPECT_DOUBLE_EQ(m_frame->m_dHfU, 50.0);
    // A message that belongs to no meter also returns 0.
    EXPECT_EQ(m_frame->m_pMeterCommands->AutoRangeMeter(UM_RELAYS, CMD_READ_U, 0), 0);
}

}  // namespace meter_commands_test
