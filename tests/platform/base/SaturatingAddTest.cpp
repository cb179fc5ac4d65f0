/*
 * Checks SaturatingAdd against a table at both ends of its range: a sum past INT_MAX stops at
 * INT_MAX and one below zero stops at 0, as 5 + -7 does.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/base/SaturatingAdd.h"

namespace henstorm {
namespace {

TEST(SaturatingAddTest, CountersStayBetweenZeroAndTheTop) {
    const struct {
        int counter, amount, sum;
    } cases[] = {
        {100, 67, 167},
        {INT_MAX - 10, 67, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, 0, INT_MAX},
        {5, -3, 2},
        {5, -7, 0},
        {0, INT_MIN, 0},
        {INT_MAX, INT_MIN, 0},
        {INT_MAX - 1, 1, INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaturatingAdd(c.counter, c.amount), c.sum) << c.counter << " + " << c.amount;
}

}  // namespace
}  // namespace henstorm
