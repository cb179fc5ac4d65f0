/*
 * Drives a HealthBar frame by frame in a test world and checks that it copies the boss's hit
 * points when it first runs, then turns lost health into its x scale. The current bar and the
 * health event are static, so the tests read them through the class and run a frame before looking
 * at results.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "EnemyFixture.h"
#include "gameplay/HealthBar.h"

namespace henstorm::test {

namespace {

// A boss with 40 hit points and its bar, a child twice as wide as tall, inactive until shown.
class HealthBarTest : public EnemyFixture {
protected:
    HealthBarTest() {
        boss = &Enemy(nullptr, {}, 0, "boss");
        boss->Heath = 40;
        // Created inactive so that a test can subscribe or retag the boss before the bar first
        // runs.
        barObject = &world->CreateObject("Bar", &boss->gameObject(), false);
        barObject->transform().SetLocalScale({2, 1, 1});
        bar = &barObject->AddComponent<HealthBar>();
    }

    float Width() const { return barObject->transform().localScale().x; }

    MoveEnemy* boss = nullptr;
    GameObject* barObject = nullptr;
    HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, TakesTheBossMeasureAndShrinksWithItsHealth) {
    std::vector<std::pair<int, int>> reported;
    // Subscribed before activation, otherwise the opening report {40, 40} would be missed.
    EventToken listening =
        HealthBar::HealthChanged.Subscribe([&](int max, int left) { reported.emplace_back(max, left); });
    barObject->SetActive(true);
    Frames(1);
    EXPECT_EQ(HealthBar::instance, bar);
    EXPECT_EQ(bar->maxHealth, 40);
    EXPECT_EQ(bar->currentHealth, 40);
    EXPECT_FLOAT_EQ(Width(), 2);

    bar->LoseHealth(20);
    Frames(1);
    EXPECT_FLOAT_EQ(Width(), 1) << "half the hit points, half the width";
    EXPECT_FLOAT_EQ(barObject->transform().localScale().y, 1);

    // 20 left minus 25 is -5: listeners get the raw -5, while the width stops at 0.
    bar->LoseHealth(25);
    Frames(1);
    EXPECT_FLOAT_EQ(Width(), 0) << "overkill does not turn the bar inside out";
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{40, 40}, {40, 20}, {40, -5}}));
}

TEST_F(HealthBarTest, EachNewBarBecomesTheInstanceAndAGoneBarIsForgotten) {
    barObject->SetActive(true);
    Frames(1);
    GameObject& laterObject = world->CreateObject("NextBossBar");
    HealthBar& later = laterObject.AddComponent<HealthBar>();
    Frames(1);
    EXPECT_EQ(HealthBar::instance, &later);
    // The first bar still exists, yet the instance must become null instead of falling back to it.
    GameObject::Destroy(&laterObject);
    Frames(1);
    EXPECT_EQ(HealthBar::instance, nullptr);
}

TEST_F(HealthBarTest, WithoutABossTheBarKeepsItsWidth) {
    // The bar finds its boss by tag; without one maxHealth stays 0 and must not be used to scale
    // the width.
    boss->gameObject().SetTag("enemy");
    barObject->SetActive(true);
    Frames(2);
    EXPECT_EQ(bar->maxHealth, 0);
    EXPECT_FLOAT_EQ(Width(), 2);
}

}  // namespace
}  // namespace henstorm::test
