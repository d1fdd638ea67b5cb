// The panorama's sweep on the worker thread: the selective voltmeter switched on in remote mode
// from the host's request record, its full scale optionally chosen from the wide-band level,
// then tuned through the run's frequencies with the selective level read at each; every step
// goes to the dialog as a point record. Without the host's frame nothing is sent, every level
// reads 0 and the wide-band level -9999.
#pragma once

#include "SweepRun.h"

namespace halvorsk {
struct tagSELV_W;
}

namespace zintobar {

// Point kinds beyond the framework's two: the wide-band level still awaited (Index: the poll
// attempt), and the full scale chosen (Value1: its volts) for the graph's limit lines.
inline constexpr plat::WPARAM kPointWideBandAwaited = 2;
inline constexpr plat::WPARAM kPointFullScale = 3;

// The full-scale code of the automatic range.
inline constexpr int kAutomatic = 6;

struct PanoramaSweepParameters {
    int procedure;  // MeasureProcedure; only auto differs
    double start, stop, step;  // kHz
    int coarseSteps;
    int range;  // full-scale code 1..6, 6 automatic
    int band;
    bool newModel;
    int sampleCount;  // tagSetup.m_nTizm[3]
};

class CPanoramaSweep : public measurement::CSweepRun {
public:
    // `request`: the host's selective-voltmeter request record (none without a host).
    CPanoramaSweep(measurement::CSweepWorker& worker, const PanoramaSweepParameters& parameters,
                   halvorsk::tagSELV_W* request);

    // The whole run; the step the auto procedure spaced its points by, kHz (else the run's).
    double Run();
    // The wide-band level after a poll, V; -9999.0 without the host's frame.
    double GetShirokoPolos() const;

    // The number of points of a run (0 for a step that gives none).
    static int PointCount(const PanoramaSweepParameters& p);

private:
    // The points evenly spaced from the start: the auto procedure's over the band.
    static measurement::SweepPlan Plan(const PanoramaSweepParameters& p);

    // The voltmeter on, its full scale chosen where it is automatic.
    void SwitchOn(double startKHz) override;
    measurement::SweepPoint MeasurePoint(const measurement::SweepPass& p) override;
    void SwitchOff() override;
    int PointCount() const override { return PointCount(m_p); }

    void ChooseFullScale();
    // The level of the wide-band channel once it is there (below 0 when it never came).
    double AwaitWideBand();

    const PanoramaSweepParameters m_p;
    halvorsk::tagSELV_W* m_request;
    measurement::AutoSweepResults m_unused;  // no passes around an extreme here
};

}  // namespace zintobar
