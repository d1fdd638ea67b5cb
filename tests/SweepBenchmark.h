// The harness of the measurement sweeps' benchmarks: the host in this process on the emulator
// over a pseudo-terminal, its meters read straight and a wiring (a load) given, the waits of the
// system clock a hundred times shorter so that the settling waits do not count, while window
// timers keep their real periods (the host's scan ticks as often as in a real sweep); each
// iteration runs a plug-in's sweep. The counters give, per point, the software's processor time
// (the GUI thread and the sweep's own threads, from their clocks; the host's other threads, its
// control thread among them, apart) beside the time the exchanges the emulator logged take on a
// 28 800 baud wire, and the ratio of the two, which is to stay at most 0.05.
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
#include "ThreadClocks.h"
#include "WireTime.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

// System time a hundred times faster than real time, its sleeps a hundredth as long, as the
// clock in use while it lives.
class FastWaits : public plat::Clock {
public:
    FastWaits() { plat::InstallClock(this); }
    ~FastWaits() override { plat::InstallClock(nullptr); }
    int64_t Now() override { return RealMicroseconds() / 10; }
    void Sleep(int64_t ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(ms * 10));
    }
    int64_t RealSpan(int64_t ms) const override { return (ms + 99) / 100; }

private:
    static int64_t RealMicroseconds()
    {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

// What the sweeps of a benchmark cost, each from the press of Start to its end: the processor
// time of the GUI thread, of the threads the dialog started (its worker, its monitor), of the
// host's other threads (its control thread, the link; the emulator's left out), and the time
// their exchanges take on the wire.
class SweepMeter {
public:
    SweepMeter(CEmulator& emulator, std::set<pid_t> emulatorThreads)
        : m_emulator(emulator), m_emulatorThreads(std::move(emulatorThreads))
    {
    }

    // Before the dialog is made.
    void Opening() { m_beforeDialog = ThreadClocks::Ids(); }
    // As Start is pressed.
    void Started()
    {
        m_dialogThreads.clear();
        for (pid_t tid : ThreadClocks::Ids())
            if (!m_beforeDialog.count(tid))
                m_dialogThreads.insert(tid);
        m_logged = m_emulator.Model().Log().size();
        m_start = ThreadClocks::Now();
    }
    // As the sweep has ended.
    void Ended()
    {
        const ThreadClocks end = ThreadClocks::Now();
        const double gui = end.Spent(m_start, {gettid()});
        const double dialog = end.Spent(m_start, m_dialogThreads) + end.SpentByTransient(m_start);
        m_gui += gui;
        m_worker += dialog;
        m_host += end.process - m_start.process - gui - dialog - end.Spent(m_start, m_emulatorThreads);
        m_wire += WireSeconds(m_emulator, m_logged);
    }

    void Report(benchmark::State& state, int points) const
    {
        const double perPoint = points ? 1000.0 / points : 0.0;
        state.counters["points_per_s"] = benchmark::Counter(double(points), benchmark::Counter::kIsRate);
        state.counters["wire_ms_per_point"] = m_wire * perPoint;
        state.counters["gui_ms_per_point"] = m_gui * perPoint;
        state.counters["worker_ms_per_point"] = m_worker * perPoint;
        state.counters["host_ms_per_point"] = m_host * perPoint;
        state.counters["software_per_wire"] = m_wire > 0.0 ? (m_gui + m_worker) / m_wire : 0.0;
    }

private:
    CEmulator& m_emulator;
    const std::set<pid_t> m_emulatorThreads;
    std::set<pid_t> m_beforeDialog, m_dialogThreads;
    size_t m_logged = 0;
    ThreadClocks m_start;
    double m_gui = 0.0, m_worker = 0.0, m_host = 0.0, m_wire = 0.0;
};

// A sweep of a plug-in against the host, measured; the number of points it measured.
using SweepRun = std::function<int(const CPluginHost& host, SweepMeter& meter)>;

// Opens a measurement dialog on the settings, presses Start and serves it until the sweep has
// ended by itself.
inline void RunDialogSweep(measurement::CMeasureDialog& dialog, const measurement::CMeasureSettings& settings,
                           int step, const std::string& className, SweepMeter& meter)
{
    meter.Opening();
    dialog.GiveMembers(settings, 1, step);
    dialog.CreateModeless(className);
    // Start is pressed on a dialog that is shown: its first layout and paint are not the sweep's.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    meter.Started();
    dialog.SendCommand(measurement::IDC_START_STOP);
    // The end is posted to this thread: the wait looks only after its events, costing the run nothing.
    WaitWithEvents([&] { return !dialog.m_bRunning; }, 60000, EventWaitLooks::never);
    meter.Ended();
}

inline void RunSweepBenchmark(benchmark::State& state, const char* com, const std::string& wiring, const SweepRun& sweep)
{
    FastWaits clock;
    ProgramFixture world;
    const std::set<pid_t> beforeEmulator = ThreadClocks::Ids();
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
    std::set<pid_t> emulatorThreads;
    for (pid_t tid : ThreadClocks::Ids())
        if (!beforeEmulator.count(tid))
            emulatorThreads.insert(tid);
    plat::TestAnswerer answerer({plat::IDOK, plat::IDNO});
    answerer.AnswerFile("");
    CHollcarnApp app;
    if (!app.InitInstance() || !app.MainFrame()->m_bLinkOn) {
        state.SkipWithError("the host did not start on the emulator");
        return;
    }
    CMainFrame& frame = *app.MainFrame();
    const CPluginHost host(app, frame, &frame, frame.GetSafeHwnd());
    SweepMeter meter(emulator, emulatorThreads);
    int points = 0;
    for (auto _ : state)
        points += sweep(host, meter);
    meter.Report(state, points);
    frame.close();
    app.ExitInstance();
}
