// The harness of the measurement sweeps' benchmarks: the host in this process on the emulator
// over a pseudo-terminal, its meters read straight and a wiring (a load) given, the system
// clock at a small scale so that the settling waits do not count; each iteration runs a
// plug-in's sweep, and the counters give the points per second beside the time the exchanges
// the emulator logged per point take on a 28 800 baud wire.
#pragma once

#include "ProgramFixture.h"

#include "MeasureDialog.h"
#include "PluginHost.h"
#include "EmulatorOnCom.h"
#include "emulator/InstrumentModel.h"
#include "frame/HollcarnApp.h"
#include "frame/MainFrame.h"
#include "platform/clock.h"
#include "platform/serial.h"
#include "platform/ui.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

// A sweep of a plug-in against the host; the number of points it measured.
using SweepRun = std::function<int(const CPluginHost& host)>;

// Opens a measurement dialog on the settings, presses Start and serves it until the sweep has
// ended by itself.
inline void RunDialogSweep(measurement::CMeasureDialog& dialog, const measurement::CMeasureSettings& settings,
                           int step, const std::string& className)
{
    dialog.GiveMembers(settings, 1, step);
    dialog.CreateModeless(className);
    dialog.SendCommand(measurement::IDC_START_STOP);
    const int64_t giveUp = plat::RealMilliseconds() + 60000;
    while (dialog.m_bRunning && plat::RealMilliseconds() < giveUp)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

inline void RunSweepBenchmark(benchmark::State& state, const char* com, const std::string& wiring, const SweepRun& sweep)
{
    setenv("ZEMIL_TIME_SCALE", "0.01", 1);
    ProgramFixture world;
    EmulatorOnCom emulator;
    CWiring wires;
    if (!wires.Parse(wiring)) {
        state.SkipWithError("no wiring");
        return;
    }
    emulator.Model().SetWiring(wires);
    if (!emulator.StartOn(com)) {
        state.SkipWithError("no emulator");
        return;
    }
    plat::TestAnswerer answerer({plat::IDOK, plat::IDNO});
    answerer.AnswerFile("");
    CHollcarnApp app;
    if (!app.InitInstance() || !app.MainFrame()->m_bLinkOn) {
        state.SkipWithError("the host did not start on the emulator");
        return;
    }
    CMainFrame& frame = *app.MainFrame();
    const CPluginHost host(app, frame, &frame, frame.GetSafeHwnd());
    int points = 0;
    const size_t logged = emulator.Model().Log().size();
    for (auto _ : state)
        points += sweep(host);
    double wireSeconds = 0.0;
    const auto log = emulator.Model().Log();
    for (size_t i = logged; i < log.size(); ++i) {
        const auto& [code, payload] = log[i];
        const size_t request = payload.empty() ? 4 : payload.size() + 7;  // the block framing
        const size_t reply = 2 + CInstrumentModel::ReplyLength(code, payload);
        wireSeconds += double(request + reply) * 10.0 / 28800.0;
    }
    state.counters["points_per_s"] = benchmark::Counter(double(points), benchmark::Counter::kIsRate);
    state.counters["wire_ms_per_point"] = points ? 1000.0 * wireSeconds / points : 0.0;
    frame.close();
    app.ExitInstance();
}
