// The frequency response sweep on the measurement dialog's worker: the generator and the meter
// of the pair switched on at the full scale the user chose, one reading a point with no ranging
// of the plug-in's own, at most 50000 points a pass, a next frequency beyond the run's bounds
// replaced by the bound as the pass's last point, and the auto procedure's passes around the
// extreme of the values as drawn in the run's value type.
#pragma once

#include "SweepRun.h"

#include <functional>
#include <utility>
#include <vector>

namespace halvorsk {
struct tagSetup;
struct tagSELV_W;
}  // namespace halvorsk

namespace nimbrocal {

// What a run sweeps, taken from the dialog before the worker starts.
struct AFCSweepParameters {
    int pair = 0;
    int procedure = 1;
    double start = 0.0, stop = 0.0, step = 0.0;  // Hz: the run's parameters
    double fineStep = 0.0;                       // Hz: the auto procedure's fine passes
    int coarseSteps = 20;
    int filterType = 0;  // 0 a maximum is sought, 1 a minimum
    bool attenuation = false;  // the value view: maximum and minimum exchanged
    double level = 0.0;  // V
    int band = 0;
    int range = 0;  // the full-scale index, 0 "Авто"
    std::vector<double> table;
    bool scan = false;
};

// The host's records the sweep fills and reads; any may be missing.
struct AFCRecords {
    halvorsk::tagSetup* setup = nullptr;
    halvorsk::tagSELV_W* selvRequest = nullptr;
};

// What the auto procedure leaves in the dialog.
using AFCSweepResults = measurement::AutoSweepResults;

class CAbstract_AFCSweep : public measurement::CSweepRun {
public:
    // The most points of a pass.
    static constexpr int kMostPoints = 50000;

    // drawn: the value the graph draws for a reading, in the run's value type.
    CAbstract_AFCSweep(measurement::CSweepWorker& worker, AFCSweepParameters parameters, AFCRecords records,
                       std::function<double(double)> drawn, AFCSweepResults& results);

    // The generator and the meter of the pair off (UM_... CMD_OFF with CMD_OFF).
    static void OffPribor(const measurement::CSweepWorker& worker, int pair);

private:
    static measurement::SweepPlan Plan(const AFCSweepParameters& p);

    void SwitchOn(double D) override;
    measurement::SweepPoint MeasurePoint(const measurement::SweepPass& p) override;
    void SwitchOff() override { OffPribor(m_worker, m_p.pair); }
    double ExtremeValue(const measurement::SweepPoint& point) override { return m_drawn(point.Value1); }
    // The count from start to stop by step, truncated; 0 when it is no number.
    int PointCount() const override;
    // A negative count measures its start alone; no pass goes beyond kMostPoints.
    int PassPoints(int count) const override;
    // A next frequency beyond the run's bounds is the bound, as the pass's last point.
    bool Stepped(measurement::SweepPass& p) override;

    void GeneratorOn(double D) const;
    void TuneGenerator(double D) const;
    void MetersOn(double D) const;
    int Tizm(int slot) const;
    bool IsLfPair() const;
    bool IsSelectivePair() const { return m_p.pair == 0 || m_p.pair == 1; }

    AFCSweepParameters m_p;
    AFCRecords m_records;
    std::function<double(double)> m_drawn;
};

}  // namespace nimbrocal
