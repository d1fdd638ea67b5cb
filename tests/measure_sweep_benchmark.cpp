// The R, |Z| sweep against the host on the emulator's resistive load: pair 0, ten points a run.
#include "SweepBenchmark.h"

#include "RZFistep4.h"
#include "platform/clock.h"

#include <QCoreApplication>

namespace {

constexpr int kPoints = 10;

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
    const int64_t giveUp = plat::RealMilliseconds() + 60000;
    while (dialog.m_bRunning && plat::RealMilliseconds() < giveUp)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const int measured = dialog.m_graphR.GetCountColl();
    dialog.DestroyWindow();
    return measured;
}

}  // namespace

static void BM_RZFiSweepOnAResistiveLoad(benchmark::State& state)
{
    RunSweepBenchmark(state, "COM64", "load 75 150 25 0 0", RZFiSweep);
}
BENCHMARK(BM_RZFiSweepOnAResistiveLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
