// The level sweep of the amplitude characteristic on the worker thread: remote mode, the pair's
// generator set to the frequency and the start level and its meter switched on; then at each
// level the generator set, the meter read with its own auto-ranging and the point's two
// records posted; at the end the pair switched off and the dialog told, unless it asked to stop.
// The points travel as SweepPoint records whose Freq is the level and Value1 the reading.
#pragma once

#include "SweepRun.h"

namespace halvorsk {
struct tagSetup;
struct tagSELV_W;
}  // namespace halvorsk

namespace lumbrecht {

// How the meter of a pair is read and ranged: the meter message, its read code, the ranges
// (start, lowest, highest), the factor over the full scale that steps up, the full scale of
// range r (scale · 10^(r − exponentOffset)), the range command with lParam r + lParamOffset,
// and the time the meter settles after a range change.
struct MeterRanging {
    plat::UINT meter;
    int readCode;
    int start, lowest, highest;
    double upFactor;
    double scale;
    int exponentOffset;
    int rangeCommand;
    int lParamOffset;
    int settleMs;

    double FullScale(int r) const;
};

// The ranging of the pair (pairs 0 to 7; any other as pair 0).
const MeterRanging& RangingOfPair(int pair);

// One reading of a point judged: the range stepped (true, r changed and the flag of that way
// set) or the reading final (false). A point that stepped one way never steps back.
struct PointRanging {
    bool steppedUp = false;
    bool steppedDown = false;
};
bool StepRange(const MeterRanging& ranging, double reading, int& r, PointRanging& point);

// The generator level in volts of a sweep level: as it is, or from dBn.
double GeneratorVolts(double level, bool inDBn);

// What a run sweeps, taken from the dialog before the worker starts.
struct AmplitudeSweepParameters {
    int pair = 0;
    double start = 0.0, stop = 0.0, step = 0.0;  // volts or dBn
    bool inDBn = false;
    double freq = 0.0;  // Hz
    int band = 0;
    bool scan = false;
};

// The host's records the sweep fills and reads; either may be missing.
struct AmplitudeRecords {
    const halvorsk::tagSetup* setup = nullptr;
    halvorsk::tagSELV_W* selvRequest = nullptr;
};

// The levels from start to stop by step are the sweep's points, at the one frequency.
class CAmplitudeSweep : public measurement::CSweepRun {
public:
    CAmplitudeSweep(measurement::CSweepWorker& worker, const AmplitudeSweepParameters& parameters,
                    AmplitudeRecords records);

    // The generator and then the meter of the pair off (CMD_OFF with CMD_OFF).
    static void OffPribor(const measurement::CSweepWorker& worker, int pair);

private:
    static measurement::SweepPlan Plan(const AmplitudeSweepParameters& p);

    void SwitchOn(double level) override;
    measurement::SweepPoint MeasurePoint(const measurement::SweepPass& p) override;
    void SwitchOff() override { OffPribor(m_worker, m_p.pair); }

    void GeneratorOn() const;
    void MeterOn(int r) const;
    void SetLevel(double level) const;
    // The reading of the point at the level, ranged from r, which it leaves for the next point.
    double ReadRanged(int& r) const;
    int Tizm(int slot) const;
    plat::UINT Generator() const;

    const AmplitudeSweepParameters m_p;
    const AmplitudeRecords m_records;
    const MeterRanging& m_ranging;
    measurement::AutoSweepResults m_unused;  // no auto procedure here
    int m_range;
};

}  // namespace lumbrecht
