// The trip search driven tick by tick by a device that trips at a level (with its release
// below), or by a scripted sequence of tripped ticks: the coarse climb, the step back and the
// fine step, the drops while tripped, the held ticks, the rules' variants and the bounds.
#include "TripSearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Action = CTripSearch::Action;

// A contact that closes at `trip` and opens below `release`.
struct Device {
    double trip;
    double release;
    bool closed = false;
    bool Tripped(double level)
    {
        closed = closed ? level >= release : level >= trip;
        return closed;
    }
};

struct SearchRun {
    std::vector<double> sent;  // the generator's levels after Start
    double measuredAt = -1.0;
    int ticks = 0;
};

// Ticks until the search asks for a reading or leaves its bounds.
SearchRun Search(CTripSearch& search, Device device, int maxTicks = 2000)
{
    SearchRun run;
    while (run.ticks++ < maxTicks) {
        const Action a = search.OnTick(device.Tripped(search.m_dLevel));
        if (a == Action::lowered || a == Action::raised)
            run.sent.push_back(search.m_dLevel);
        if (a == Action::measure) {
            run.measuredAt = search.m_dLevel;
            break;
        }
        if (a == Action::outOfRange)
            break;
    }
    return run;
}

TEST(TripSearch, ClimbsCoarselyStepsBackAtTheFirstTripAndConfirmsAfterFiveHeldTicks)
{
    CTripSearch search({});
    search.Start(0.08, 0.01, 0.08, 2.25);
    const SearchRun run = Search(search, {0.1225, 0.1225});
    ASSERT_GE(run.sent.size(), 9u);
    const std::vector<double> expected = {0.09, 0.10, 0.11, 0.12, 0.13, 0.12, 0.121, 0.122, 0.123};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(run.sent[i], expected[i], 1e-9) << i;
    EXPECT_EQ(run.sent.size(), expected.size());
    EXPECT_NEAR(run.measuredAt, 0.123, 1e-9);
    // Two ticks a coarse step to 0.13, one back, two a fine step, then four held and the fifth.
    EXPECT_EQ(run.ticks, 10 + 1 + 6 + 5) << testing::PrintToString(run.sent);
    // The next point starts with the coarse step again.
    EXPECT_DOUBLE_EQ(search.m_dStep, 0.01);
    EXPECT_FALSE(search.m_bRefined);
}

TEST(TripSearch, WhileTrippedTheLevelDropsOneFineStepPerTick)
{
    CTripSearch search({});
    search.Start(0.08, 0.01, 0.08, 2.25);
    const SearchRun run = Search(search, {0.1225, 0.1175});
    // 0.13 trips; 0.12 and 0.119 and 0.118 still hold the contact; 0.117 releases it.
    const std::vector<double> after = {0.12, 0.119, 0.118, 0.117, 0.118, 0.119, 0.12, 0.121, 0.122, 0.123};
    ASSERT_EQ(run.sent.size(), 5 + after.size()) << testing::PrintToString(run.sent);
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_NEAR(run.sent[5 + i], after[i], 1e-9) << i;
    EXPECT_NEAR(run.measuredAt, 0.123, 1e-9);
}

TEST(TripSearch, ATripOfFourHeldTicksIsNotMeasuredAndTheCountStartsAgain)
{
    CTripSearch search({});
    search.Start(1.0, 0.1, 0.8, 22.5);
    EXPECT_DOUBLE_EQ(search.m_dStep, 0.1);
    EXPECT_EQ(search.OnTick(true), Action::lowered);  // the first trip
    EXPECT_DOUBLE_EQ(search.m_dStep, 0.01);
    EXPECT_EQ(search.OnTick(false), Action::waited);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(search.OnTick(true), Action::held);
    EXPECT_EQ(search.OnTick(false), Action::raised);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(search.OnTick(true), Action::held);
    EXPECT_EQ(search.OnTick(true), Action::measure);
}

TEST(TripSearch, TheRulesVariantsChangeTheClimbTheFineStepAndTheHeldTicks)
{
    struct Case {
        CTripSearchRule rule;
        double coarse, fine;
        int ticksToFirstRaise;
    };
    const Case cases[] = {
        {{}, 0.01, 0.001, 2},
        {{false, 10.0, 0.001, 5, false}, 0.01, 0.001, 1},
        {{true, 20.0, 0.001, 5, false}, 0.1, 0.005, 2},
        {{true, 20.0, 0.001, 5, false}, 0.01, 0.001, 2},  // never below the minimum
        {{true, 10.0, 0.001, 3, false}, 0.0001, 0.001, 2},
    };
    for (const Case& c : cases) {
        CTripSearch search(c.rule);
        search.Start(0.5, c.coarse, 0.0, 10.0);
        int ticks = 1;
        while (search.OnTick(false) != Action::raised)
            ++ticks;
        EXPECT_EQ(ticks, c.ticksToFirstRaise);
        EXPECT_EQ(search.OnTick(true), Action::lowered);
        EXPECT_DOUBLE_EQ(search.m_dStep, c.fine);
        while (search.OnTick(false) != Action::raised) {
        }
        for (int i = 1; i < c.rule.nHeldTicks; ++i)
            EXPECT_EQ(search.OnTick(true), Action::held);
        EXPECT_EQ(search.OnTick(true), Action::measure);
    }
}

TEST(TripSearch, TheLevelLeavingItsBoundsEndsTheSearch)
{
    CTripSearch search({});
    search.Start(0.08, 0.01, 0.08, 2.25);
    const SearchRun run = Search(search, {5.0, 5.0});
    EXPECT_LT(run.measuredAt, 0.0);
    EXPECT_GT(search.m_dLevel, 2.25);
    EXPECT_LT(search.m_dLevel, 2.27);
}

// A device tripped from the lower bound on: the back-offs stay at the bound, never below it.
TEST(TripSearch, BackingOffNeverGoesBelowTheLowerBound)
{
    CTripSearch search(CTripSearchRule{.bEveryOtherTick = false, .dFineDivisor = 10.0, .dMinStep = 0.0});
    search.Start(0.0, 0.1, 0.0, 10.0);
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(search.OnTick(true), Action::lowered) << tick;
        EXPECT_EQ(search.m_dLevel, 0.0) << tick;
    }
}

// Stepping back by the fine step from the first trip on: 1.1 trips, 1.09 … 1.04 still hold
// the contact, 1.03 releases it, 1.04 trips again and holds. Where the rule does not stop at the
// lower bound, a contact tripped at 0 leaves the bounds.
TEST(TripSearch, TheFirstStepBackMayBeFineAndTheLowerBoundMayEndTheSearch)
{
    const CTripSearchRule fine{.bEveryOtherTick = false, .bCoarseStepBack = false, .bStopAtLowerBound = false};
    CTripSearch search(fine);
    search.Start(0.0, 0.1, 0.0, 10.0);
    const SearchRun run = Search(search, {1.035, 1.035});
    ASSERT_GE(run.sent.size(), 11u);
    const std::vector<double> expected = {1.09, 1.08, 1.07, 1.06, 1.05, 1.04, 1.03, 1.04};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(run.sent[11 + i], expected[i], 1e-9) << i;
    EXPECT_NEAR(run.measuredAt, 1.04, 1e-9);

    search.Start(0.0, 0.1, 0.0, 10.0);
    EXPECT_EQ(search.OnTick(true), Action::outOfRange);
    EXPECT_LT(search.m_dLevel, 0.0);
}

TEST(TripSearch, TheInitialStatesAreCheckedOnceOrTakenFromTheFirstTick)
{
    CTripSearch expected({});
    expected.m_nInit[0] = 1;  // "ПВЗ-90 НДЗ": D1 on at the start
    expected.Start(0.08, 0.01, 0.08, 2.25);
    EXPECT_FALSE(expected.CheckInitial(0b00));
    EXPECT_TRUE(expected.CheckInitial(0b01));
    EXPECT_TRUE(expected.CheckInitial(0b10));  // checked once
    EXPECT_FALSE(expected.IsTripped(0b01, 1));
    EXPECT_TRUE(expected.IsTripped(0b00, 1));
    EXPECT_TRUE(expected.IsTripped(0b11, 2));

    CTripSearchRule rule;
    rule.bInitialFromFirstTick = true;
    CTripSearch taken(rule);
    taken.Start(0.08, 0.01, 0.08, 2.25);
    EXPECT_TRUE(taken.CheckInitial(0b10));
    EXPECT_EQ(taken.m_nInit[0], 0);
    EXPECT_EQ(taken.m_nInit[1], 1);
    EXPECT_FALSE(taken.IsTripped(0b10, 2));
}

}  // namespace
