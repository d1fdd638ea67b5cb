// The settings record, the pair table and the measuring-time hand-over.
#include "InstrumentPairs.h"
#include "MeasureSettings.h"
#include "MeasuringTime.h"
#include "MeasurementHelpers.h"
#include "tagSetup.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace measurement {
namespace {

// The fields are first moved off their start values, so that each check proves a reset. The time
// index is the exception and has to come through as the 4 set here.
TEST(MeasureSettings, StartValuesResetAllButTheMeasuringTime)
{
    CMeasureSettings s;
    s.m_nPair = 7;
    s.m_arrFreqTable = {24000.0};
    s.m_dLevel = 1.0;
    s.m_nProcedure = procedureTable;
    s.m_nTimeIndex = 4;
    s.SetStartValues(CMeasureSettings{});
    EXPECT_EQ(s.m_nPair, 0);
    EXPECT_TRUE(s.m_arrFreqTable.empty());
    EXPECT_EQ(s.m_dLevel, 10.0);
    EXPECT_EQ(s.m_dFreqStart, 24000.0);
    EXPECT_EQ(s.m_dFreqStop, 2500000.0);
    EXPECT_EQ(s.m_dFreqStep, 5000.0);
    EXPECT_EQ(s.m_nProcedure, procedureOrdinary);
    EXPECT_EQ(s.m_nTimeIndex, 4);
}

// First and last go by position, not by size: 50000, 30000, 90000 gives 50000 to 90000 although
// 30000 is the lowest. An empty table, or a table left over in an ordinary run, leaves the start
// values 24000 and 2500000 in place.
TEST(MeasureSettings, OnlyATableRunWithATableTakesItsFirstAndLastFrequency)
{
    struct Case {
        int procedure;
        std::vector<double> table;
        double start, stop;
    };
    for (const Case& c : {Case{procedureTable, {50000.0, 30000.0, 90000.0}, 50000.0, 90000.0},
                          Case{procedureTable, {}, 24000.0, 2500000.0},
                          Case{procedureOrdinary, {50000.0, 90000.0}, 24000.0, 2500000.0}}) {
        CMeasureSettings s;
        s.m_nProcedure = c.procedure;
        s.m_arrFreqTable = c.table;
        s.TakeTableRange();
        EXPECT_EQ(s.m_dFreqStart, c.start);
        EXPECT_EQ(s.m_dFreqStop, c.stop);
    }
}

TEST(InstrumentPairs, ChoosingAPairBringsRangeAndResistancesToIt)
{
    struct Case {
        int pair, rangeBefore, rangeAfter;
        double r;
    };
    // A range index too high for the new pair drops to that pair's highest, as 5 becomes 2 for
    // pair 3 and 4 for pair 9; one that fits is kept, as 1 is for pair 2. Both resistances are
    // replaced, whatever they were, by the pair's own 75 or 600.
    for (const Case& c : {Case{5, 4, 2, 600}, Case{0, 5, 5, 75}, Case{3, 5, 2, 75}, Case{9, 5, 4, 600},
                          Case{1, 5, 5, 600}, Case{2, 1, 1, 75}}) {
        CMeasureSettings s;
        s.m_nRange = c.rangeBefore;
        s.m_dR1 = s.m_dR2 = 1.0;
        ApplyPairChoice(s, c.pair);
        EXPECT_EQ(s.m_nPair, c.pair);
        EXPECT_EQ(s.m_nRange, c.rangeAfter) << "pair " << c.pair;
        EXPECT_EQ(s.m_dR1, c.r) << "pair " << c.pair;
        EXPECT_EQ(s.m_dR2, c.r) << "pair " << c.pair;
    }
    // Pairs are numbered 0 to 9. Beyond them Pair gives a null pointer, so a caller with an
    // unchecked index has to test the result before using it.
    EXPECT_EQ(Pair(10), nullptr);
    EXPECT_STREQ(Pair(1)->text, "ГНЧ/селективник");
}

TEST(InstrumentPairs, BandsAndCeilingsFollowTheModel)
{
    halvorsk::tagSetup setup;  // the older model: HF and selective bands end at 630 kHz
    setup.m_dLFreqMin = 20.0;
    setup.m_dSelVFreqMin = 1000.0;
    EXPECT_EQ(PairBand(setup, 0).max, 630000.0);
    EXPECT_EQ(PairBand(setup, 1).min, 20.0);  // LF pair: the selective band only on the newer model
    // The same setup now counts as the newer model. Pair 1 then takes its lower end from the
    // selective band, 1000 instead of 20, but still stops at 24000, where the band of pair 2
    // begins.
    setup.m_bNewHF25 = 1;
    setup.m_dHFreqMax = 2500000.0;
    setup.m_dSelVFreqMax = 2500000.0;
    EXPECT_EQ(PairBand(setup, 0).max, 2500000.0);
    EXPECT_EQ(PairBand(setup, 1).min, 1000.0);
    EXPECT_EQ(PairBand(setup, 1).max, 24000.0);
    EXPECT_EQ(PairBand(setup, 2).min, 24000.0);
    EXPECT_EQ(PairLevelCeiling(setup, 0), double(setup.m_dHGenUMax));
    EXPECT_EQ(PairLevelCeiling(setup, 4), 5.0);
}

// The choice list has no entry for code 4, so index and code agree up to 3 and differ by one after
// it: index 4 is code 5. The sample counts fit 23437.5 samples a second, rounded: 0.2 s gives
// 4687.5, hence 4688, and 0.05 s gives 1171.9, hence 1172. GetTime turns them back into round
// milliseconds.
TEST(MeasuringTime, IndexSkipsCodeFour)
{
    struct Case {
        int index, code;
        long samples;
        double ms;
    };
    for (const Case& c : {Case{0, 0, 4688, 200}, Case{1, 1, 11719, 500}, Case{2, 2, 23438, 1000},
                          Case{3, 3, 46875, 2000}, Case{4, 5, 1172, 50}, Case{5, 6, 2344, 100}}) {
        EXPECT_EQ(TimeCodeOfIndex(c.index), c.code);
        EXPECT_EQ(TimeIndexOfCode(c.code), c.index);
        EXPECT_EQ(halvorsk::GetkoefMetrLimit(c.code), c.samples);
        EXPECT_EQ(halvorsk::GetTime(halvorsk::GetkoefMetrLimit(c.code)), c.ms);
    }
    EXPECT_STREQ(TimeChoiceTexts()[5], "0.18 с (точность ±6%)");
}

TEST(MeasuringTime, SlotHeldWhileTheMeasurementRunsAndRestoredAfter)
{
    halvorsk::tagSetup setup;
    setup.m_nTizm[3] = 4688;
    setup.m_nTizm[1] = 11719;
    {
        // The pair decides which slot is held: pair 0 uses slot 3, pair 5 below uses slot 1. Only
        // that slot changes, here to the 23438 samples of index 2, and the end of the block puts
        // the old value back.
        CTizmSlotOverride hold(setup, 0, TimeCodeOfIndex(2));
        EXPECT_EQ(int(setup.m_nTizm[3]), 23438);
        EXPECT_EQ(int(setup.m_nTizm[1]), 11719);
    }
    EXPECT_EQ(int(setup.m_nTizm[3]), 4688);
    // A measurement that throws must not leave its time behind in the shared setup. Unwinding
    // destroys the override before the handler is entered, so slot 1 holds 11719 again after the
    // catch.
    try {
        CTizmSlotOverride hold(setup, 5, TimeCodeOfIndex(4));
        EXPECT_EQ(int(setup.m_nTizm[1]), 1172);
        throw std::runtime_error("measurement failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(int(setup.m_nTizm[1]), 11719);
}

}  // namespace
}  // namespace measurement
