/*
 * Checks that enabling the label shows a tenth of the run's coins, rounded down, both in its text
 * and in its integer field.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameplay/EndlessCoinEarn.h"
#include "gameplay/GameManagerBehavior.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

struct ShareCase {
    int coinsEarned;
    const char* shown;
};

class EndlessCoinEarnTest : public ::testing::TestWithParam<ShareCase> {
protected:
    // CoinsEarn is static and would carry a case's coins into whatever test runs next.
    ~EndlessCoinEarnTest() override { GameManagerBehavior::CoinsEarn = 0; }
    TestWorld world;
};

TEST_P(EndlessCoinEarnTest, ShowsATenthOfTheRunsCoinsRoundedDownWhenEnabled) {
    GameManagerBehavior::CoinsEarn = GetParam().coinsEarned;
    // Stays inactive until the text is attached, since the label fills it on being enabled.
    GameObject& panel = world->CreateObject("FailedPanel", nullptr, false);
    EndlessCoinEarn& label = panel.AddComponent<EndlessCoinEarn>();
    label.CoinsEarnText = &panel.AddComponent<Text>();
    panel.SetActive(true);
    EXPECT_EQ(label.CoinsEarnText->text, GetParam().shown);
    EXPECT_EQ(std::to_string(label.coinint), GetParam().shown);
}

// The remainder is dropped: 37 gives 3, 9 gives 0, and 10 is the smallest count that gives 1.
INSTANTIATE_TEST_SUITE_P(Shares, EndlessCoinEarnTest,
                         ::testing::Values(ShareCase{37, "3"}, ShareCase{0, "0"}, ShareCase{9, "0"},
                                           ShareCase{10, "1"}, ShareCase{125, "12"}));

}  // namespace
}  // namespace henstorm::test
