// Corrections of the multimeters' readings and frequencies.
#include "MultimeterCorrection.h"

#include "PiecewiseLinear.h"

#include <cmath>

using namespace halvorsk;

namespace {

// Turns raw meter readings into calibrated ones in place. The corrections for voltage and current
// choose a curve and a full scale by range, and FivePoint interpolates the reading on that curve.
// Fold shrinks the distance from the first knot tenfold and drops its sign. CorrectMeterFrequency
// uses no curve, only a single factor.
double Fold(double v, double x0)
{
    return x0 + std::fabs(v - x0) / 10.0;
}

}  // namespace

CMultimeterCorrection::CMultimeterCorrection(const tagSetup& setup, const tagHMULT& hmult,
                                             const tagLMULT& lmult, const tagLMULT_DC& lmultDc,
                                             const tagZGEN& zgen)
    : m_setup(setup), m_hmult(hmult), m_lmult(lmult), m_lmultDc(lmultDc), m_zgen(zgen)
{
}

// The raw knots come from the curve. Their nominal values are the setup's fractions of fs for the
// first four points and fs itself for the fifth.
double CMultimeterCorrection::FivePoint(const tagCALIBR& curve, const tagSetup& setup, double fs,
                                        double value, bool fold)
{
    double x[5];
    double y[5];
    for (int k = 0; k < 5; ++k) {
        x[k] = curve.m_dPoint[k];
        y[k] = k < 4 ? fs * setup.m_dCalibPart[k] : fs;
    }
    // x[0] is the centre of the folding and must stay as it is, so the loop starts at 1. With x[0]
    // = 2, a reading of 12 becomes 3 and a knot at 22 becomes 4.
    if (fold) {
        value = Fold(value, x[0]);
        for (int k = 1; k < 5; ++k)
            x[k] = Fold(x[k], x[0]);
    }
    return PiecewiseLinear(x, y, 5, value);
}

int CMultimeterCorrection::CorrectHfMultimeterU(double& value, int range, int variant) const
{
    // Tested before the range, so a negative reading becomes 0 and counts as corrected even in a
    // range without a curve.
    if (value < 0.0) {
        value = 0.0;
        return 1;
    }
    if (range < 1 || range > 5)
        return 0;
    // Tenfold per range: 0.01 for range 1 up to 100 for range 5.
    const double fs = 0.01 * std::pow(10.0, range - 1);
    value = FivePoint(m_hmult.m_Calibr[range - 1], m_setup, fs, value, variant == 1);
    // kNoReading is itself negative and has to get past the clamp, or a missing value would turn
    // into a plain 0.
    if (value < 0.0 && value != kNoReading)
        value = 0.0;
    return 1;
}

int CMultimeterCorrection::CorrectHfMultimeterI(double& value, int range) const
{
    if (value < 0.0) {
        value = 0.0;
        return 1;
    }
    if (range < 1 || range > 2)
        return 0;
    // The current curves follow the five voltage curves in the array: ranges 1 and 2 use entries 5
    // and 6.
    value = FivePoint(m_hmult.m_Calibr[4 + range], m_setup, range == 1 ? 0.1 : 1.0, value, false);
    return 1;
}

int CMultimeterCorrection::CorrectLfMultimeterU(double& value, int range, int dcMode,
                                                int status) const
{
    // A negative value may come with any range, because CorrectLf zeroes it before record is used
    // as an index. Full scales are 0.3, 3, 30 and 300.
    if (value < 0.0 || (range >= 1 && range <= 4))
        return CorrectLf(value, range - 1, 0.3 * std::pow(10.0, range - 1), dcMode, status);
    return 0;
}

int CMultimeterCorrection::CorrectLfMultimeterI(double& value, int range, int dcMode,
                                                int status) const
{
    if (value < 0.0 || range == 1 || range == 2)
        return CorrectLf(value, 3 + range, range == 1 ? 0.1 : 1.0, dcMode, status);
    return 0;
}

// record: the curve of tagLMULT; in DC the status bit picks the first set of tagLMULT_DC
// (voltages 0..3, currents 4..5) or the second (the same plus 6). A negative value is 0.
int CMultimeterCorrection::CorrectLf(double& value, int record, double fs, int dcMode,
                                     int status) const
{
    if (value < 0.0) {
        value = 0.0;
        return 1;
    }
    const tagCALIBR* curve = nullptr;
    if (dcMode == 0)
        curve = &m_lmult.m_Calibr[record];
    else if (dcMode == 1)
        curve = &m_lmultDc.m_Calibr[status != 0 ? record : record + 6];
    else
        return 0;
    value = FivePoint(*curve, m_setup, fs, value, false);
    return 1;
}

int CMultimeterCorrection::CorrectMeterFrequency(double& value) const
{
    const double factor = m_zgen.m_dCoef[tagZGEN::kMeterFactor];
    // The model decides the direction; a zero factor is not divided by.
    if (m_setup.m_bNewHF25) {
        if (factor != 0.0)
            value /= factor;
    } else {
        value *= factor;
    }
    return 0;
}
