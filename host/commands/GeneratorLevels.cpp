// Level and frequency arithmetic of the generators and the DC source.
#include "GeneratorLevels.h"

#include "HfFineCompensation.h"
#include "Rounding.h"

#include <algorithm>
#include <cmath>

using namespace halvorsk;

namespace {

constexpr int kHfGeneratorFactor = 0;
constexpr int kLfGeneratorFactor = 1;

// The factor at level x of the curve through nominal levels n[0..4] with factors f[0..4]; an
// interval of zero width gives the factor 1 (the level stays uncorrected). Below the first
// nominal level the factor is the first one: falling to 0 there would bring a level of a
// fifth of that point out at a fifth of itself (2 V of the 250 V source as 0.32 V).
double CurveFactor(const double* n, const double* f, double x)
{
    if (x <= n[0])
        return f[0];
    int k = 0;
    while (k < 3 && x > n[k + 1])
        ++k;
    const double width = n[k + 1] - n[k];
    if (width == 0.0)
        return 1.0;
    return f[k] + (x - n[k]) * (f[k + 1] - f[k]) / width;
}

int CorrectWithCurve(double& level, const double* nominal, const tagCALIBR& curve)
{
    if (level < 0.0) {
        level = 0.0;
        return 1;
    }
    level *= CurveFactor(nominal, curve.m_dPoint, level);
    return 1;
}

// The words of the entry nearest to target among those that pass; the first of equal distances.
template <typename Pass>
DacWords Nearest(const CGeneratorLevels::PointList& list, double target, Pass pass)
{
    DacWords words;
    double best = 0.0;
    bool found = false;
    for (const CCALIBR_K1_K2_Uout& p : list) {
        if (!pass(p))
            continue;
        const double d = std::fabs(p.m_dUout - target);
        if (!found || d < best) {
            best = d;
            words = {p.m_nK1, p.m_nK2};
            found = true;
        }
    }
    return words;
}

}  // namespace

CGeneratorLevels::CGeneratorLevels(const tagSetup& setup, const tagZGEN& zgen, const tagHGEN& hgen,
                                   const tagLGEN& lgen, const tagOPERTOK& opertok,
                                   const PointList& lfPoints, const PointList& hfPoints)
    : m_setup(setup), m_zgen(zgen), m_hgen(hgen), m_lgen(lgen), m_opertok(opertok),
      m_lfPoints(lfPoints), m_hfPoints(hfPoints)
{
}

// Records 0 and 1 are the level curves, 2..6 the curves of the calibration frequencies.
const tagCALIBR& CGeneratorLevels::HGenCurve(int record) const
{
    return record < 2 ? m_hgen.m_Calibr[record] : m_hgen.m_Freq.m_Calibr[record - 2];
}

// Record 0 is the level curve, 1..5 the curves of the calibration frequencies.
const tagCALIBR& CGeneratorLevels::LGenCurve(int record) const
{
    return record < 1 ? m_lgen.m_Calibr : m_lgen.m_Freq.m_Calibr[record - 1];
}

int CGeneratorLevels::CorrectDcSourceLevel(double& level) const
{
    const double fs = m_setup.m_dOperTokUMax;
    const double p1 = m_setup.m_dCalibPart[1];
    const double nominal[5] = {fs * p1 / 2, fs * p1, fs * m_setup.m_dCalibPart[2],
                               fs * m_setup.m_dCalibPart[3], fs};
    return CorrectWithCurve(level, nominal, m_opertok.m_Calibr);
}

int CGeneratorLevels::CorrectLfGeneratorLevel(double& level, int outputRange, double lfFreq) const
{
    int record = 5;
    if (outputRange != 1) {
        const auto& F = m_setup.m_dLGenCalibFreq;
        record = lfFreq <= (F[0] + F[1]) / 2 ? 1 : lfFreq <= (F[1] + F[2]) / 2 ? 2 : 3;
    }
    const double high[5] = {0.2, 1.0, 3.5, 30.0, m_setup.m_dLGenUMax};
    const double low[5] = {0.3, 0.6, 1.0, 2.0, m_setup.m_dAux6};
    return CorrectWithCurve(level, outputRange == 1 ? high : low, LGenCurve(record));
}

int CGeneratorLevels::CorrectHfGeneratorLevel(double hfFreq, double& level) const
{
    if (level < 0.0) {
        level = 0.0;
        return 1;
    }
    const double fs = m_setup.m_dHGenUMax;
    double F[5];
    for (int k = 0; k < 5; ++k)
        F[k] = m_setup.m_dHGenCalibFreq[k];
    int lower = 0;  // the interval [F[lower], F[lower + 1]], curves lower + 2 and lower + 3
    if (m_setup.m_bNewHF25)
        lower = hfFreq <= F[1] ? 0 : 1;
    else
        lower = hfFreq <= F[1] ? 0 : hfFreq <= F[2] ? 1 : hfFreq <= F[3] ? 2 : 3;
    const double p1 = m_setup.m_dCalibPart[1];
    const double fractions[6] = {0.0, p1 / 5, p1, m_setup.m_dCalibPart[2],
                                 m_setup.m_dCalibPart[3], 1.0};
    int band = 0;  // the level interval [fractions[band], fractions[band + 1]]
    while (band < 4 && level > fs * fractions[band + 1])
        ++band;
    const double levelWidth = fractions[band + 1] - fractions[band];
    const double freqWidth = F[lower + 1] - F[lower];
    if (levelWidth == 0.0 || freqWidth == 0.0 || fs == 0.0)
        return 1;
    const double s = (level / fs - fractions[band]) / levelWidth;
    // Below the first nominal level the curve keeps its first factor, as CurveFactor does: a
    // factor falling to 0 there would square small levels (0.137 V of 20 V out as 0.047 V).
    auto curveFactor = [&](const tagCALIBR& c) {
        if (band == 0)
            return c.m_dPoint[0];
        const double lo = c.m_dPoint[band - 1];
        return lo + (c.m_dPoint[band] - lo) * s;
    };
    const double fLo = curveFactor(HGenCurve(lower + 2));
    const double fHi = curveFactor(HGenCurve(lower + 3));
    level *= fLo + (hfFreq - F[lower]) / freqWidth * (fHi - fLo);
    return 1;
}

int CGeneratorLevels::CorrectHfGeneratorFrequency(double& freq) const
{
    freq *= m_zgen.m_dCoef[kHfGeneratorFactor];
    return 0;
}

int CGeneratorLevels::CorrectLfGeneratorFrequency(double& freq) const
{
    freq *= m_zgen.m_dCoef[kLfGeneratorFactor];
    return 0;
}

DacWords CGeneratorLevels::LevelToDacWords(double L, double X, long lo, long hi, long fmax)
{
    if (L < 0.001)
        return {};
    const double l = X / std::max(L, 1e-6);
    const double m = l - 1;
    double coarse = std::ceil((std::sqrt(m * m + 4) - l + 1) * 127.5 * 1.04);
    coarse = std::max(std::min(coarse, double(hi)), double(lo));
    const double span = X * coarse / (coarse + 255 - coarse * coarse / 255);
    long fine = span == 0.0 ? fmax : tessaprim::round(L * 255 / span);
    return {std::min(fine, fmax), long(coarse)};
}

DacWords CGeneratorLevels::HfLevelToDacWords(double L, double X, double F) const
{
    if (m_setup.m_bNewHF25)
        return LevelToDacWords(L, X);
    // The coarse word goes on the wire as one byte: it is held at 255.
    const double coarse =
        std::min(std::ceil(std::ceil(L * 255 / std::max(X, 1e-6)) * 1.02), 255.0);
    const double span = std::max(X * coarse / 255, 1e-6);
    const double e = L * 255 / span;
    long fine = tessaprim::round(e);
    for (const HfFineCompensation& c : kHfFineCompensation) {
        if (c.coarse == long(coarse))
            fine = tessaprim::round((e - c.b) * (1 - F * c.g) + c.b);
    }
    return {fine, long(coarse)};
}

DacWords CGeneratorLevels::LfSmallLevelWords(double L, int outputRange, double lfFreq) const
{
    const double X = m_setup.m_dLGenUMax;
    double ref = 0.3;
    CorrectLfGeneratorLevel(ref, outputRange, lfFreq);
    const DacWords refWords = LevelToDacWords(ref, X);
    const CCALIBR_K1_K2_Uout* match = nullptr;
    for (const CCALIBR_K1_K2_Uout& p : m_lfPoints) {
        if (p.m_nK1 == refWords.fine && p.m_nK2 == refWords.coarse)
            match = &p;
    }
    if (!match) {
        double corrected = L;
        CorrectLfGeneratorLevel(corrected, outputRange, lfFreq);
        return LevelToDacWords(corrected, X);
    }
    const double target = L * (match->m_dUout / 300) * 1000;
    return Nearest(m_lfPoints, target, [](const CCALIBR_K1_K2_Uout&) { return true; });
}

DacWords CGeneratorLevels::HfSmallLevelWords(double F, double L) const
{
    const double X = m_setup.m_dHGenUMax;
    double ref = 0.4;
    CorrectHfGeneratorLevel(F, ref);
    const DacWords refWords = LevelToDacWords(ref, X);
    auto usable = [](const CCALIBR_K1_K2_Uout& p) { return p.m_nK1 > 2; };
    const CCALIBR_K1_K2_Uout* match = nullptr;
    for (const CCALIBR_K1_K2_Uout& p : m_hfPoints) {
        if (usable(p) && p.m_nK1 == refWords.fine && p.m_nK2 == refWords.coarse)
            match = &p;
    }
    if (!match) {
        double corrected = L;
        CorrectHfGeneratorLevel(F, corrected);
        return LevelToDacWords(corrected, X);
    }
    return Nearest(m_hfPoints, match->m_dUout * L / 0.4 + 1.4, usable);
}
