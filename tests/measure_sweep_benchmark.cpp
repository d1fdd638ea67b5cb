// The sweeps against the host on the emulator: the R, |Z| sweep on a resistive load (pair 0),
// and the signal panorama over a spectral line; ten points a run each.
#include "SweepBenchmark.h"

#include "Panorama_SelV.h"
#include "Panorama_SelVstep4.h"
#include "RZFistep4.h"
#include "platform/clock.h"

#include <QCoreApplication>

namespace {

constexpr int kPoints = 10;

// Serves a dialog whose Start was pressed until its run has ended.
void Serve(measurement::CMeasureDialog& dialog)
{
    const int64_t giveUp = plat::RealMilliseconds() + 60000;
    while (dialog.m_bRunning && plat::RealMilliseconds() < giveUp)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

int RZFiSweep(const CPluginHost& host)
{
    olvendra::CRZFistep4 dialog(host.FrameWidget(), host);
    measurement::CMeasureSettings settings;
    settings.m_nPair = 0;
    settings.m_nProcedure = measurement::procedureOrdinary;
    settings.m_dFreqStart = 24000.0;
    settings.m_dFreqStep = 1000.0;
    settings.m_dFreqStop = 24000.0 + (kPoints - 1) * 1000.0;
    settings.m_dLevel = 10.0;
    dialog.GiveMembers(settings, 1, 3);
    dialog.CreateModeless("CRZFistep4");
    dialog.SendCommand(measurement::IDC_START_STOP);
    Serve(dialog);
    const int measured = dialog.m_graphR.GetCountColl();
    dialog.DestroyWindow();
    return measured;
}

// 24 kHz on by 1.74 kHz on the 1 V scale in the 1.74 kHz band, the host's measuring time.
int PanoramaSweep(const CPluginHost& host)
{
    zintobar::CPanorama_SelVstep4 dialog(host.FrameWidget(), host);
    measurement::CMeasureSettings settings = zintobar::CPanorama_SelV::StartValues(false);
    settings.m_dFreqStop = 24.0 + (kPoints - 1) * 1.74 + 0.5;
    settings.m_nRange = 3;
    dialog.GiveMembers(settings, 1, 3);
    dialog.CreateModeless("CPanorama_SelVstep4");
    dialog.SendCommand(measurement::IDC_START_STOP);
    Serve(dialog);
    const int measured = dialog.m_graph.GetCountPoints();
    dialog.DestroyWindow();
    return measured;
}

}  // namespace

static void BM_PanoramaSweepOverASpectralLine(benchmark::State& state)
{
    RunSweepBenchmark(state, "COM65", "line 29220 0.5", PanoramaSweep);
}
BENCHMARK(BM_PanoramaSweepOverASpectralLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

static void BM_RZFiSweepOnAResistiveLoad(benchmark::State& state)
{
    RunSweepBenchmark(state, "COM64", "load 75 150 25 0 0", RZFiSweep);
}
BENCHMARK(BM_RZFiSweepOnAResistiveLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
