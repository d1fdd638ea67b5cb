// The generator, DC source, relay, input and stop-watch handlers of the frame against the
// emulator: levels and frequencies as the instrument gets them, the DC ramp on the frame timer,
// the switch-off after a ramp down, the LF frequency sent once, the window updates only outside
// remote mode, the relays and inputs, and the stop-watch timing a wired delay.
#include "FrameOnEmulator.h"

#include "DeviceProgramWindow.h"
#include "HighHandleWindow.h"

#include "commands/ContactCommands.h"
#include "DCGen.h"
#include "DigInOut.h"
#include "MSec.h"
#include "NGen.h"
#include "include/InstrumentCommands.h"
#include "commands/SourceCommands.h"
#include "include/HostInterface.h"
#include "ZemilMessages.h"
#include "platform/clock.h"
#include "platform/thread.h"

#include <QCoreApplication>

#include <vector>

namespace {

// The tests count these commands in the emulator's traffic to tell a frequency that was sent from
// one that was skipped.
constexpr uint8_t kBatchCommand = 20;
constexpr uint8_t kProcessTimeCommand = 33;

// An update an instrument window was posted or sent.
struct Update {
    plat::UINT message;
    int code;
    long value;
    // Comparing all three fields lets a test check a whole list of updates at once, so a missing,
    // extra or reordered update fails too.
    bool operator==(const Update&) const = default;
};

// The frame's instrument window of class Instrument standing in for it with a window but no
// dialog: it keeps the updates it gets, and gives the frame its own object back at the end.
template <class Instrument>
class StandInWindow : public Instrument {
public:
    // `slot` is the frame's own pointer, taken by reference. `m_own` copies the old value in the
    // initializer list, before the body puts this object in its place.
    StandInWindow(CHollcarnApp& app, Instrument*& slot)
        : Instrument(app.MainFrame(), app.m_pSetup, app.m_pVirtualPribor, app.m_pSelVW, app.m_pMSecW), m_slot(slot),
          m_own(slot)
    {
        // The qualified call makes a plain window with a handle, whatever Create the instrument
        // class may have itself.
        plat::Window::Create("StandIn", "instrument");
        slot = this;
    }
    ~StandInWindow() override { m_slot = m_own; }
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        // The test by range needs the update messages to be numbered in one run, with
        // UM_DCSOURCE_UPDATE lowest and UM_INSTR_REFRESH highest. An update numbered outside it
        // would be dropped here without a trace.
        if (message >= UM_DCSOURCE_UPDATE && message <= UM_INSTR_REFRESH)
            m_updates.push_back({message, int(wParam), long(lParam)});
        return 0;
    }
    std::vector<Update> m_updates;

private:
    Instrument*& m_slot;
    Instrument* m_own;
};

class SourceCommands : public FrameOnEmulator {
protected:
    // Reads what the emulated instrument puts out, in volts, and not what the host has recorded
    // about it. The tests check the two separately.
    double Level(CWiring::Source source) { return m_emulator.Model().SourceLevel(source); }
    halvorsk::tagVirtualPribor& Pribor() { return *m_app->m_pVirtualPribor; }
    // The message is handled before the call returns, so the next line of a test can check its
    // effect. Only updates that the frame posts need the event loop to run.
    void Send(plat::UINT message, int code, plat::LPARAM value) { m_frame->SendMessage(message, code, value); }
    // The 250 V source's output for a level: with flat curves the level itself, below the first
    // calibration point too.
    static double DcOutput(double level) { return level; }
};

TEST_F(SourceCommands, HfGeneratorGetsItsFrequencyAndLevel)
{
    StartOnEmulator("COM41");
    Send(UM_HFGEN, CMD_ON, 0);
    // Frequencies go in hundredths of a hertz and levels in millivolts: 100000 * 100 is 100 kHz,
    // and the 2000 below is 2.0 V.
    Send(UM_HFGEN, CMD_SET_FREQ_HF, 100000 * 100);
    Send(UM_HFGEN, CMD_SET_LEVEL_HF, 2000);
    EXPECT_NEAR(m_emulator.Model().SourceFrequency(CWiring::hfGen), 100000.0, 1.0);
    EXPECT_NEAR(Level(CWiring::hfGen), 2.0, 0.01);
    EXPECT_EQ(Pribor().m_HGen.m_bOn, 1);
    EXPECT_DOUBLE_EQ(Pribor().m_HGen.m_dU, 2.0);

    // The length of the log is noted so that the next command can be shown to add nothing to it,
    // while the record still takes the new value: 50 hundredths are 0.5 Hz.
    size_t traffic = m_emulator.Model().Log().size();
    Send(UM_HFGEN, CMD_SET_FREQ_HF, 50);
    EXPECT_DOUBLE_EQ(Pribor().m_HGen.m_dFreq, 0.5) << "a frequency below 1 Hz is recorded";
    EXPECT_EQ(m_emulator.Model().Log().size(), traffic) << "and not sent";

    Send(UM_HFGEN, CMD_OFF, CMD_OFF);
    EXPECT_EQ(Level(CWiring::hfGen), 0.0);
    EXPECT_EQ(m_frame->m_pSourceCommands->m_dHfGenLevel, 0.0);
    EXPECT_EQ(Pribor().m_HGen.m_bOn, 0);
}

TEST_F(SourceCommands, DcSourceRampsOnTheFrameTimerAndSwitchesOffAtZero)
{
    StartOnEmulator("COM42", {"--model", "old-hf"});  // the old model ramps
    StandInWindow<abelvorn::CDCGen> window(*m_app, m_frame->m_windows.m_pDCGen);
    Send(UM_DCSOURCE, CMD_ON, 0);
    // The ramp moves by 5 V a step, and the first step is made within this command. 12000 mV thus
    // gives 5 V at once, then 10 V and 12 V on the two timer ticks below.
    Send(UM_DCSOURCE_2, CMD_SET_LEVEL_DC, 12000);
    EXPECT_NEAR(Level(CWiring::lfGen), DcOutput(5.0), 0.04) << "the first step";
    EXPECT_EQ(m_frame->m_pSourceCommands->m_bDcRampRunning, 1);
    EXPECT_EQ(window.m_bNoClose, 1) << "the window's level input is locked while ramping";
    EXPECT_EQ(m_frame->m_nDcRampTimer, 102u);
    // `m_dDcLevel` holds the target of the ramp and not the present output. It reads 12.0 here
    // while the source still gives 5 V.
    Send(UM_DCSOURCE, CMD_SET_LEVEL_DC, 3000);
    EXPECT_EQ(m_frame->m_pSourceCommands->m_dDcLevel, 12.0) << "a new level during the ramp is ignored";
    // The ticks are given by hand, so the test decides how many steps have run when it looks at
    // the output.
    m_frame->OnTimer(102);
    EXPECT_NEAR(Level(CWiring::lfGen), DcOutput(10.0), 0.1);
    m_frame->OnTimer(102);
    EXPECT_NEAR(Level(CWiring::lfGen), DcOutput(12.0), 0.1);
    EXPECT_EQ(m_frame->m_pSourceCommands->m_bDcRampRunning, 0);
    EXPECT_EQ(window.m_bNoClose, 0) << "and free again at the end";
    EXPECT_EQ(m_frame->m_nDcRampTimer, 0u);

    // The way down uses the same 5 V steps: 12 V falls to 7 V within the command, then to 2 V and
    // to 0 on the ticks. The on flag is cleared at once, so for that time it reads 0 with voltage
    // still on the output.
    Send(UM_DCSOURCE, CMD_OFF, CMD_OFF);
    EXPECT_NEAR(Level(CWiring::lfGen), DcOutput(7.0), 0.05) << "the output ramps down first";
    EXPECT_EQ(Pribor().m_OperTok.m_bOn, 0);
    m_frame->OnTimer(102);
    EXPECT_NEAR(Level(CWiring::lfGen), DcOutput(2.0), 0.01);
    m_frame->OnTimer(102);
    EXPECT_EQ(Level(CWiring::lfGen), 0.0) << "switched off at the end";
    EXPECT_EQ(m_frame->m_pSourceCommands->m_dDcLevel, 0.0);
    EXPECT_EQ(m_frame->m_pSourceCommands->m_dcRamp.m_bOffPending, 0);
    EXPECT_EQ(m_frame->m_nDcRampTimer, 0u);
}

// The two outputs of the LF generator's hardware go off the same way: through a ramp down on
// their own frame timer, off at 0; only the LF generator sends its frequency again after.
TEST_F(SourceCommands, BothRampedOutputsRampDownOnTheirTimerAndGoOffAtZero)
{
    StartOnEmulator("COM45", {"--model", "old-hf"});  // the old model ramps
    // Pointers to members let one loop body check both outputs: each row names the timer id, level
    // and ramp fields that belong to its message.
    struct Output {
        const char* name;
        plat::UINT message;
        int setLevel;
        // Serves both as the id handed to OnTimer and as the value expected in the frame's timer
        // field while the ramp runs; that field is 0 when no ramp runs.
        unsigned timer;
        unsigned CMainFrameBase::*timerId;
        double CSourceCommands::*level;
        CLevelRamp CSourceCommands::*ramp;
        bool frequencySentAgain;
    };
    const Output outputs[] = {
        {"DC source", UM_DCSOURCE, CMD_SET_LEVEL_DC, 102, &CMainFrameBase::m_nDcRampTimer, &CSourceCommands::m_dDcLevel,
         &CSourceCommands::m_dcRamp, false},
        {"LF generator", UM_LFGEN, CMD_SET_LEVEL_LF, 103, &CMainFrameBase::m_nLfRampTimer,
         &CSourceCommands::m_dLfGenLevel, &CSourceCommands::m_lfRamp, true},
    };
    CSourceCommands& sources = *m_frame->m_pSourceCommands;
    for (const Output& output : outputs) {
        SCOPED_TRACE(output.name);
        halvorsk::SharedInt& on = output.message == UM_DCSOURCE ? Pribor().m_OperTok.m_bOn : Pribor().m_LGen.m_bOn;
        // A known value is set before each round, because the check at the end tells the outputs
        // apart by it. The LF generator's off replaces it with -9, which makes the next frequency
        // go out again, and the DC source's off must leave 100000.
        sources.m_nLfFreqParam = 100000;
        Send(output.message, CMD_ON, 0);
        Send(output.message, output.setLevel, 12000);
        // The limit of 10 ticks turns a ramp that never ends into a failed check instead of an
        // endless loop.
        for (int tick = 0; tick < 10 && (sources.*output.ramp).IsRunning(); ++tick)
            m_frame->OnTimer(output.timer);
        // Without a real level here, the later checks for an output of 0 would pass even if
        // nothing had been switched on.
        ASSERT_GT(Level(CWiring::lfGen), 1.0) << "the level reached";

        Send(output.message, CMD_OFF, CMD_OFF);
        EXPECT_EQ(on, 0);
        EXPECT_GT(Level(CWiring::lfGen), 0.0) << "the output ramps down first";
        EXPECT_EQ(m_frame->*output.timerId, output.timer);
        for (int tick = 0; tick < 10 && (sources.*output.ramp).IsRunning(); ++tick)
            m_frame->OnTimer(output.timer);
        EXPECT_EQ(Level(CWiring::lfGen), 0.0) << "switched off at the end";
        EXPECT_EQ(sources.*output.level, 0.0);
        EXPECT_EQ((sources.*output.ramp).m_bOffPending, 0);
        EXPECT_EQ(m_frame->*output.timerId, 0u);
        EXPECT_EQ(sources.m_nLfFreqParam, output.frequencySentAgain ? -9 : 100000);
    }
}

TEST_F(SourceCommands, FinalOffDuringARampEndsTheRamp)
{
    StartOnEmulator("COM43", {"--model", "old-hf"});
    Send(UM_DCSOURCE, CMD_ON, 0);
    // The first 5 V step leaves the ramp to 14 V unfinished, and the final off has to arrive in
    // that state.
    Send(UM_DCSOURCE, CMD_SET_LEVEL_DC, 14000);
    ASSERT_EQ(m_frame->m_pSourceCommands->m_bDcRampRunning, 1);
    // Unlike CMD_OFF, which starts a ramp down, the final off clears the running flag within the
    // command, with no timer tick.
    Send(UM_DCSOURCE, CMD_OFF, CMD_OFF_FINAL);
    EXPECT_EQ(m_frame->m_pSourceCommands->m_bDcRampRunning, 0) << "the close rule would refuse for good";
    Send(UM_DCSOURCE, CMD_ON, 0);
    // 4 V is less than one step, so it is reached without a tick. A running flag left over from
    // the first ramp would make the frame ignore this level.
    Send(UM_DCSOURCE, CMD_SET_LEVEL_DC, 4000);
    EXPECT_NEAR(Level(CWiring::lfGen), DcOutput(4.0), 0.02) << "a later level is taken";
}

TEST_F(SourceCommands, LfFrequencyIsSentOnceUntilTheGeneratorGoesOff)
{
    StartOnEmulator("COM44");
    Send(UM_LFGEN, CMD_ON, 0);
    Send(UM_LFGEN, CMD_SET_FREQ_LF, 100000);
    // Counted after the first frequency went out, so that only a second sending would change the
    // number.
    size_t batches = m_emulator.CountCommands(kBatchCommand);
    EXPECT_NEAR(m_emulator.Model().SourceFrequency(CWiring::lfGen), 1000.0, 0.1);
    Send(UM_LFGEN, CMD_SET_FREQ_LF, 100000);
    EXPECT_EQ(m_emulator.CountCommands(kBatchCommand), batches) << "the same frequency again sends nothing";
    // The calibration frequency changes the generator behind the remembered ordinary one. If that
    // were still taken as sent, the next command would be skipped and the output would stay at the
    // calibration frequency.
    Send(UM_LFGEN, CMD_SET_FREQ_CALIBR, 50000);
    Send(UM_LFGEN, CMD_SET_FREQ_LF, 100000);
    EXPECT_NEAR(m_emulator.Model().SourceFrequency(CWiring::lfGen), 1000.0, 0.1)
        << "after a calibration frequency the ordinary one is sent again";
    Send(UM_LFGEN, CMD_OFF, CMD_OFF);
    Send(UM_LFGEN, CMD_ON, 0);
    // Counted again after the off and on, so that commands sent by those two cannot pass for the
    // frequency.
    batches = m_emulator.CountCommands(kBatchCommand);
    Send(UM_LFGEN, CMD_SET_FREQ_LF, 100000);
    EXPECT_GT(m_emulator.CountCommands(kBatchCommand), batches) << "after the off it is sent again";
}

TEST_F(SourceCommands, LevelWordsReachTheWindowOnlyOutsideRemoteMode)
{
    StartOnEmulator("COM45");
    StandInWindow<ostravane::CNGen> window(*m_app, m_frame->m_windows.m_pNGen);
    Send(UM_LFGEN, CMD_ON, 0);
    Send(UM_LFGEN, CMD_SET_FREQ_LF, 100000);
    Send(UM_LFGEN, CMD_SET_LEVEL_LF, 1000);
    // Lets posted updates arrive before they are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(window.m_updates.size(), 3u);
    EXPECT_EQ(window.m_updates[0].code, CMD_SHOW_DAC1);
    EXPECT_EQ(window.m_updates[1].code, CMD_SHOW_DAC2);
    // The window gets the level a thousand times finer than the command gives it: 1000 mV arrives
    // as 1000000 µV.
    EXPECT_EQ(window.m_updates[2], (Update{UM_GEN_UPDATE, CMD_SHOW_LEVEL, 1000000}));
    EXPECT_NEAR(Level(CWiring::lfGen), 1.0, 0.02);

    window.m_updates.clear();
    Send(UM_REMOTE_MODE, CMD_ON, 0);
    Send(UM_LFGEN, CMD_SET_LEVEL_LF, 1500);
    // Remote mode ends before the event loop runs, so an update posted during it would still
    // arrive and be caught by the check for an empty list.
    Send(UM_REMOTE_MODE, CMD_OFF, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.m_updates.empty());
    EXPECT_NEAR(Level(CWiring::lfGen), 1.5, 0.02);
}

TEST_F(SourceCommands, RemoteValuesOfOtherInstrumentsLeaveTheDcLevelAlone)
{
    StartOnEmulator("COM46");
    Send(UM_DCSOURCE, CMD_REMOTE_U, 3000);
    EXPECT_EQ(m_frame->m_pSourceCommands->m_dDcLevel, 3.0);
    // Each instrument gets a different value, so a value or a clear that reached the wrong level
    // would show in the checks.
    Send(UM_HFGEN, CMD_REMOTE_U, 200000);
    Send(UM_HFGEN, CMD_REMOTE_CLEAR, 0);
    EXPECT_EQ(m_frame->m_pSourceCommands->m_dDcLevel, 3.0);
    Send(UM_LFGEN, CMD_REMOTE_U, 2000);
    EXPECT_EQ(m_frame->m_pSourceCommands->m_dLfGenLevel, 2.0);
    Send(UM_LFGEN, CMD_REMOTE_CLEAR, 0);
    EXPECT_EQ(m_frame->m_pSourceCommands->m_dLfGenLevel, 0.0);
    EXPECT_EQ(m_frame->m_pSourceCommands->m_dDcLevel, 3.0);
    Send(UM_DCSOURCE, CMD_REMOTE_CLEAR, 0);
    EXPECT_EQ(m_frame->m_pSourceCommands->m_dDcLevel, 0.0);
}

TEST_F(SourceCommands, RelaysDriveTheWiredInputs)
{
    StartOnEmulator("COM47");
    StandInWindow<dolvarest::CDigInOut> io(*m_app, m_frame->m_windows.m_pDigInOut);
    StandInWindow<corvinel::CMSec> watch(*m_app, m_frame->m_windows.m_pMSec);
    Send(UM_RELAYS, CMD_ON, 0);
    Send(UM_RELAYS, CMD_OUTPUT_ON, 1);
    EXPECT_EQ(Pribor().m_DigInOut.m_nAux4, 1);
    EXPECT_EQ(io.m_updates, (std::vector<Update>{{UM_DIGIO_UPDATE, CMD_OUTPUT_ON, 1}}));
    EXPECT_EQ(watch.m_updates, (std::vector<Update>{{UM_STOPWATCH_UPDATE, CMD_OUTPUT_ON, 1}}));
    plat::Sleep(100);  // the wiring closes input 1 after 20 ms
    // Bit 1 stands for input 1: 0xFFFD has that bit clear and the other fifteen set.
    constexpr uint32_t kInput1Closed = 0xFFFD;  // a closed input reads 0, the free ones 1

    // The value of a poll is the handle of the window that wants the answer.
    Send(UM_RELAYS, CMD_POLL, io.GetSafeHwnd());
    EXPECT_NE(Pribor().m_DigInOut.m_nInputsOnRequest, kInput1Closed) << "nothing read yet: the scan reads";
    io.m_updates.clear();
    // The scan needs timer ticks to bring in a new input word, so the loop repeats until it shows
    // up, at most 40 times.
    for (int tick = 0; tick < 40 && Pribor().m_DigInOut.m_nInputs != kInput1Closed; ++tick) {
        m_frame->OnTimer(101);
        Send(UM_RELAYS, CMD_READ_INPUTS, 0);
    }
    EXPECT_EQ(Pribor().m_DigInOut.m_nInputs, kInput1Closed);
    EXPECT_EQ(io.m_dwInputs, kInput1Closed) << "the window's bits are written before its update";
    ASSERT_FALSE(io.m_updates.empty());
    EXPECT_EQ(io.m_updates.back(), (Update{UM_DIGIO_UPDATE, CMD_NEW_INPUTS, 0}));

    io.m_updates.clear();
    // With the inputs known, the poll is answered within the call and the answer carries the input
    // word. The update after a scan carries 0 and leaves the word in `m_dwInputs`.
    Send(UM_RELAYS, CMD_POLL, io.GetSafeHwnd());
    EXPECT_EQ(io.m_updates, (std::vector<Update>{{UM_DIGIO_UPDATE, CMD_NEW_INPUTS, plat::LPARAM(kInput1Closed)}}));
    Send(UM_RELAYS, CMD_POLL, 0x7FFFFFF0);
    EXPECT_EQ(io.m_updates.size(), 1u) << "a number that is no window of the host is ignored";
    HighHandleWindow step(UM_DIGIO_UPDATE);  // a calibration step polls with its handle as an int, here negative
    ASSERT_LT(step.AsInt(), 0);
    // The answer arrives only if the negative int is turned back into the same handle.
    Send(UM_RELAYS, CMD_POLL, step.AsInt());
    EXPECT_EQ(step.m_updates, (decltype(step.m_updates){{CMD_NEW_INPUTS, plat::LPARAM(kInput1Closed)}}));

    Send(UM_RELAYS, CMD_OUTPUT_OFF, 1);
    EXPECT_EQ(Pribor().m_DigInOut.m_nAux4, 0);
}

TEST_F(SourceCommands, StopwatchTimesARelayToAWiredInput)
{
    StartOnEmulator("COM48");
    StandInWindow<corvinel::CMSec> window(*m_app, m_frame->m_windows.m_pMSec);
    CWiring wiring;
    wiring.AddPickup({true, 0, 0.0, 3, 150});
    m_emulator.Model().SetWiring(wiring);
    // The request is a record apart from the instrument's own `m_MSec`; CMD_ON copies it there, so
    // it must be filled in first.
    halvorsk::tagMSEC_W& request = *m_app->m_pMSecW;
    request.m_nAux3 = 1;   // start by a relay
    request.m_nAux7 = 0;   // relay 0, switched on
    request.m_nAux10 = 1;
    request.m_nAux6 = 3;   // stop when input 3 closes
    request.m_nAux11 = 1;
    Send(UM_STOPWATCH, CMD_ON, 0);
    halvorsk::tagMSEC_W& msec = Pribor().m_MSec;
    EXPECT_EQ(msec.m_nAux1, 1);
    EXPECT_EQ(msec.m_nAux3, 1) << "the request was copied";
    EXPECT_EQ(m_frame->m_nStopwatchTimer, 104u);
    int64_t deadline = plat::RealMilliseconds() + 5000;
    // Here the real frame timer does the polling, so the event loop has to run. The deadline keeps
    // the test from hanging if no stop is seen.
    while (m_frame->m_nStopwatchTimer && plat::RealMilliseconds() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(m_frame->m_nStopwatchTimer, 0u) << "the stop ended the polling";
    EXPECT_EQ(msec.m_nAux12, 1) << "the start was seen";
    // Count times 256 over the clock frequency gives seconds: with a clock of 256000 Hz, a count
    // of 150 would be 0.150 s.
    EXPECT_NEAR(msec.m_nAux18 * 256.0 / m_app->m_pSetup->m_dTimerClockFreq.Get(), 0.150, 0.002)
        << "the wired 150 ms in the instrument's units (the clock over 256): " << msec.m_nAux18;
    EXPECT_EQ(window.m_bStarted, 1);
    EXPECT_EQ(window.m_nTimeCount, msec.m_nAux18) << "the open window gets the result";

    // Counted once polling has ended, so the one extra read must come from the off itself.
    size_t reads = m_emulator.CountCommands(kProcessTimeCommand);
    Send(UM_STOPWATCH, CMD_OFF, 0);
    EXPECT_EQ(m_emulator.CountCommands(kProcessTimeCommand), reads + 1);
    EXPECT_EQ(msec.m_nAux18, 0);
    EXPECT_EQ(msec.m_nAux1, 0);
}

// The stop-watch's polls step by step, started and stopped by binary inputs the test sets (a
// closed input reads 0): what each poll records and whether the device programs are told.
TEST_F(SourceCommands, StopwatchPollSequence)
{
    DeviceProgramWindow device;
    StartOnEmulator("COM49");
    halvorsk::tagMSEC_W& request = *m_app->m_pMSecW;
    request.m_nAux3 = 0;   // start when input 2 closes
    request.m_nAux7 = 2;
    request.m_nAux10 = 1;
    request.m_nAux6 = 3;   // stop when input 3 closes
    request.m_nAux11 = 1;
    const halvorsk::tagMSEC_W& msec = Pribor().m_MSec;
    const struct {
        const char* step;
        // A clear bit is a closed input: 0xFFFB closes input 2, the start, and 0xFFF3 closes
        // inputs 2 and 3, adding the stop.
        int inputs;  // the input word; -1: leave them
        int code;
        int started;
        bool timed;
        bool told;
    } steps[] = {
        {"armed", 0xFFFF, CMD_ON, 0, false, true},
        {"no start yet", -1, CMD_POLL_START_STOP, 0, false, false},
        {"no start for the start poll", -1, CMD_POLL, 0, false, false},
        {"the start", 0xFFFB, CMD_POLL, 1, false, true},
        {"the start seen again", -1, CMD_POLL, 1, false, false},
        {"no stop yet", -1, CMD_POLL_STOP, 1, false, false},
        {"no stop for the combined poll", -1, CMD_POLL_START_STOP, 1, false, false},
        {"the stop", 0xFFF3, CMD_POLL_START_STOP, 1, true, true},
        {"off", -1, CMD_OFF, 0, false, true},
    };
    for (const auto& s : steps) {
        if (s.inputs >= 0) {
            m_emulator.Model().SetInputs(uint16_t(s.inputs));
            // This wait also keeps start and stop at least 30 ms apart, so the measured count
            // cannot be 0.
            plat::Sleep(30);
        }
        // Only growth of the list matters: a step passes whether the device program was told once
        // or several times.
        const size_t told = device.m_states.size();
        Send(UM_STOPWATCH, s.code, 0);
        EXPECT_EQ(msec.m_nAux12, s.started) << s.step;
        EXPECT_EQ(msec.m_nAux18 != 0, s.timed) << s.step;
        EXPECT_EQ(device.m_states.size() > told, s.told) << s.step;
    }
    EXPECT_EQ(m_frame->m_nStopwatchTimer, 0u);
}

}  // namespace
