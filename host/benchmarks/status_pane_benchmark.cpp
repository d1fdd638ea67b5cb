// What one scanning tick's dot costs the status pane when nothing of it is in the processor's
// caches, as at every tick of an idle host (75 ms of other programs between ticks): the caches
// are overwritten between ticks. Beside it its floor, the same window changing a dot of the same
// size in the least way Qt allows (BareDot). Real time per tick.
#include "frame/StatusPane.h"

#include "BareDot.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// Overwrites more memory than the last-level cache holds, so that the next tick starts cold.
void OverwriteCaches()
{
    static std::vector<char> sweep(96 << 20);
    static char value = 0;
    std::memset(sweep.data(), ++value, sweep.size());
    benchmark::DoNotOptimize(sweep.data());
}

// A window with the pane in it, every count of the dots shown once.
struct ShownPane {
    ShownPane() : pane(&window)
    {
        window.resize(800, 60);
        pane.setGeometry(2, 30, 700, pane.sizeHint().height());
        pane.SetStatus(status, 0);
        window.show();
        QCoreApplication::processEvents();
        for (int dots = 1; dots <= 45; ++dots)
            pane.SetStatus(status, dots % 45);
    }
    const QString status = QString::fromUtf8("Работаем с ЗЕМИЛ ВЧ , LMFU - Off, LMFI - Off, ");
    QWidget window;
    CStatusPane pane;
};

void PaneTick(benchmark::State& state)
{
    ShownPane shown;
    int dots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        OverwriteCaches();
        dots = (dots + 1) % 45;
        state.ResumeTiming();
        shown.pane.SetStatus(shown.status, dots);
    }
}

void BareDotTick(benchmark::State& state)
{
    ShownPane shown;
    BareDot dot(shown.window, QRect(300, 36, 4, 9));
    for (auto _ : state) {
        state.PauseTiming();
        OverwriteCaches();
        state.ResumeTiming();
        dot.Change();
    }
}

BENCHMARK(PaneTick)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareDotTick)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
