// The graph window under a long pass: 50000 points each followed by ShowGraph (the redraw done
// once when the event loop turns), the full redraw when a characteristic of 50000 kept points
// switches its unit type, and a sweep's redraw of each of its points, painted, in a view that
// stays and in one that each point raises.
#include "GraphAFC.h"
#include "GraphWnd.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>

namespace {

constexpr int kPoints = 50000;

double Level(int i)
{
    return 0.5 + 0.4 * std::sin(i * 0.001);
}

void BM_PassWithShowGraphAfterEachPoint(benchmark::State& state)
{
    for (auto _ : state) {
        graph::CGraphWnd wnd;
        wnd.resize(800, 500);
        wnd.show();
        wnd.SetMinMaxX(24000, 24000 + kPoints * 50.0);
        for (int i = 0; i < kPoints; ++i) {
            double x = 24000 + i * 50.0;
            double y = Level(i);
            wnd.AddPointToColl(x, y, 1, 1, 0, 0);
            wnd.ShowGraph();
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(wnd.GetCountPoints());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_PassWithShowGraphAfterEachPoint)->Unit(benchmark::kMillisecond);

// Argument 0: the points stay within the view set; 1: each point is the highest yet.
void BM_SweepPointRedrawnAndPainted(benchmark::State& state)
{
    constexpr int kSweep = 20;
    const bool raising = state.range(0) != 0;
    graph::CGraphWnd wnd;
    wnd.SetNameGraph("АЧХ");
    wnd.resize(680, 260);
    wnd.show();
    wnd.SetMinMaxX(100000, 100000 + kSweep * 20000.0);
    for (auto _ : state) {
        wnd.ClearColl();
        wnd.SetMinMaxY(0, raising ? 0.01 : 1);
        QApplication::processEvents();
        for (int i = 0; i < kSweep; ++i) {
            double x = 100000 + i * 20000.0;
            double y = raising ? 0.05 * (i + 1) : Level(i * 300);
            wnd.AddPointToColl(x, y, 1, 1, 0, 0);
            wnd.ShowGraph();
            QApplication::processEvents();
        }
    }
    state.SetItemsProcessed(state.iterations() * kSweep);
}
BENCHMARK(BM_SweepPointRedrawnAndPainted)->ArgName("raising")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TypeSwitchOverKeptPoints(benchmark::State& state)
{
    graph::CGraphAFC afc(graph::CGraphAFC::TypesOfFrequencyResponse());
    afc.resize(800, 500);
    afc.show();
    afc.SetConvertParams(1, 75, 400);
    afc.SetTypeGraph(0);
    for (int i = 0; i < kPoints; ++i) {
        double x = 24000 + i * 50.0;
        double v = Level(i);
        afc.AddPointToColl(x, v, 1, 75, 400);
    }
    int type = 0;
    for (auto _ : state) {
        type = type == 6 ? 3 : 6;  // dBm and dBn in turn, each a full redraw
        afc.SetTypeGraph(type);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_TypeSwitchOverKeptPoints)->Unit(benchmark::kMillisecond);

}  // namespace
