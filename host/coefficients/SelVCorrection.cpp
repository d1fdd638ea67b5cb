// Level correction of the selective voltmeter.
#include "SelVCorrection.h"

#include "InstrumentData.h"
#include "PiecewiseLinear.h"

#include <cmath>

using namespace halvorsk;

namespace {

// Turns a raw selective-voltmeter level into a calibrated one. CorrectLevel is the outer path: it
// applies the range's own correction or, with the prefilter on, that of the range below, then the
// gain and a ratio of two curve points. CorrectSelectiveVoltmeterLevel picks the curves by range
// and band, lets ChoosePoints build the raw knots for the frequency, and interpolates against
// fractions of full scale. A level that cannot be computed becomes kNoReading. Setup, factors,
// curves and gains are held by reference or pointer, so they must outlive the object.
constexpr double kPrefilterNorm = 0.978536585;
constexpr double kFullScale[6] = {0.01, 0.1, 1.0, 10.0, 100.0, 3.0};

// The curve set of range type 1..6: range 6 is range 3's.
const tagUBRENNOL_W& RangeCurves(const tagSELV& selv, int rangeType)
{
    return selv.m_Range[rangeType == 6 ? 2 : rangeType - 1];
}

}  // namespace

CSelVCorrection::CSelVCorrection(const tagSetup& setup, const tagZGEN& zgen, const tagSELV& levelSet,
                                 const tagSELV& pollSet, const std::vector<double>& prefilterGain)
    : m_setup(setup), m_zgen(zgen), m_selv{&levelSet, &pollSet}, m_prefilterGain(prefilterGain)
{
}

// x: the five points; e: the extra points e1..e3 when extra is set. false: no point set (a
// range outside 1..6 on the new model) or a zero-width frequency interval.
bool CSelVCorrection::ChoosePoints(const tagUBRENNOL_F& F, int set, int recordRange, double freq,
                                   double* x, double* e, bool& extra) const
{
    extra = false;
    auto copy = [](const tagCALIBR& c, double* to) {
        for (int k = 0; k < 5; ++k)
            to[k] = c.m_dPoint[k];
    };
    if (!m_setup.m_bNewHF25) {
        // One whole curve is taken, without blending, and a limit belongs to the curve below it:
        // 320000 Hz still uses curve 1.
        const int curve = freq <= 100000 ? 0 : freq <= 320000 ? 1 : freq <= 450000 ? 2
                        : freq <= 550000 ? 3 : 4;
        copy(F.m_Calibr[curve], x);
        return true;
    }
    const auto& Fc = m_setup.m_dSelVCalibFreq;
    if (recordRange == 1) {
        if (set == 1) {
            copy(F.m_Calibr[1], x);
            return true;
        }
        // Above Fc[3] the last pair is kept, so a frequency beyond Fc[4] gives t > 1 and the
        // points are extrapolated.
        const int lo = freq <= Fc[1] ? 0 : freq <= Fc[2] ? 1 : freq <= Fc[3] ? 2 : 3;
        const double width = Fc[lo + 1] - Fc[lo];
        if (width == 0.0)
            return false;
        // Midway between two calibration frequencies t is 0.5, and each point is the mean of the
        // two curves' points.
        const double t = (freq - Fc[lo]) / width;
        for (int k = 0; k < 5; ++k) {
            const double a = F.m_Calibr[lo].m_dPoint[k];
            x[k] = a + (F.m_Calibr[lo + 1].m_dPoint[k] - a) * t;
        }
        return true;
    }
    if (recordRange < 2 || recordRange > 6)
        return false;
    copy(F.m_Calibr[1], x);
    if (set == 0) {
        extra = true;
        for (int k = 0; k < 3; ++k)
            e[k] = F.m_Calibr[2].m_dPoint[k + 1];
    }
    // Here the points are drawn toward x[0], by 5 % of their distance at Fc[4]. With x[0] = 0, a
    // point of 100 becomes 95 there and 97.5 halfway. x[0] is the anchor, so the loop leaves it
    // out.
    if (recordRange == 4 && freq > 1e6) {
        const double width = Fc[4] - 1e6;
        if (width == 0.0)
            return false;
        const double t = (freq - 1e6) / width;
        auto pull = [&](double& p) { p -= 0.05 * (p - x[0]) * t; };
        for (int k = 1; k < 5; ++k)
            pull(x[k]);
        for (int k = 0; extra && k < 3; ++k)
            pull(e[k]);
    }
    return true;
}

int CSelVCorrection::CorrectSelectiveVoltmeterLevel(double& value, int rangeType, int set,
                                                    int band, int recordRange, double freq) const
{
    if (value < 0.0) {
        value = 0.0;
        return 1;
    }
    if (rangeType < 1 || rangeType > 6 || band < 0 || band > 3)
        return 0;
    const double fs = kFullScale[rangeType - 1];
    // Set 1 uses band 0 whatever band is passed. Range type 6 shares range 3's curves but keeps
    // its own full scale of 3.
    const tagUBRENNOL_F& F = RangeCurves(*m_selv[set], rangeType).m_Band[set == 1 ? 0 : band];
    double x[5];
    double e[3];
    bool extra = false;
    // The value has been replaced by the marker, so this counts as handled and returns 1.
    if (!ChoosePoints(F, set, recordRange, freq, x, e, extra)) {
        value = kNoReading;
        return 1;
    }
    const auto& part = m_setup.m_dCalibPart;
    double y[5];
    for (int k = 0; k < 4; ++k)
        y[k] = fs * part[k];
    y[4] = fs;
    if (extra) {
        // PiecewiseLinear scans upward, so the extra knots go between the first two main ones.
        // Their nominal levels are a tenth of those of points 1 to 3.
        const double xs[8] = {x[0], e[0], e[1], e[2], x[1], x[2], x[3], x[4]};
        const double ys[8] = {y[0], fs * part[1] / 10, fs * part[2] / 10, fs * part[3] / 10,
                              y[1], y[2], y[3], y[4]};
        value = PiecewiseLinear(xs, ys, 8, value);
    } else {
        value = PiecewiseLinear(x, y, 5, value);
    }
    if (value < 0.0 && value != kNoReading)
        value = 0.0;
    return 1;
}

void CSelVCorrection::CorrectLevel(double& value, int recordRange, int band, double freq,
                                   bool prefilter) const
{
    if (!prefilter) {
        CorrectSelectiveVoltmeterLevel(value, recordRange, 0, band, recordRange, freq);
        return;
    }
    // Curves and full scale are those of the range below, while recordRange still steers the
    // choice of points.
    CorrectSelectiveVoltmeterLevel(value, recordRange - 1, 0, band, recordRange, freq);
    // Scaling the marker would make it look like an ordinary level to later comparisons.
    if (value == kNoReading)
        return;
    value = value * PrefilterGain(freq) / kPrefilterNorm;
    // The ratio needs this range's and the next lower range's curves of the band.
    const int range = recordRange == 6 ? 3 : recordRange;
    if (range < 2 || range > 5 || band < 0 || band > 3)
        return;
    // A is the last point of this range's first curve, B that of the lower range's second curve.
    // With A = 2 and B = 4 the level is divided by 0.5, so it doubles.
    const double A = m_selv[0]->m_Range[range - 1].m_Band[band].m_Calibr[0].m_dPoint[4];
    const double B = m_selv[0]->m_Range[range - 2].m_Band[band].m_Calibr[1].m_dPoint[4];
    value = (A == 0.0 || B == 0.0) ? kNoReading : value / (A / B);
}

void CSelVCorrection::CorrectSelVTuningFrequency(double& freq) const
{
    // The directions are the reverse of those in CMultimeterCorrection::CorrectMeterFrequency.
    const double factor = m_zgen.m_dCoef[tagZGEN::kMeterFactor];
    if (m_setup.m_bNewHF25)
        freq *= factor;
    else if (factor != 0.0)
        freq /= factor;
}

double CSelVCorrection::PrefilterGain(double freq) const
{
    // The frequency is rounded up to a 4 kHz step, and a step spans four entries: 25 kHz gives
    // ceil(0.25) * 4 = 4. The index is then held within 0 to 604, and a table too short for it
    // gives a gain of 1.
    int i = int(std::ceil((freq - 24000.0) / 4000.0)) * 4;
    i = i < 0 ? 0 : i > 604 ? 604 : i;
    return i < int(m_prefilterGain.size()) ? m_prefilterGain[i] : 1.0;
}

double CSelVCorrection::RangeThreshold(int i) const
{
    const double m = m_setup.m_dMetrFactor;
    const double T = m_selv[0]->m_Range[i].m_dOverload;
    // With T = 1 and m = 0.1 the threshold is (0.12 - 0.02) / 0.1 = 1. A zero m would divide by
    // zero, so the offset is dropped then.
    return m == 0.0 ? 1.2 * T : (1.2 * T * m - 0.02) / m;
}

std::vector<double> CSelVCorrection::LoadPrefilterGain(const std::string& path)
{
    CInstrumentData data;
    // The result of Load needs no test: after a failure the data is empty and Values gives an
    // empty vector.
    data.Load(path.empty() ? CInstrumentData::DataFolder() + "prefilter_gain.txt" : path);
    return data.Values("K");
}
