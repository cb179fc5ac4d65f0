/*
 * Checks coins in two modes: a falling coin that the ship collects, and a display coin that only
 * flies to the counter. Collecting adds to the shared count at once, shows the taken look and a
 * flash, then sends the coin toward the counter until it is released. Most tests call the trigger
 * handler directly, so they need no real collision; one lets physics bring coin and ship together.
 * The count is static and compared with absolute numbers, so each test relies on it starting at
 * zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "EnemyFixture.h"
#include "gameplay/CoinController.h"
#include "gameplay/GameManagerBehavior.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/pool/Pool.h"

namespace henstorm::test {
namespace {

// A coin as its template has it: a falling body with a trigger circle and a first child showing the
// "taken" look; the coin counter tagged "Finish" up in the corner.
class CoinControllerTest : public EnemyFixture {
protected:
    static void Fill(GameObject& root, bool display) {
        root.AddComponent<Rigidbody2D>();
        auto& circle = root.AddComponent<CircleCollider2D>();
        circle.isTrigger = true;
        circle.radius = 0.3f;
        // This must stay the first child, because the taken look is read from child 0.
        root.world().CreateObject("Taken", &root);
        // The mode is set on the template, so a spawned coin has it from the start.
        root.AddComponent<CoinController>().moveSpecial = display;
    }

    CoinController& Coin(Vector3 at, bool display = false) {
        CoinController& coin =
            *Pool::Spawn((display ? displayCoin : coin_).prefab, at)->GetComponent<CoinController>();
        coin.EF_TakeItem = &flash.prefab;
        return coin;
    }
    GameObject& Counter() {
        GameObject& counter = world->CreateObject("CoinCounter");
        // The tag marks this object as the counter that taken coins fly to.
        counter.SetTag("Finish");
        counter.transform().SetPosition({2, 4.5f, 0});
        return counter;
    }
    static bool TakenLook(const CoinController& coin) {
        return coin.transform().GetChild(0)->gameObject().activeSelf();
    }
    static Collider2D& Circle(const CoinController& coin) {
        return *coin.gameObject().GetComponent<Collider2D>();
    }

    LoggedTemplate coin_{"Coin", [](GameObject& root) { Fill(root, false); }};
    LoggedTemplate displayCoin{"DisplayCoin", [](GameObject& root) { Fill(root, true); }};
    LoggedTemplate flash{"EF_TakeItem"};
};

TEST_F(CoinControllerTest, AWaitingCoinIsCollectableWithItsTakenLookHidden) {
    CoinController& coin = Coin({0, 2, 0});
    EXPECT_FALSE(TakenLook(coin));
    EXPECT_TRUE(Circle(coin).enabled());
    const float startY = coin.transform().position().y;
    Frames(4);
    EXPECT_LT(coin.transform().position().y, startY) << "it falls";
}

TEST_F(CoinControllerTest, ATakenCoinCountsAtOnceAndGoesAFifthOfASecondLater) {
    Counter();
    Player& ship = Ship();
    CoinController& coin = Coin({0, -2, 0});
    ObjectRef alive = coin.gameObject();

    coin.OnTriggerEnter2D(Body(ship));
    EXPECT_EQ(GameManagerBehavior::CoinsEarn, 1);
    EXPECT_TRUE(TakenLook(coin));
    EXPECT_EQ(flash.positions.size(), 1u);

    // 12 frames are 0.1875 s, just short of the 0.2 s flight; two more make 0.21875 s, just past
    // it.
    Frames(12, 1.0f / 64);
    EXPECT_TRUE(alive);
    Frames(2, 1.0f / 64);
    EXPECT_FALSE(alive) << "released 0.2 s after it was taken";
    EXPECT_EQ(GameManagerBehavior::CoinsEarn, 1);
}

TEST_F(CoinControllerTest, EveryCoinCountsOnceAndOnlyOnce) {
    Counter();
    Player& ship = Ship();
    CoinController& first = Coin({0, -2, 0});
    CoinController& second = Coin({0.5f, -2, 0});
    first.OnTriggerEnter2D(Body(ship));
    // One frame leaves the first coin in flight, so its second touch below reaches a live coin and
    // must not raise the count to 3.
    Frames(1, 1.0f / 64);
    second.OnTriggerEnter2D(Body(ship));
    first.OnTriggerEnter2D(Body(ship));  // the flying coin touches the ship again
    EXPECT_EQ(GameManagerBehavior::CoinsEarn, 2);
}

TEST_F(CoinControllerTest, ATakenCoinFliesTowardTheCounter) {
    GameObject& counter = Counter();
    Player& ship = Ship();
    CoinController& coin = Coin({0, -2, 0});
    const float before = Vector3::Distance(coin.transform().position(), counter.transform().position());
    coin.OnTriggerEnter2D(Body(ship));
    // Ten frames are about 0.16 s, so the coin has not been released yet and its position can be
    // read. It starts about 6.8 units from the counter and must be within about 4.8.
    Frames(10, 1.0f / 64);
    EXPECT_LT(Vector3::Distance(coin.transform().position(), counter.transform().position()), before * 0.7f);
}

TEST_F(CoinControllerTest, WithoutACounterATakenCoinStillCountsAndGoes) {
    Player& ship = Ship();
    CoinController& coin = Coin({0, -2, 0});
    ObjectRef alive = coin.gameObject();
    coin.OnTriggerEnter2D(Body(ship));
    // 16 frames are 0.25 s, past the 0.2 s flight, so the release does not depend on having a
    // counter to reach.
    Frames(16, 1.0f / 64);
    EXPECT_EQ(GameManagerBehavior::CoinsEarn, 1);
    EXPECT_FALSE(alive);
}

TEST_F(CoinControllerTest, ADisplayCoinFliesToTheCounterForASecondAndIsSwitchedOffUncounted) {
    GameObject& counter = Counter();
    CoinController& coin = Coin({0, 0, 0}, true);
    EXPECT_FALSE(Circle(coin).enabled());
    EXPECT_TRUE(TakenLook(coin));
    // Seven frames are 0.875 s and two more make 1.125 s, on either side of the one-second flight.
    // The coin is switched off rather than released, so it can still be inspected afterwards.
    Frames(7);
    EXPECT_TRUE(coin.gameObject().activeSelf());
    Frames(2);
    EXPECT_FALSE(coin.gameObject().activeSelf());
    EXPECT_FALSE(coin.moveSpecial);
    EXPECT_EQ(GameManagerBehavior::CoinsEarn, 0);
    EXPECT_LT(Vector3::Distance(coin.transform().position(), counter.transform().position()), 1e-3f);
}

TEST_F(CoinControllerTest, AFallingCoinThatMeetsTheShipIsCollected) {
    Player& ship = Ship();
    ship.transform().parent()->SetPosition({0, -2, 0});
    Body(ship).isTrigger = true;
    CoinController& coin = Coin({0, 0, 0});
    ObjectRef alive = coin.gameObject();
    // One second has to cover both the fall onto the ship and the 0.2 s between being taken and
    // being released.
    Frames(8);
    EXPECT_EQ(GameManagerBehavior::CoinsEarn, 1);
    EXPECT_FALSE(alive);
}

TEST_F(CoinControllerTest, OnlyTheShipTakesCoins) {
    CoinController& coin = Coin({0, 0, 0});
    // This object has a collider but nothing of the ship, so the handler must ignore it.
    GameObject& bullet = world->CreateObject("Bullet");
    coin.OnTriggerEnter2D(bullet.AddComponent<CircleCollider2D>());
    EXPECT_EQ(GameManagerBehavior::CoinsEarn, 0);
    EXPECT_FALSE(TakenLook(coin));
}

}  // namespace
}  // namespace henstorm::test
