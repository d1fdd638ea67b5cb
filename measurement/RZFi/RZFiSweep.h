// The sweep of the R, |Z| measurement on the worker thread: remote mode, the pair's generator
// and meters switched on, then for each frequency of the procedure (ordinary, neighbourhood,
// table, or the auto procedure's coarse pass and two fine passes around the extreme) the
// generator tuned, the readings taken with the meters' ranging and the point's two records
// posted; at the end the pair switched off and the dialog told, unless it asked to stop.
#pragma once

#include "SweepRun.h"

#include <functional>
#include <utility>
#include <vector>

namespace halvorsk {
struct tagSetup;
struct tagSELV_W;
struct tagVirtualPribor;
}  // namespace halvorsk

namespace olvendra {

// What a run sweeps, taken from the dialog before the worker starts.
struct RZFiSweepParameters {
    int pair = 0;
    int procedure = 1;
    double start = 0.0, stop = 0.0, step = 0.0;  // Hz: the run's parameters
    double fineStep = 0.0;                       // Hz: the auto procedure's fine passes
    int coarseSteps = 20;
    int filterType = 0;  // 0 a maximum is sought, 1 a minimum
    double level = 0.0;  // V
    int band = 0;
    std::vector<double> table;
    bool scan = false;
    int startRange = 2;  // of the meters of pairs 2 to 9
    // The older dialog: a wait after each read and the ranges tested after all three.
    bool waitAfterReads = false;
};

// The host's records the sweep fills and reads; any may be missing.
struct RZFiRecords {
    halvorsk::tagSetup* setup = nullptr;
    halvorsk::tagSELV_W* selvRequest = nullptr;
    halvorsk::tagVirtualPribor* pribor = nullptr;
};

// What the auto procedure leaves in the dialog.
using RZFiSweepResults = measurement::AutoSweepResults;

class CRZFiSweep : public measurement::CSweepRun {
public:
    // rOf: the R value the dialog draws for a values-read record (not finite: none).
    CRZFiSweep(measurement::CSweepWorker& worker, RZFiSweepParameters parameters, RZFiRecords records,
               std::function<double(const measurement::SweepPoint&)> rOf, RZFiSweepResults& results);

    // The instruments of the pair off, in the pair's order (UM_... CMD_OFF with CMD_OFF).
    static void OffPribor(const measurement::CSweepWorker& worker, int pair);

private:
    static measurement::SweepPlan Plan(const RZFiSweepParameters& p);

    void SwitchOn(double D) override;
    measurement::SweepPoint MeasurePoint(const measurement::SweepPass& p) override;
    void SwitchOff() override { OffPribor(m_worker, m_p.pair); }
    double ExtremeValue(const measurement::SweepPoint& point) override { return m_rOf(point); }

    void TuneGenerator(double D) const;
    void MetersOn(double D) const;
    void ReadSelectiveCycle(measurement::SweepPoint& point);
    void ReadWithWaits(measurement::SweepPoint& point);
    double Read(plat::UINT meter, int code) const;
    bool RangeStep(plat::UINT meter, int code, double value, int& range) const;
    int Tizm(int slot) const;
    plat::UINT Generator() const;
    bool IsLfPair() const;

    RZFiSweepParameters m_p;
    RZFiRecords m_records;
    std::function<double(const measurement::SweepPoint&)> m_rOf;
};

}  // namespace olvendra
