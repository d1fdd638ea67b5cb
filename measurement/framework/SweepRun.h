// The pass loop of the measurement sweeps on the dialog's worker: remote mode around the run,
// the instruments switched on and settled, then point after point of the procedure (ordinary,
// neighbourhood, table, or the auto procedure's coarse pass and its two fine passes around the
// extreme), each announced with its frequency set and given with its values read, the scan
// repeating the run; at the end the instruments off and the dialog told, unless it asked to
// stop. A stop is seen between points. Each plug-in's instruments and point are its hooks.
#pragma once

#include "SweepExtreme.h"
#include "SweepPoint.h"
#include "SweepWorker.h"

#include <utility>
#include <vector>

namespace measurement {

// What a run sweeps, taken from the dialog before the worker starts.
struct SweepPlan {
    int procedure = 1;
    double start = 0.0, stop = 0.0, step = 0.0;  // the run's parameters
    double fineStep = 0.0;                       // the auto procedure's fine passes
    int coarseSteps = 20;
    bool seeksMaximum = true;  // the auto procedure's extreme
    std::vector<double> table;
    bool scan = false;
    int settlingMs = 2000;  // after the instruments are on
};

// The plan of a wizard's run parameters that carry the whole procedure (start, stop, steps, the
// table and the scan); the wizard says which extreme its auto procedure seeks.
template <class Parameters>
SweepPlan PlanOfProcedure(const Parameters& p, bool seeksMaximum, int settlingMs)
{
    return {.procedure = p.procedure,
            .start = p.start,
            .stop = p.stop,
            .step = p.step,
            .fineStep = p.fineStep,
            .coarseSteps = p.coarseSteps,
            .seeksMaximum = seeksMaximum,
            .table = p.table,
            .scan = p.scan,
            .settlingMs = settlingMs};
}

class CSweepRun {
public:
    virtual ~CSweepRun() = default;

    // The whole run; returns 0.
    unsigned Run();

protected:
    CSweepRun(CSweepWorker& worker, SweepPlan plan, AutoSweepResults& results);

    // The instruments on at the first frequency.
    virtual void SwitchOn(double D) = 0;
    // The point at the pass's place: the instruments tuned and read.
    virtual SweepPoint MeasurePoint(const SweepPass& p) = 0;
    virtual void SwitchOff() = 0;
    // What the extreme analysis takes of a point of the coarse pass; one not finite is left out.
    virtual double ExtremeValue(const SweepPoint& point) { return point.Value1; }
    // The count of the ordinary and neighbourhood procedures.
    virtual int PointCount() const;
    // How many points of a pass of `count` are measured.
    virtual int PassPoints(int count) const { return count; }
    // The next point stepped to `p.D` (not in the table procedure); false when the run ends.
    virtual bool Stepped(SweepPass&) { return true; }
    // The pass has ended: the next pass, the scan's repetition, or the end; false when the
    // coarse pass kept no point.
    bool EndOfPass(SweepPass& p);

    CSweepWorker& m_worker;
    const SweepPlan m_plan;

private:
    void StartOfRun(SweepPass& p);
    // Moves to the next point; false when the run has ended.
    bool Next(SweepPass& p);

    AutoSweepResults& m_results;
    std::vector<std::pair<double, double>> m_coarse;  // the coarse pass's (frequency, value)
};

}  // namespace measurement
