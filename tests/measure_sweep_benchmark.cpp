// The sweeps of the measurement plug-ins against the host on the emulator: the R, |Z| sweep on
// a resistive load (pair 0), the signal panorama over a spectral line and the amplitude
// characteristic's level sweep through an object with a knee (pair 2), the frequency response
// over a band-pass (pair 2) and the channel attenuation's receiving sweep in its 5 s rhythm
// (pair 1), ten points a run each (six for the attenuation), five repetitions.
#include "SweepBenchmark.h"

#include "Abstract_AFCstep4.h"
#include "Amplitudestep4.h"
#include "KanalZatuchstep4.h"
#include "Panorama_SelV.h"
#include "Panorama_SelVstep4.h"
#include "RZFistep4.h"

namespace {

constexpr int kPoints = 10;

int RZFiSweep(const CPluginHost& host, SweepMeter& meter)
{
    olvendra::CRZFistep4 dialog(host.FrameWidget(), host);
    measurement::CMeasureSettings settings;
    settings.m_nPair = 0;
    settings.m_nProcedure = measurement::procedureOrdinary;
    settings.m_dFreqStart = 24000.0;
    settings.m_dFreqStep = 1000.0;
    settings.m_dFreqStop = 24000.0 + (kPoints - 1) * 1000.0;
    settings.m_dLevel = 10.0;
    RunDialogSweep(dialog, settings, 3, "CRZFistep4", meter);
    const int measured = dialog.m_graphR.GetCountColl();
    dialog.DestroyWindow();
    return measured;
}

// 24 kHz on by 1.74 kHz on the 1 V scale in the 1.74 kHz band, the host's measuring time.
int PanoramaSweep(const CPluginHost& host, SweepMeter& meter)
{
    zintobar::CPanorama_SelVstep4 dialog(host.FrameWidget(), host);
    measurement::CMeasureSettings settings = zintobar::CPanorama_SelV::StartValues(false);
    settings.m_dFreqStop = 24.0 + (kPoints - 1) * 1.74 + 0.5;
    settings.m_nRange = 3;
    RunDialogSweep(dialog, settings, 3, "CPanorama_SelVstep4", meter);
    const int measured = dialog.m_graph.GetCountPoints();
    dialog.DestroyWindow();
    return measured;
}

int AmplitudeSweep(const CPluginHost& host, SweepMeter& meter)
{
    lumbrecht::CAmplitudestep4 dialog(host.FrameWidget(), host);
    measurement::CMeasureSettings settings;
    settings.m_nPair = 2;
    settings.m_nProcedure = measurement::procedureOrdinary;
    settings.m_dLevelStart = 0.25;
    settings.m_dLevelStep = 0.25;
    settings.m_dLevelStop = 0.25 * kPoints;
    settings.m_dFreq = 100000.0;
    RunDialogSweep(dialog, settings, 4, "CAmplitudestep4", meter);
    const int measured = dialog.m_graph.GetCountColl();
    dialog.DestroyWindow();
    return measured;
}

// 100 kHz on by 20 kHz at 1 V on the 1 V scale.
int FrequencyResponseSweep(const CPluginHost& host, SweepMeter& meter)
{
    nimbrocal::CAbstract_AFCstep4 dialog(host.FrameWidget(), host);
    measurement::CMeasureSettings settings;
    settings.m_nPair = 2;
    settings.m_nProcedure = measurement::procedureOrdinary;
    settings.m_dFreqStart = 100000.0;
    settings.m_dFreqStep = 20000.0;
    settings.m_dFreqStop = 100000.0 + (kPoints - 1) * 20000.0;
    settings.m_dLevel = 1.0;
    settings.m_nRange = 2;
    RunDialogSweep(dialog, settings, 5, "CAbstract_AFCstep4", meter);
    const int measured = dialog.m_graph.GetCountColl();
    dialog.DestroyWindow();
    return measured;
}

// From 24 kHz by 100 Hz, the full scale 1 V; the rhythm's 5 s are 50 ms at the time scale.
int AttenuationSweep(const CPluginHost& host, SweepMeter& meter)
{
    ferrostek::CKanalZatuchstep4 dialog(host.FrameWidget(), host);
    measurement::CMeasureSettings settings;
    settings.m_nPair = 1;
    settings.m_dFreqStart = 24000.0;
    settings.m_dFreqStep = 100.0;
    settings.m_dFreqStop = 24500.0;
    settings.m_nRange = 3;
    RunDialogSweep(dialog, settings, 4, "CKanalZatuchstep4", meter);
    const int measured = dialog.m_graph.GetCountPoints();
    dialog.DestroyWindow();
    return measured;
}

}  // namespace

static void BM_FrequencyResponseOverABandPass(benchmark::State& state)
{
    RunSweepBenchmark(state, "COM96", "response hf hf-u 100000 0.1 200000 1 300000 0.1", FrequencyResponseSweep);
}
BENCHMARK(BM_FrequencyResponseOverABandPass)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);

static void BM_PanoramaSweepOverASpectralLine(benchmark::State& state)
{
    RunSweepBenchmark(state, "COM65", "line 29220 0.5", PanoramaSweep);
}
BENCHMARK(BM_PanoramaSweepOverASpectralLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);

static void BM_RZFiSweepOnAResistiveLoad(benchmark::State& state)
{
    RunSweepBenchmark(state, "COM64", "load 75 150 25 0 0", RZFiSweep);
}
BENCHMARK(BM_RZFiSweepOnAResistiveLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);

static void BM_AmplitudeSweepThroughAKnee(benchmark::State& state)
{
    RunSweepBenchmark(state, "COM94", "transfer hf hf-u 0.4 0.2 2 0.36", AmplitudeSweep);
}
BENCHMARK(BM_AmplitudeSweepThroughAKnee)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);

static void BM_AttenuationSweepOfADistantLine(benchmark::State& state)
{
    RunSweepBenchmark(state, "COM95", "line 24200 0.05", AttenuationSweep);
}
BENCHMARK(BM_AttenuationSweepOfADistantLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);
