// Instrument commands through the host's control window in remote mode, against the emulator:
// from another process and from a thread of the host's own process; a command the host only
// stores (what the relay itself costs) and one that makes an instrument exchange (the commands
// per second a client gets).
#include "ProgramFixture.h"

#include "frame/ControlWnd.h"
#include "frame/HollcarnApp.h"
#include "frame/MainFrame.h"
#include "ZemilMessages.h"
#include "EmulatorOnCom.h"
#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/serial.h"
#include "platform/ui.h"

#include <benchmark/benchmark.h>

namespace {

constexpr char kFrameClassName[] = "HollcarnMainFrame";

// The host's control window once the host runs on the emulator; 0 after 10 s without it.
plat::HWND WaitForControlWindow()
{
    int64_t deadline = plat::RealMilliseconds() + 10000;
    while (plat::RealMilliseconds() < deadline) {
        if (plat::HWND frame = plat::FindWindow(kFrameClassName, nullptr))
            if (plat::HWND control = plat::FindWindowEx(frame, 0, nullptr, CControlWnd::kWindowName))
                return control;
        plat::RealSleep(10);
    }
    return 0;
}

// One command after the other; the exchange argument picks the command.
void SendCommands(benchmark::State& state, plat::HWND control)
{
    plat::SendMessage(control, UM_REMOTE_MODE, CMD_ON, 0);
    plat::SendMessage(control, UM_HFGEN, CMD_ON, 0);
    const bool exchange = state.range(0) == 1;
    long value = 0;
    for (auto _ : state) {
        if (exchange)
            plat::SendMessage(control, UM_HFGEN, CMD_SET_FREQ_HF, 10000000 + (++value % 1000) * 100);
        else
            plat::SendMessage(control, UM_HFGEN, CMD_RAW_LEVEL_1, ++value & 0xFF);
    }
    state.counters["commands_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    plat::SendMessage(control, UM_REMOTE_MODE, CMD_OFF, 0);
}

}  // namespace

// The host in this process: the sender is its GUI thread, the commands run on its control
// thread.
static void BM_RemoteCommandInTheHostProcess(benchmark::State& state)
{
    ProgramFixture world;  // the private folders; no program is started
    EmulatorOnCom emulator;
    if (!emulator.StartOn("COM63")) {
        state.SkipWithError("no emulator");
        return;
    }
    plat::TestAnswerer answerer({plat::IDOK, plat::IDNO});
    CHollcarnApp app;
    if (!app.InitInstance() || !app.MainFrame()->m_bLinkOn) {
        state.SkipWithError("the host did not start on the emulator");
        return;
    }
    SendCommands(state, plat::FindWindowEx(app.MainFrame()->GetSafeHwnd(), 0, nullptr, CControlWnd::kWindowName));
    app.MainFrame()->close();
    app.ExitInstance();
}
BENCHMARK(BM_RemoteCommandInTheHostProcess)
    ->ArgName("exchange")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

// Argument 0: CMD_RAW_LEVEL_1 (stored only); 1: CMD_SET_FREQ_HF (one frequency batch on the wire).
static void BM_RemoteCommandFromAnotherProcess(benchmark::State& state)
{
    ProgramFixture world;
    EmulatorOnCom emulator;
    if (!emulator.StartOn("COM62")) {
        state.SkipWithError("no emulator");
        return;
    }
    plat::Process host = world.StartHost();
    plat::HWND control = WaitForControlWindow();
    if (!control) {
        state.SkipWithError("no control window");
        return;
    }
    SendCommands(state, control);
    host.Kill();
    host.Wait();
}
BENCHMARK(BM_RemoteCommandFromAnotherProcess)
    ->ArgName("exchange")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
