// The bounds a sweep step dialog holds its fields within, and the clamps it applies to the
// settings it was given before it shows them: the pair's band (in the step's frequency unit),
// the level between 0 and the pair's ceiling, or, when the instrument shows output
// information, in dBn between the ceiling less 60 and the ceiling.
#pragma once

namespace halvorsk {
struct tagSetup;
}

namespace measurement {

// The least step of a sweep, and the least gap between its start and stop: 10 Hz, in kHz.
inline constexpr double kSmallestSweepStep = 0.01;

struct LevelBounds {
    double uMin = 0.0;
    double uMax = 0.0;
    bool inDBn = false;  // the bounds are dBn numbers as the level field shows them
};

// The level bounds of the pair; `outInfo` is tagVirtualPribor.m_nOutInfo == 1.
LevelBounds PairLevelBounds(const halvorsk::tagSetup& setup, int pair, bool outInfo);

// The number the level check compares with the bounds: the volts, or the dBn the field shows.
double LevelInBoundsUnit(double volts, const LevelBounds& bounds, double R1, double R2);
// The level raised to the lower and then lowered to the upper bound.
void ClampLevel(double& volts, const LevelBounds& bounds, double R1, double R2);

// Start, stop and step of a sweep from start to stop: start within [fMin, fMax - margin], stop
// within [start + margin, fMax], step within [minStep, stop - start].
void ClampSweep(double& start, double& stop, double& step, double fMin, double fMax, double margin,
                double minStep);
// Centre, width and step of a neighbourhood sweep: centre within [fMin, fMax], width within
// [0.01, fMax], step within [0.01, width].
void ClampNeighbourhood(double& centre, double& width, double& step, double fMin, double fMax);

}  // namespace measurement
