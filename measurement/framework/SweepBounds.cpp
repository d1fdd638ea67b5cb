// Bounds and clamps of the sweep step dialogs.
#include "SweepBounds.h"

#include "InstrumentPairs.h"
#include "LevelUnits.h"
#include "MeasureSettings.h"
#include "MeasurementHelpers.h"
#include "Rounding.h"

#include <algorithm>

namespace measurement {

namespace {

// Raised to the lower bound, then lowered to the upper one (the upper wins when they cross).
double Clamp(double v, double low, double high)
{
    return std::min(std::max(v, low), high);
}

}  // namespace

// Without output information the bounds are volts, otherwise dBn; inDBn travels with them so that
// the level is converted before it is compared.
LevelBounds PairLevelBounds(const halvorsk::tagSetup& setup, int pair, bool outInfo)
{
    const double ceiling = PairLevelCeiling(setup, pair);
    if (!outInfo)
        return {0.0, ceiling, false};
    const double top = tessaprim::dRound(halvorsk::ConvertVTodB(ceiling, 3, 75, 1, 400), 2);
    // A top of 12.34 gives the bounds -47.66 and 12.34.
    return {top - 60.0, top, true};
}

double LevelInBoundsUnit(double volts, const LevelBounds& bounds, double R1, double R2)
{
    return bounds.inDBn ? LevelInUnit(volts, unitDBn, R1, R2) : volts;
}

void ClampLevel(double& volts, const LevelBounds& bounds, double R1, double R2)
{
    if (!bounds.inDBn) {
        volts = Clamp(volts, bounds.uMin, bounds.uMax);
        return;
    }
    const double shown = LevelInUnit(volts, unitDBn, R1, R2);
    const double clamped = Clamp(shown, bounds.uMin, bounds.uMax);
    // Only a level that was out of bounds is written back, so one within them keeps its exact
    // volts instead of going through two conversions.
    if (clamped != shown)
        volts = LevelOfUnit(clamped, unitDBn, R1, R2);
}

void ClampSweep(double& start, double& stop, double& step, double fMin, double fMax, double margin,
                double minStep)
{
    // The order matters, as each line uses the values clamped before it. With a band of 0.02 to 20
    // and a margin and least step of 0.01, start 30 becomes 19.99, stop 5 becomes 20 and step 1
    // becomes 0.01.
    start = Clamp(start, fMin, fMax - margin);
    stop = Clamp(stop, start + margin, fMax);
    step = Clamp(step, minStep, stop - start);
}

void ClampNeighbourhood(double& centre, double& width, double& step, double fMin, double fMax)
{
    centre = Clamp(centre, fMin, fMax);
    width = Clamp(width, 0.01, fMax);
    // The width must be clamped first: a width of 0 becomes 0.01, which then holds the step at
    // 0.01 too.
    step = Clamp(step, 0.01, width);
}

}  // namespace measurement
