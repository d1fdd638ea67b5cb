// Level words, level corrections and small-level look-ups of the generators and the DC source.
#include "commands/GeneratorLevels.h"

#include <gtest/gtest.h>

using namespace halvorsk;

namespace {

void Constant(tagCALIBR& c, double factor)
{
    for (double& p : c.m_dPoint)
        p = factor;
}

struct Generators : ::testing::Test {
    Generators()
    {
        setup.Init();
        Constant(opertok.m_Calibr, 1.0);
        Constant(lgen.m_Calibr, 1.0);
        for (int k = 0; k < 5; ++k)
            Constant(lgen.m_Freq.m_Calibr[k], 1.1 + 0.1 * k);  // records 1..5: 1.1 .. 1.5
        for (int k = 0; k < 5; ++k)
            Constant(hgen.m_Freq.m_Calibr[k], 1.0);
    }
    tagSetup setup;
    tagZGEN zgen;
    tagHGEN hgen;
    tagLGEN lgen;
    tagOPERTOK opertok;
    CGeneratorLevels::PointList lfPoints;
    CGeneratorLevels::PointList hfPoints;
    CGeneratorLevels levels{setup, zgen, hgen, lgen, opertok, lfPoints, hfPoints};
};

TEST(LevelWords, LevelToDacWordsCases)
{
    const struct {
        double L, X;
        DacWords words;
    } cases[] = {
        {10.0, 10.0, {255, 255}},  // coarse 266 held at 255
        {0.0005, 10.0, {0, 0}},
        {1.0, 10.0, {239, 30}},
        {0.3, 75.0, {131, 2}},
    };
    for (const auto& c : cases) {
        const DacWords w = CGeneratorLevels::LevelToDacWords(c.L, c.X);
        EXPECT_EQ(w.fine, c.words.fine) << c.L << " of " << c.X;
        EXPECT_EQ(w.coarse, c.words.coarse) << c.L << " of " << c.X;
    }
    EXPECT_EQ(CGeneratorLevels::LevelToDacWords(1.0, 10.0, 40, 255, 100), (DacWords{100, 40}));
}

TEST_F(Generators, HfWordsOfTheOldModel)
{
    // Coarse word 15: at 630 kHz the fine word moves toward 221 by 28.35 % of its distance.
    EXPECT_EQ(levels.HfLevelToDacWords(0.54, 10.0, 0.0), (DacWords{234, 15}));
    EXPECT_EQ(levels.HfLevelToDacWords(0.54, 10.0, 630000.0), (DacWords{230, 15}));
    // The coarse word stays a byte (261 would wrap).
    EXPECT_EQ(levels.HfLevelToDacWords(10.0, 10.0, 0.0).coarse, 255);
    setup.m_bNewHF25 = 1;
    EXPECT_EQ(levels.HfLevelToDacWords(1.0, 10.0, 630000.0), (DacWords{239, 30}));
}

TEST_F(Generators, LfLevelCurveByRangeAndFrequency)
{
    const struct {
        double level;
        int range;
        double freq;
        double factor;
    } cases[] = {
        {1.0, 0, 50.0, 1.1},      // record 1
        {1.0, 0, 6000.0, 1.2},    // above (50 + 10000) / 2: record 2
        {1.0, 0, 20000.0, 1.3},   // above (10000 + 24000) / 2: record 3
        {1.0, 1, 50.0, 1.5},      // output range 1: record 5
        {0.15, 0, 50.0, 1.1},   // below the first nominal level 0.3 V: its factor
        {0.0, 0, 50.0, 0.0},
        {-1.0, 0, 50.0, 0.0},
    };
    for (const auto& c : cases) {
        double v = c.level;
        EXPECT_EQ(levels.CorrectLfGeneratorLevel(v, c.range, c.freq), 1);
        EXPECT_NEAR(v, c.factor * c.level * (c.level > 0), 1e-12) << c.level << " " << c.freq;
    }
}

TEST_F(Generators, DcAndHfLevelCorrections)
{
    double v = 5.0;  // below 250 V x 0.1 / 2: the first point's factor
    levels.CorrectDcSourceLevel(v);
    EXPECT_NEAR(v, 5.0, 1e-12);
    v = 100.0;
    levels.CorrectDcSourceLevel(v);
    EXPECT_NEAR(v, 100.0, 1e-12);

    // New model below F1: curves 2 and 3, halfway between 24 and 70 kHz.
    setup.m_bNewHF25 = 1;
    Constant(hgen.m_Freq.m_Calibr[1], 2.0);
    v = 5.0;
    levels.CorrectHfGeneratorLevel(47000.0, v);
    EXPECT_NEAR(v, 7.5, 1e-12);
    // Below the first nominal level (10 V x 0.1 / 5) each curve keeps its first factor: 1.0 at
    // 24 kHz, 1.5 halfway to 70 kHz, never falling toward 0 with the level.
    for (const double level : {0.01, 0.1, 0.2}) {
        v = level;
        levels.CorrectHfGeneratorLevel(24000.0, v);
        EXPECT_NEAR(v, level, 1e-12);
        v = level;
        levels.CorrectHfGeneratorLevel(47000.0, v);
        EXPECT_NEAR(v, level * 1.5, 1e-12);
    }
    // A calibration interval of zero width leaves the level uncorrected.
    setup.m_dHGenCalibFreq[1] = 24000.0;
    v = 5.0;
    levels.CorrectHfGeneratorLevel(24000.0, v);
    EXPECT_EQ(v, 5.0);
}

TEST_F(Generators, FrequencyFactors)
{
    zgen.m_dCoef[0] = 2.0;
    zgen.m_dCoef[1] = 3.0;
    double f = 10.0;
    levels.CorrectHfGeneratorFrequency(f);
    EXPECT_EQ(f, 20.0);
    levels.CorrectLfGeneratorFrequency(f);
    EXPECT_EQ(f, 60.0);
}

TEST_F(Generators, SmallLevelLookUps)
{
    // No table: the ordinary words of the corrected level.
    // 0.12 V lies below the first nominal level: its factor 1.1.
    const DacWords ordinary = CGeneratorLevels::LevelToDacWords(0.12 * 1.1, setup.m_dLGenUMax);
    EXPECT_EQ(levels.LfSmallLevelWords(0.12, 0, 50.0), ordinary);

    const DacWords ref = CGeneratorLevels::LevelToDacWords(0.3 * 1.1, setup.m_dLGenUMax);
    lfPoints = {{330, ref.fine, ref.coarse}, {100, 7, 8}, {150, 9, 10}, {100, 11, 12}};
    // target = 0.12 x 330 / 300 x 1000 = 132: nearest 150.
    EXPECT_EQ(levels.LfSmallLevelWords(0.12, 0, 50.0), (DacWords{9, 10}));
    // target = 110: 100 twice, the first wins.
    EXPECT_EQ(levels.LfSmallLevelWords(0.1, 0, 50.0), (DacWords{7, 8}));

    setup.m_bNewHF25 = 1;
    const DacWords hfRef = CGeneratorLevels::LevelToDacWords(0.4, setup.m_dHGenUMax);
    hfPoints = {{40, hfRef.fine, hfRef.coarse}, {21.4, 2, 5}, {25, 6, 7}, {30, 8, 9}};
    // target = 40 x 0.2 / 0.4 + 1.4 = 21.4; entries with K1 <= 2 are skipped.
    EXPECT_EQ(levels.HfSmallLevelWords(100000.0, 0.2), (DacWords{6, 7}));
    hfPoints[0].m_nK1 = 2;  // the reference entry is not usable either
    EXPECT_EQ(levels.HfSmallLevelWords(100000.0, 0.2),
              CGeneratorLevels::LevelToDacWords(0.2, setup.m_dHGenUMax));
}

}  // namespace
