// Corrections of the multimeters' and the selective voltmeter's readings with their curves,
// and the automatic range steps.
#include "commands/AutoRangeStep.h"
#include "coefficients/MultimeterCorrection.h"
#include "coefficients/PiecewiseLinear.h"
#include "coefficients/SelVCorrection.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace halvorsk;

namespace meter_correction_test {

void SetPoints(tagCALIBR& c, std::initializer_list<double> points)
{
    int k = 0;
    for (double p : points)
        c.m_dPoint[k++] = p;
}

// A curve whose readings all fall into an interval of zero width: no reading.
void Poison(tagCALIBR& c)
{
    SetPoints(c, {0, 0, 0, 0, 0});
}

// The curve that reads as it is at full scale fs, times k.
void Straight(tagCALIBR& c, double fs, double k = 1.0)
{
    SetPoints(c, {0, 0.1 * fs * k, 0.2 * fs * k, 0.5 * fs * k, fs * k});
}

struct Meters : ::testing::Test {
    Meters()
    {
        setup.Init();
        for (tagCALIBR& c : hmult.m_Calibr)
            Poison(c);
        for (tagCALIBR& c : lmult.m_Calibr)
            Poison(c);
        for (tagCALIBR& c : lmultDc.m_Calibr)
            Poison(c);
    }
    tagSetup setup;
    tagHMULT hmult;
    tagLMULT lmult;
    tagLMULT_DC lmultDc;
    tagZGEN zgen;
    CMultimeterCorrection correction{setup, hmult, lmult, lmultDc, zgen};
};

TEST_F(Meters, HfVoltageFivePointCases)
{
    SetPoints(hmult.m_Calibr[1], {0, 0.01, 0.02, 0.05, 0.1});
    SetPoints(hmult.m_Calibr[2], {0.01, 0.1, 0.2, 0.5, 1.0});
    SetPoints(hmult.m_Calibr[3], {0, 1, 2, 5, 5});
    SetPoints(hmult.m_Calibr[4], {0, 100, 200, 500, 1000});
    struct Case {
        double raw;
        int range;
        int variant;
        double expected;
        int result;
    } cases[] = {
        {0.05, 2, 0, 0.05, 1},    // on a point
        {0.015, 2, 0, 0.015, 1},  // between points
        {0.2, 2, 0, 0.2, 1},      // extrapolated above the last point
        {-0.3, 2, 0, 0.0, 1},     // negative reading
        {0.005, 3, 0, 0.0, 1},    // below the first point
        {500.0, 5, 1, 50.0, 1},   // variant folds the reading and the curve
        {5.5, 4, 0, kNoReading, 1},  // zero-width last interval
        {0.5, 6, 0, 0.5, 0},      // no such range
        {0.5, 1, 0, kNoReading, 1},  // a curve of equal points
    };
    for (const Case& c : cases) {
        double v = c.raw;
        EXPECT_EQ(correction.CorrectHfMultimeterU(v, c.range, c.variant), c.result) << c.raw;
        EXPECT_NEAR(v, c.expected, 1e-12) << c.raw << " range " << c.range;
    }
}

TEST_F(Meters, CurrentAndLfCurvesByRangeModeAndStatus)
{
    Straight(hmult.m_Calibr[6], 1.0);
    Straight(lmult.m_Calibr[2], 30.0);
    Straight(lmult.m_Calibr[5], 1.0);
    Straight(lmultDc.m_Calibr[1], 3.0);   // voltage range 2, status set
    Straight(lmultDc.m_Calibr[11], 1.0);  // current range 2, status clear
    double v = 0.4;
    EXPECT_EQ(correction.CorrectHfMultimeterI(v, 2), 1);
    EXPECT_NEAR(v, 0.4, 1e-12);
    v = 0.4;
    EXPECT_EQ(correction.CorrectHfMultimeterI(v, 3), 0);
    EXPECT_EQ(v, 0.4);

    struct Case {
        bool current;
        int range, dcMode, status;
        double expected;
        int result;
    } cases[] = {
        {false, 3, 0, 0, 0.4, 1},  {false, 3, 1, 1, kNoReading, 1}, {false, 2, 1, 1, 0.4, 1},
        {false, 2, 1, 0, kNoReading, 1}, {true, 2, 0, 1, 0.4, 1},  {true, 2, 1, 0, 0.4, 1},
        {true, 2, 1, 1, kNoReading, 1},  {false, 2, 2, 0, 0.4, 0}, {false, 5, 0, 0, 0.4, 0},
    };
    for (const Case& c : cases) {
        double value = 0.4;
        const int result = c.current
                               ? correction.CorrectLfMultimeterI(value, c.range, c.dcMode, c.status)
                               : correction.CorrectLfMultimeterU(value, c.range, c.dcMode, c.status);
        EXPECT_EQ(result, c.result) << c.current << c.range << c.dcMode << c.status;
        EXPECT_NEAR(value, c.expected, 1e-12) << c.current << c.range << c.dcMode << c.status;
    }
}

TEST_F(Meters, FrequencyFactorByModel)
{
    zgen.m_dCoef[6] = 2.0;
    double f = 1000.0;
    EXPECT_EQ(correction.CorrectMeterFrequency(f), 0);
    EXPECT_EQ(f, 2000.0);
    setup.m_bNewHF25 = 1;
    correction.CorrectMeterFrequency(f);
    EXPECT_EQ(f, 1000.0);
    zgen.m_dCoef[6] = 0.0;
    correction.CorrectMeterFrequency(f);
    EXPECT_EQ(f, 1000.0);
}

TEST(AutoRange, StepCases)
{
    struct Case {
        const AutoRangeLimits& limits;
        double reading;
        int range;
        int direction;
        int expected;
    } cases[] = {
        {kAutoRangeLfU, 400.0, 4, 0, 4},   // highest range already
        {kAutoRangeLfU, 0.5, 1, 0, 2},     // above 1.1 x 0.3 V
        {kAutoRangeLfU, 0.32, 1, 0, 1},    // within the margin
        {kAutoRangeLfU, 0.5, 1, -1, 1},    // lowered in this call: no raise
        {kAutoRangeLfU, 0.1, 3, 0, 2},     // below a tenth of 30 V
        {kAutoRangeLfU, 0.1, 3, 1, 3},     // raised in this call: no lowering
        {kAutoRangeHfU, 0.0005, 2, 0, 2},  // lowest HF voltage range is 2
        {kAutoRangeHfU, 0.14, 2, 0, 3},    // above 1.3 x 0.1 V
        {kAutoRangeSelV, 0.05, 3, 0, 2},
        {kAutoRangeHfI, 0.05, 2, 0, 1},
    };
    for (const Case& c : cases) {
        int direction = c.direction;
        EXPECT_EQ(NextAutoRange(c.limits, c.reading, c.range, direction), c.expected)
            << c.reading << " at " << c.range;
    }
}

TEST(AutoRange, OneCallMovesUntilTheReadingFits)
{
    int range = 1;
    int direction = 0;
    int steps = 0;
    for (int next; (next = NextAutoRange(kAutoRangeLfU, 5.0, range, direction)) != range; ++steps)
        range = next;
    EXPECT_EQ(range, 3);
    EXPECT_EQ(steps, 2);
}

struct SelV : ::testing::Test {
    SelV()
    {
        setup.Init();
        for (tagSELV& s : selv)
            for (tagUBRENNOL_W& w : s.m_Range)
                for (tagUBRENNOL_F& f : w.m_Band)
                    for (tagCALIBR& c : f.m_Calibr)
                        Poison(c);
    }
    tagCALIBR& Curve(int set, int range, int band, int k)
    {
        return selv[set].m_Range[range - 1].m_Band[band].m_Calibr[k];
    }
    double Correct(double v, int rangeType, int set, int band, int recordRange, double freq,
                   int expectedResult = 1)
    {
        EXPECT_EQ(correction.CorrectSelectiveVoltmeterLevel(v, rangeType, set, band, recordRange,
                                                            freq),
                  expectedResult);
        return v;
    }
    tagSetup setup;
    tagZGEN zgen;
    tagSELV selv[2];
    std::vector<double> gain;
    CSelVCorrection correction{setup, zgen, selv[0], selv[1], gain};
};

TEST_F(SelV, OldModelPicksTheCurveByFrequency)
{
    const struct {
        double freq;
        int curve;
    } cases[] = {{0, 0}, {100000, 0}, {100001, 1}, {320000, 1}, {450000, 2}, {550000, 3},
                 {600000, 4}};
    for (const auto& c : cases) {
        for (tagCALIBR& curve : selv[0].m_Range[2].m_Band[1].m_Calibr)
            Poison(curve);
        Straight(Curve(0, 3, 1, c.curve), 1.0);
        EXPECT_NEAR(Correct(0.3, 3, 0, 1, 3, c.freq), 0.3, 1e-12) << c.freq;
    }
    Straight(Curve(0, 3, 1, 0), 3.0);
    EXPECT_NEAR(Correct(0.9, 6, 0, 1, 6, 0), 0.9, 1e-12);  // range 6: 3 V on range 3's curves
    EXPECT_EQ(Correct(0.3, 3, 0, 5, 3, 0, 0), 0.3);         // unknown band
    EXPECT_EQ(Correct(-0.3, 3, 0, 1, 3, 0), 0.0);
}

TEST_F(SelV, NewModelRangeOneInterpolatesBetweenFrequencies)
{
    setup.m_bNewHF25 = 1;
    Straight(Curve(0, 1, 2, 0), 0.01);
    Straight(Curve(0, 1, 2, 1), 0.01, 2.0);
    const double mid = (setup.m_dSelVCalibFreq[0] + setup.m_dSelVCalibFreq[1]) / 2;
    EXPECT_NEAR(Correct(0.0075, 1, 0, 2, 1, mid), 0.005, 1e-12);
    // Below the first calibration frequency the curves are extrapolated: at 0 Hz, t = -1/4.
    EXPECT_NEAR(Correct(0.00375, 1, 0, 2, 1, 0), 0.005, 1e-12);
    // The second set uses curve 1 of band 0.
    Straight(Curve(1, 1, 0, 1), 0.01, 2.0);
    EXPECT_NEAR(Correct(0.01, 1, 1, 2, 1, mid), 0.005, 1e-12);
    setup.m_dSelVCalibFreq[1] = setup.m_dSelVCalibFreq[0].Get();
    EXPECT_EQ(Correct(0.0075, 1, 0, 2, 1, 0), kNoReading);
}

TEST_F(SelV, NewModelExtraPointsAndTheHighBandPull)
{
    setup.m_bNewHF25 = 1;
    Straight(Curve(0, 2, 0, 1), 0.1);
    // Extra points at twice their nominal values 0.001, 0.002, 0.005 V.
    SetPoints(Curve(0, 2, 0, 2), {0, 0.002, 0.004, 0.008, 0});
    EXPECT_NEAR(Correct(0.004, 2, 0, 0, 2, 0), 0.002, 1e-12);
    EXPECT_NEAR(Correct(0.009, 2, 0, 0, 2, 0), 0.0075, 1e-12);  // between e3 and x1
    Straight(Curve(1, 2, 0, 1), 0.1);
    EXPECT_NEAR(Correct(0.004, 2, 1, 0, 2, 0), 0.004, 1e-12);  // no extra points in set 1

    Straight(Curve(1, 4, 0, 1), 10.0);
    setup.m_dSelVCalibFreq[4] = 2e6;
    EXPECT_NEAR(Correct(0.95 * 5.0, 4, 1, 0, 4, 2e6), 5.0, 1e-12);  // points pulled by 5 %
    EXPECT_NEAR(Correct(5.0, 4, 1, 0, 4, 1e6), 5.0, 1e-12);
    setup.m_dSelVCalibFreq[4] = 1e6;
    EXPECT_EQ(Correct(5.0, 4, 1, 0, 4, 1.5e6), kNoReading);
    EXPECT_EQ(Correct(5.0, 4, 1, 0, 7, 1.5e6, 1), kNoReading);  // no point set for range 7
}

TEST_F(SelV, PrefilterGainAndRangeRatio)
{
    gain = CSelVCorrection::LoadPrefilterGain();
    ASSERT_EQ(gain.size(), 607u);
    const struct {
        double freq;
        double gain;
    } cases[] = {{10000, 0.997},    {24000, 0.997},       {24001, 0.968},
                 {28000, 0.968},    {44000, 0.989119683}, {628000, 1.032989691},
                 {700000, 1.032989691}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(correction.PrefilterGain(c.freq), c.gain) << c.freq;

    Straight(Curve(0, 2, 1, 0), 0.1);      // range 3 - 1 corrects the level
    Curve(0, 3, 1, 0).m_dPoint[4] = 2.0;   // A
    Curve(0, 2, 1, 1).m_dPoint[4] = 0.5;   // B
    double v = 0.05;
    correction.CorrectLevel(v, 3, 1, 28000, true);
    EXPECT_NEAR(v, 0.05 * 0.968 / 0.978536585 / 4.0, 1e-12);
    Curve(0, 2, 1, 1).m_dPoint[4] = 0.0;
    v = 0.05;
    correction.CorrectLevel(v, 3, 1, 28000, true);
    EXPECT_EQ(v, kNoReading);
    // Range 1 has no range below it: the ratio is left out.
    v = 0.05;
    correction.CorrectLevel(v, 1, 1, 28000, true);
    EXPECT_NEAR(v, 0.05 * 0.968 / 0.978536585, 1e-12);
}

TEST_F(SelV, TuningFrequencyFactorByModel)
{
    zgen.m_dCoef[6] = 2.0;
    double f = 1000.0;
    correction.CorrectSelVTuningFrequency(f);
    EXPECT_EQ(f, 500.0);
    setup.m_bNewHF25 = 1;
    correction.CorrectSelVTuningFrequency(f);
    EXPECT_EQ(f, 1000.0);
}

}  // namespace meter_correction_test
