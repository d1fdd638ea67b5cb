// The misses of a meter counted to each rule's outcome, and a reading between them.
#include "NoValueCount.h"

#include <gtest/gtest.h>

#include <vector>

namespace no_value_count_test {

using Then = CNoValueRule::Then;

TEST(NoValueCount, MissesRetryUntilTheRuleSaysOtherwiseAndAReadingStartsTheCountAgain)
{
    struct Case {
        CNoValueRule rule;
        std::vector<Then> outcomes;
    };
    // The first number is the miss at which the outcome comes, and the count then starts again:
    // {3, skip} gives retry, retry, skip, retry. With 1, each miss has the outcome, and the
    // default rule still retries after four misses.
    const Case cases[] = {
        {{}, {Then::retry, Then::retry, Then::retry, Then::retry}},
        {{3, Then::skip}, {Then::retry, Then::retry, Then::skip, Then::retry}},
        {{1, Then::zero}, {Then::zero, Then::zero, Then::zero, Then::zero}},
        {{2, Then::goOn}, {Then::retry, Then::goOn, Then::retry, Then::goOn}},
    };
    for (const Case& c : cases) {
        CNoValueCount count(c.rule);
        std::vector<Then> outcomes;
        for (size_t i = 0; i < c.outcomes.size(); ++i)
            outcomes.push_back(count.Miss());
        EXPECT_EQ(outcomes, c.outcomes);
    }
    CNoValueCount count({3, Then::skip});
    count.Miss();
    count.Miss();
    // Without this reading the next miss would be the third and give skip.
    count.Hit();
    EXPECT_EQ(count.Miss(), Then::retry);
}

}  // namespace no_value_count_test
