/*
 * Checks that a seeded generator repeats its sequence, that integer and float ranges stay within
 * bounds and that the integer range includes both ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/RandomGenerator.h"

namespace henstorm {
namespace {

TEST(RandomTest, RangesIncludeBothEndsAndSeedsRepeat) {
    RandomGenerator a(7), b(7);
    std::set<int> seen;
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        int v = a.Range(2, 4);
        EXPECT_EQ(v, b.Range(2, 4));
        seen.insert(v);
        float f = a.Range(0.0f, 1.0f);
        // The twin must make the same draws in the same order, or its next integer would come from
        // a different point of the sequence.
        b.Range(0.0f, 1.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(RandomGenerator(1).NextU32(), RandomGenerator(1).NextU32());
    EXPECT_NE(RandomGenerator(1).NextU32(), RandomGenerator(2).NextU32());
}

}  // namespace
}  // namespace henstorm
