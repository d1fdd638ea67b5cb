// The R, Z, X, Fi formulas and the log line.
#include "RZFiComputation.h"

#include "MeasurementHelpers.h"
#include "platform/text.h"

#include <cmath>

namespace olvendra {

namespace {

constexpr double kSeriesResistance = 150.0;  // RS
constexpr double kFloor = 1e-6;
// How far the readings' resistance may lie outside 0..|Z|, a share of |Z|: the meters' error.
constexpr double kMeterError = 0.03;

}  // namespace

// (U1² − U2²) / (I² RS²) = 1 + 2R / RS for RS and R + jX in series.
RZFiValues ComputeRZFi(double level, const measurement::SweepPoint& p, bool floored)
{
    RZFiValues v;
    v.U = level;
    v.U3 = p.Value1;
    v.U2 = p.Value2;
    v.U1 = v.U - v.U3;
    v.I = floored ? halvorsk::CheckZero(p.Value4, kFloor) : p.Value4;
    v.RS = kSeriesResistance;
    v.R0 = v.U3 / v.I;
    const double rs2 = kSeriesResistance * kSeriesResistance;
    const double resistance = ((v.U1 * v.U1 - v.U2 * v.U2) / (v.I * v.I * rs2) - 1.0) * (kSeriesResistance / 2.0);
    v.R = std::fabs(resistance);
    v.Z = v.U2 / v.I;
    const double error = kMeterError * v.Z;
    v.possible = resistance >= -error && resistance <= v.Z + error;
    v.X = std::sqrt(std::fabs(v.Z * v.Z - v.R * v.R));
    const double tangent = floored ? halvorsk::CheckZero(v.X / v.R, kFloor) : v.X / v.R;
    v.Fi = std::atan(tangent) * (180.0 / 3.141592653589793);
    return v;
}

std::string RZFiLogLine(double freq, const RZFiValues& v, bool undetermined)
{
    const auto value = [undetermined](double x) { return undetermined ? std::string(kUndetermined) : plat::Format("%0.3f", x); };
    return plat::Format("Freq %0.3f; Z %0.3f; R %s; X %s; Fi %s; R1 %0.3f; R0 %0.3f; Uген %0.3f; U1 %0.3f; "
                        "U2 %0.3f; U3 %0.3f; I %0.3f;\r\n",
                        freq, v.Z, value(v.R).c_str(), value(v.X).c_str(), value(v.Fi).c_str(), v.RS, v.R0, v.U, v.U1,
                        v.U2, v.U3, v.I);
}

}  // namespace olvendra
