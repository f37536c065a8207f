/*
 * Checks the random generator and the routines that turn its draws into rolls, indexes, chances
 * and column lists. Restart followed by Seed must bring back the same sequence, and the draws must
 * stay below 1 for the ranges built on them to hold. The chance rule is tested twice, once on
 * given rolls and once against a second generator that runs in step.
 */
#include "util/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "util/field.h"
#include "util/numbers.h"

namespace bm {
namespace {

// Takes the generator by reference, so each call continues where the last one stopped.
std::vector<double> FirstDraws(RandomGenerator& random, int count) {
    std::vector<double> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.Draw());
    return draws;
}

// Restart comes before Seed in each repeat, so the 1000 draws in between leave no trace. Another
// seed must give other draws.
TEST(RandomGenerator, RestartAndSeedGiveTheSameSequence) {
    RandomGenerator random;
    random.Seed(18);
    const auto first = FirstDraws(random, 50);
    FirstDraws(random, 1000);  // other levels played in between
    random.Restart();
    random.Seed(18);
    EXPECT_EQ(FirstDraws(random, 50), first);

    random.Restart();
    random.Seed(19);
    EXPECT_NE(FirstDraws(random, 50), first);
}

// The upper end is excluded: a draw of 1.0 would turn a roll of 1 to 1000 into 1001.
TEST(RandomGenerator, DrawsLieInTheUnitInterval) {
    RandomGenerator random;
    for (double draw : FirstDraws(random, 100000)) {
        ASSERT_GE(draw, 0.0);
        ASSERT_LT(draw, 1.0);
    }
}

// The algorithm is part of the game's data: a change of it changes every generated level.
TEST(RandomGenerator, SequenceIsPinned) {
    RandomGenerator random;
    random.Seed(1);
    const int expected[] = {10, 4, 2, 4, 9, 3, 1, 8};
    for (int value : expected) EXPECT_EQ(RandomUpTo(random, 10), value);
}

// The ranges differ: RandomUpTo(10) gives 1 to 10, while RandomIndex(4) includes both ends and
// gives five values, 0 to 4.
TEST(RandomRoutines, StayInTheirRanges) {
    RandomGenerator random;
    std::set<int> upTo;
    std::set<int> index;
    for (int i = 0; i < 5000; ++i) {
        upTo.insert(RandomUpTo(random, 10));
        index.insert(RandomIndex(random, 4));
    }
    EXPECT_EQ(upTo, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(index, (std::set<int>{0, 1, 2, 3, 4}));
}

// For the chances the game uses, the rule is true exactly for the multiples of 100 / p.
TEST(RandomRoutines, ChancePercentHitsExactlyTheMultiples) {
    const struct {
        int p;
        int multiple;
    } cases[] = {{10, 10}, {20, 5}, {25, 4}};
    for (const auto& c : cases) {
        int hits = 0;
        for (int r = 1; r <= 1000; ++r) {
            EXPECT_EQ(ChanceForRoll(c.p, r), r % c.multiple == 0) << "p " << c.p << " r " << r;
            hits += ChanceForRoll(c.p, r) ? 1 : 0;
        }
        // For p = 20 the multiples of 5 among 1000 rolls are 200, which is 10 * 20.
        EXPECT_EQ(hits, 10 * c.p);
    }
}

// Two fresh generators give the same draws, so the twin predicts each roll. This also holds
// ChancePercent to one draw per call, as otherwise the two would fall out of step.
TEST(RandomRoutines, ChancePercentMatchesItsRuleOnTheGenerator) {
    RandomGenerator random;
    RandomGenerator twin;
    for (int i = 0; i < 2000; ++i) {
        const int r = static_cast<int>(twin.Draw() * 1000) + 1;
        EXPECT_EQ(ChancePercent(random, 25), r % 4 == 0);
    }
}

TEST(RandomRoutines, DistinctColumnsAreDistinctTwoDigitNumbers) {
    RandomGenerator random;
    const struct {
        int max;
        int k;
    } cases[] = {{4, 2}, {4, 3}, {4, 4}, {4, 5}, {7, 4}, {7, 8}, {4, 9}};
    for (const auto& c : cases) {
        const std::u16string text = DistinctColumns(random, c.max, c.k);
        const int count = std::min(c.k, c.max + 1);  // never more columns than exist
        // Two digits per column and a comma between them: 4 columns take 3 * 4 - 1 = 11
        // characters.
        ASSERT_EQ(text.size(), static_cast<std::size_t>(3 * count - 1));
        std::set<std::int64_t> seen;
        for (int i = 1; i <= count; ++i) {
            const std::u16string field = FieldOf(text, i, u",");
            ASSERT_EQ(field.size(), 2u) << "two digits, \"00\" pattern";
            const std::int64_t column = LeadingNumber(field);
            EXPECT_GE(column, 0);
            EXPECT_LE(column, c.max);
            seen.insert(column);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(count));
    }
}

}  // namespace
}  // namespace bm
