/*
 * Checks that an image's fill amount starts full and stays within 0 to 1 whatever is set.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

TEST(ImageTest, FillAmountIsClampedToTheUnitRange) {
    TestWorld world;
    auto& image = world->CreateObject("bar").AddComponent<Image>();
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
    const struct {
        float set, read;
    } cases[] = {{0.25f, 0.25f},
                 {-0.5f, 0},
                 {1.5f, 1},
                 {0, 0},
                 {1, 1},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 1}};
    for (const auto& c : cases) {
        image.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.read) << c.set;
    }
}

}  // namespace
}  // namespace henstorm::test
