// Instrument commands sent from another process through the host's control window in remote
// mode, against the emulator: a command the host only stores (what the relay itself costs) and
// a command that makes an instrument exchange (commands per second a remote client gets).
#include "ProgramFixture.h"

#include "ZemilMessages.h"
#include "emulator/Emulator.h"
#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/serial.h"

#include <benchmark/benchmark.h>

namespace {

constexpr char kControlWindowName[] = "ZemilHF Control Window";
constexpr char kFrameClassName[] = "HollcarnMainFrame";

// The host's control window once the host runs on the emulator; 0 after 10 s without it.
plat::HWND WaitForControlWindow()
{
    int64_t deadline = plat::RealMilliseconds() + 10000;
    while (plat::RealMilliseconds() < deadline) {
        if (plat::HWND frame = plat::FindWindow(kFrameClassName, nullptr))
            if (plat::HWND control = plat::FindWindowEx(frame, 0, nullptr, kControlWindowName))
                return control;
        plat::RealSleep(10);
    }
    return 0;
}

}  // namespace

// Argument 0: CMD_RAW_LEVEL_1 (stored only); 1: CMD_SET_FREQ_HF (one frequency batch on the wire).
static void BM_RemoteCommandFromAnotherProcess(benchmark::State& state)
{
    ProgramFixture world;
    CEmulator emulator;
    if (!emulator.OpenPty(CEmulator::block) || !plat::SetComAlias("COM62", emulator.SlavePath())) {
        state.SkipWithError("no emulator");
        return;
    }
    emulator.Start();
    world.WriteLinkPort("COM62");
    plat::Process host = world.StartHost();
    plat::HWND control = WaitForControlWindow();
    if (!control) {
        state.SkipWithError("no control window");
        return;
    }
    plat::SendMessage(control, UM_REMOTE_MODE, CMD_ON, 0);
    const bool exchange = state.range(0) == 1;
    plat::SendMessage(control, UM_HFGEN, CMD_ON, 0);
    long value = 0;
    for (auto _ : state) {
        if (exchange)
            plat::SendMessage(control, UM_HFGEN, CMD_SET_FREQ_HF, 10000000 + (++value % 1000) * 100);
        else
            plat::SendMessage(control, UM_HFGEN, CMD_RAW_LEVEL_1, ++value & 0xFF);
    }
    state.counters["commands_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    plat::SendMessage(control, UM_REMOTE_MODE, CMD_OFF, 0);
    host.Kill();
    host.Wait();
    emulator.Stop();
}
BENCHMARK(BM_RemoteCommandFromAnotherProcess)
    ->ArgName("exchange")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
