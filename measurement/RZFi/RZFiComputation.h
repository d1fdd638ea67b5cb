// The R, |Z| computation of one point of the selective-voltmeter pairs: a known 150 Ω in
// series with the impedance under test, the generator at U, the selective voltmeter reading
// U3, the HF voltmeter U2 across the impedance and the HF ammeter I through both.
#pragma once

#include "SweepPoint.h"

#include <string>

namespace olvendra {

struct RZFiValues {
    double U = 0.0, U1 = 0.0, U2 = 0.0, U3 = 0.0, I = 0.0;
    double RS = 0.0, R0 = 0.0, R = 0.0, Z = 0.0, X = 0.0, Fi = 0.0;  // Ω and degrees
    // The readings are those of an impedance in the circuit: the resistance from the squares
    // lies between 0 and |Z| within the meters' error. R, X and Fi are the formulas' values
    // (their absolute values taken) whether or not it does.
    bool possible = true;
};

// The text of a value that the readings leave undetermined.
inline constexpr const char* kUndetermined = "не опр.";

// The values of a point read at generator level U. floored: a current not above 1e-6 A is
// 1e-6 A and so is a tangent X / R, as the measurement dialog computes; without it the
// current and the tangent are taken as they are (the older dialog).
RZFiValues ComputeRZFi(double level, const measurement::SweepPoint& point, bool floored = true);

// The point's line of the log "RZFI.txt" (UTF-8, with its CR LF); `undetermined`: R, X and
// Fi are written as undetermined.
std::string RZFiLogLine(double freq, const RZFiValues& v, bool undetermined = false);

}  // namespace olvendra
