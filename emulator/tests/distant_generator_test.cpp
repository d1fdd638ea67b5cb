// The distant generator of the wiring: its words, and the tone it sends at each moment.
#include "emulator/DistantGenerator.h"
#include "emulator/Wiring.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(DistantGenerator, TheWiringTakesItsWordsAndRefusesWhatCannotBe)
{
    // The edges still accepted: a negative step, a count of one and a last factor of zero.
    for (const char* good : {"distant 24000 100 6 0.7746 5000 0.1", "distant 24000 -100 1 1 1 0"}) {
        CWiring wiring;
        EXPECT_TRUE(wiring.Parse(good)) << good;
        EXPECT_TRUE(wiring.Distant().has_value()) << good;
    }
    // Each line breaks one rule: a zero count, level or period, a negative last factor, a word
    // missing, a word too many, a start that is not a number.
    for (const char* bad : {"distant 24000 100 0 0.7746 5000 0.1", "distant 24000 100 6 0 5000 0.1",
                            "distant 24000 100 6 0.7746 0 0.1", "distant 24000 100 6 0.7746 5000 -1",
                            "distant 24000 100 6 0.7746 5000", "distant 24000 100 6 0.7746 5000 0.1 7",
                            "distant nan 100 6 0.7746 5000 0.1"}) {
        CWiring wiring;
        EXPECT_FALSE(wiring.Parse(bad)) << bad;
    }
}

TEST(DistantGenerator, EachFrequencyLastsOnePeriodFromTheStartThenItIsSilent)
{
    // The generator's own parser gets the words without the leading "distant".
    std::istringstream words("24000 100 6 0.7746 5000 0.1");
    const auto g = CDistantGenerator::Parse(words);
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->ToneAt(-1));
    // At 27000 five whole periods of 5000 have passed: 24000 + 5 × 100 = 24500. A boundary such as
    // 5000 already belongs to the next frequency.
    for (auto [at, hz] : {std::pair{0, 24000.0}, {4999, 24000.0}, {5000, 24100.0}, {27000, 24500.0}, {29999, 24500.0}}) {
        const auto tone = g->ToneAt(at);
        ASSERT_TRUE(tone) << at;
        EXPECT_DOUBLE_EQ(tone->frequency, hz) << at;
        // The level times the last factor: 0.7746 × 0.1.
        EXPECT_NEAR(tone->level, 0.07746, 1e-12);
    }
    // The end is exclusive: 6 × 5000 = 30000.
    EXPECT_FALSE(g->ToneAt(30000));
}

}  // namespace
