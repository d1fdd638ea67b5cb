// CSweepRun: the points, passes, repetitions and the end of a run.
#include "SweepRun.h"

#include "MeasureDialog.h"
#include "MeasureSettings.h"
#include "ZemilMessages.h"

#include <cmath>

namespace measurement {

// Runs a sweep as one loop over points, with SweepPass holding the place: the frequency p.D, the
// step p.w, the index p.i and the count p.G. StartOfRun sets these for the chosen procedure, Next
// moves them after a point, and EndOfPass turns them to the next pass or back to the start. The
// loop head in Run is the one place where a run finishes, so the other endings work by making the
// index reach the count.
CSweepRun::CSweepRun(CSweepWorker& worker, SweepPlan plan, AutoSweepResults& results)
    : m_worker(worker), m_plan(std::move(plan)), m_results(results)
{
}

int CSweepRun::PointCount() const { return SweepCount((m_plan.stop - m_plan.start) / m_plan.step + 1.0); }

unsigned CSweepRun::Run()
{
    m_worker.RemoteMode(CMD_ON);
    SweepPass p;
    StartOfRun(p);
    SwitchOn(p.D);
    m_worker.Wait(m_plan.settlingMs);
    for (;;) {
        if (m_worker.StopRequested() || p.i >= PassPoints(p.G)) {
            SwitchOff();
            if (!m_worker.StopRequested())
                m_worker.PostEnd(IDC_START_STOP);
            m_worker.RemoteMode(CMD_OFF);
            return 0;
        }
        m_worker.Post(kPointFrequencySet, {.Freq = p.D, .Index = p.i, .Count = p.G, .Pass = p.pass});
        const SweepPoint point = MeasurePoint(p);
        if (const double v = ExtremeValue(point); m_plan.procedure == procedureAuto && p.pass == 0 && std::isfinite(v))
            m_coarse.emplace_back(p.D, v);
        m_worker.Post(kPointValuesRead, point);
        if (!Next(p))
            p.G = 0;
    }
}

void CSweepRun::StartOfRun(SweepPass& p)
{
    p.D = m_plan.start;
    p.w = m_plan.step;
    switch (m_plan.procedure) {
    case procedureAuto:
        // Both ends belong to the coarse pass, so n points span n - 1 steps: 0 to 19000 Hz in 20
        // points gives 1000 Hz.
        p.w = (m_plan.stop - m_plan.start) / (m_plan.coarseSteps - 1);
        m_results.threshold = 0.0;
        p.G = SweepCount(m_plan.coarseSteps);
        break;
    case procedureTable:
        p.G = int(m_plan.table.size());
        p.D = m_plan.table.empty() ? 0.0 : m_plan.table.front();
        break;
    default:
        p.G = PointCount();
    }
}

bool CSweepRun::Next(SweepPass& p)
{
    ++p.i;
    if (p.i >= PassPoints(p.G))
        return EndOfPass(p);
    if (m_plan.procedure == procedureTable) {
        p.D = m_plan.table[size_t(p.i)];
        return true;
    }
    p.D += m_plan.procedure == procedureAuto && p.pass == 2 ? -p.w : p.w;
    return Stepped(p);
}

bool CSweepRun::EndOfPass(SweepPass& p)
{
    const bool autoProcedure = m_plan.procedure == procedureAuto;
    // The exchange hands over the coarse points and leaves m_coarse empty for a later repetition.
    if (autoProcedure && p.pass == 0)
        return BeginRightPass(p, std::exchange(m_coarse, {}), m_plan.seeksMaximum, m_plan.start, m_plan.stop,
                              m_plan.fineStep, m_results);
    if (autoProcedure && p.pass == 1) {
        BeginLeftPass(p, m_plan.start, m_plan.stop, m_results);
        return true;
    }
    if (!m_plan.scan) {
        p.i = PassPoints(p.G);  // the loop's next check ends the run
        return true;
    }
    m_coarse.clear();
    // A repetition goes back to the first frequency with the instruments still on, so neither
    // SwitchOn nor the settling wait runs again.
    p = SweepPass{};
    StartOfRun(p);
    return true;
}

}  // namespace measurement
