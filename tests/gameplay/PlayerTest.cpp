/*
 * Tests the player's ship: gun type and fire level, the timed power-up, the slowdown when the
 * finger lifts, steering by drag, keys and stick, the bought shield, and the coin rain of the
 * lucky clover. The fixtures build a ship under a root object, run a frame so that it starts, then
 * feed it input or call its pickup methods and step the world. Upgrades link the ship's fire level
 * to the manager's power, which also keeps what is gained during a power-up. Many timings are in
 * game time, so the time scale matters as much as the number of frames. The pause flag and the
 * manager's gameOver gate the steering.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "ShipFixture.h"
#include "gameplay/FingerFollow.h"
#include "gameplay/MovePlayer.h"
#include "gameplay/Player.h"
#include "gameplay/ShipSteering.h"
#include "gameplay/ShipStrike.h"
#include "platform/anim/Animator.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/pool/Pool.h"

namespace henstorm::test {
namespace {

class PlayerTest : public ShipFixture {
protected:
    // Counts all shown guns, not just the one at numberStypeLast, so an old gun left active beside
    // the new one is noticed.
    int MountedGuns(const Player& ship) const {
        int active = 0;
        for (const ObjectRef& gun : ship.StypeGun) active += Shown(gun) ? 1 : 0;
        return active;
    }
};

// --- gun type and fire level --------------------------------------------------------------------

struct GunChangeCase {
    const char* name;
    int mounted;
    int type;
    int expectMounted;
    int expectLevel;  // from level 4
};

class PlayerGunChange : public PlayerTest, public ::testing::WithParamInterface<GunChangeCase> {};

// A valid type other than the mounted one swaps the gun and keeps level 4; the mounted type again
// raises the level to 5. Types outside 0 to 2 change nothing.
TEST_P(PlayerGunChange, SwitchesTypeOrUpgradesTheMountedOne) {
    const GunChangeCase& c = GetParam();
    Player& ship = Ship(c.mounted, 4);
    // The power starts equal to the ship's level, so the comparison below shows whether the two
    // move together.
    manager->power = 4;
    ship.ChangeStypeGun(c.type);
    EXPECT_EQ(ship.numberStypeLast, c.expectMounted);
    EXPECT_EQ(ship.valuegun, c.expectLevel);
    EXPECT_EQ(manager->power, c.expectLevel) << "the display's power follows the fire level";
    // The cast is in range because the expected gun is 0, 1 or 2 in every case.
    EXPECT_TRUE(Shown(ship.StypeGun[static_cast<std::size_t>(c.expectMounted)]));
    EXPECT_EQ(MountedGuns(ship), 1) << "exactly the mounted gun is active";
}

// The case name becomes part of the test name, and googletest accepts only letters, digits and
// underscores there, without duplicates.
INSTANTIATE_TEST_SUITE_P(Pickups, PlayerGunChange,
                         ::testing::Values(GunChangeCase{"OtherTypeSwitchesAndKeepsTheLevel", 0, 1, 1, 4},
                                           GunChangeCase{"BackToTypeZero", 2, 0, 0, 4},
                                           GunChangeCase{"SameTypeUpgrades", 1, 1, 1, 5},
                                           GunChangeCase{"TypeAboveTwoIsIgnored", 2, 3, 2, 4},
                                           GunChangeCase{"NegativeTypeIsIgnored", 0, -1, 0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UpgradeCase {
    const char* name;
    // The ship's fire level and the manager's power are given separately, because during a
    // power-up they differ.
    int level, power;
    bool poweredUp;
    int expectLevel, expectPower;
};

class PlayerUpgrade : public PlayerTest, public ::testing::WithParamInterface<UpgradeCase> {};

// Normally both values rise together, as from 5 and 5 to 6 and 6. During a power-up the level
// already stands at 12, so only the power rises, as from 5 to 6. Neither passes 12.
TEST_P(PlayerUpgrade, RaisesLevelAndPowerUpToTwelve) {
    const UpgradeCase& c = GetParam();
    Player& ship = Ship(0, c.level);
    manager->power = c.power;
    // Set directly, so the case tests the upgrade alone without the timer of a real power-up.
    ship.Power = c.poweredUp;
    ship.UplevelGun();
    EXPECT_EQ(ship.valuegun, c.expectLevel);
    EXPECT_EQ(manager->power, c.expectPower);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PlayerUpgrade,
    ::testing::Values(UpgradeCase{"OneLevelUp", 5, 5, false, 6, 6},
                      UpgradeCase{"ReachesTwelve", 11, 11, false, 12, 12},
                      UpgradeCase{"TwelveOutsidePowerUpHasNoEffect", 12, 12, false, 12, 12},
                      UpgradeCase{"PowerUpBanksTheUpgrade", 12, 5, true, 12, 6},
                      UpgradeCase{"PowerUpBanksUpToTwelve", 12, 11, true, 12, 12},
                      UpgradeCase{"PowerUpAtFullPowerHasNoEffect", 12, 12, true, 12, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// --- power-up ----------------------------------------------------------------------------------

class PlayerPowerUp : public PlayerTest {
protected:
    // Gives the aura an animator with just the "play" trigger, enough for the tests to see when
    // the blink is asked for.
    PlayerPowerUp() {
        AnimatorController controller;
        controller.parameters = {{"play", AnimatorParameter::Type::Trigger}};
        controller.states = {{"Glow", {"glow", 1, true, {}, {}}}};
        std::string error;
        // Linking happens while the controller can still be changed; afterwards it is shared as
        // const.
        EXPECT_TRUE(controller.Link(error)) << error;
        aura = &ship.FlyPower->AddComponent<Animator>();
        aura->controller = std::make_shared<const AnimatorController>(std::move(controller));
        // Matches the ship's level of 5, the value the power-up should fall back to when nothing
        // is banked.
        manager->power = 5;
    }
    // Initialized before the constructor body runs, which already needs the ship's FlyPower.
    Player& ship = Ship(0, 5);
    Animator* aura = nullptr;
};

TEST_F(PlayerPowerUp, FiresAtTwelveForSixSecondsThenReturnsToTheBankedPower) {
    world.Step();
    ship.TakePowerBullet();
    EXPECT_TRUE(ship.Power);
    EXPECT_EQ(ship.valuegun, 12);
    EXPECT_TRUE(Shown(ship.FlyPower));
    // Two upgrades during the power-up lift the banked power from 5 to 7, while the ship keeps
    // firing at 12. The 7 becomes its level when the power-up ends.
    ship.UplevelGun();
    ship.UplevelGun();
    EXPECT_EQ(manager->power, 7);

    // The blink is due at 6 - 1.5 = 4.5 s. The checks at 4.4 s and 4.6 s sit on either side, with
    // room for a frame of rounding.
    world.StepSeconds(4.4);
    EXPECT_FALSE(aura->GetBool("play")) << "no blink before the last 1.5 s";
    world.StepSeconds(0.2);
    EXPECT_TRUE(aura->GetBool("play")) << "the aura blinks in the last 1.5 s";
    EXPECT_EQ(ship.valuegun, 12);

    world.StepSeconds(1.3);  // 5.9 s
    EXPECT_TRUE(ship.Power);
    world.StepSeconds(0.2);  // 6.1 s
    EXPECT_FALSE(ship.Power);
    EXPECT_EQ(ship.valuegun, 7);
    EXPECT_FLOAT_EQ(ship.timePower, Player::kPowerSeconds) << "the timer is ready for the next power-up";
    EXPECT_FALSE(aura->GetBool("play"));
    EXPECT_FALSE(Shown(ship.FlyPower));
    // Both children of the aura must be on again after the blink, or the next power-up would show
    // only part of it.
    EXPECT_TRUE(ship.FlyPower->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(ship.FlyPower->transform().GetChild(1)->gameObject().activeSelf());
}

TEST_F(PlayerPowerUp, ASecondPickupDoesNotExtendIt) {
    world.Step();
    ship.TakePowerBullet();
    world.StepSeconds(4);
    ship.TakePowerBullet();
    // This makes 6.1 s since the first pickup. Had the second one restarted the timer, the
    // power-up would last until 10 s.
    world.StepSeconds(2.1);
    EXPECT_FALSE(ship.Power);
    EXPECT_EQ(ship.valuegun, 5);
}

TEST_F(PlayerPowerUp, CountsInGameTime) {
    world.Step();
    ship.TakePowerBullet();
    Time::SetTimeScale(0.5f);
    // At half speed 11.8 s count as 5.9 s, and the 0.4 s below add 0.2 s, which passes the limit
    // of six.
    world.StepSeconds(11.8);
    EXPECT_TRUE(ship.Power) << "5.9 s of game time";
    world.StepSeconds(0.4);
    EXPECT_FALSE(ship.Power);
}

// --- finger and time scale -----------------------------------------------------------------------

class PlayerFinger : public PlayerTest {
protected:
    Player& ship = Ship();
    ScriptedInput& finger = *world.input();
};

// The hint is delayed both ways: it appears only after a tenth of a second without the finger, and
// stays for as long after the finger returns. The speed changes in the very next frame in both
// directions.
TEST_F(PlayerFinger, LiftedFingerHalvesTheSpeedAndShowsTheHintAfterATenthOfGameTime) {
    finger.Press({270, 900});
    world.Step();
    EXPECT_EQ(Time::timeScale(), 1);
    world.StepSeconds(0.2);
    EXPECT_FALSE(Shown(ship.PauseObj));

    finger.Lift();
    world.Step();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    world.StepSeconds(0.15);
    EXPECT_FALSE(Shown(ship.PauseObj)) << "0.075 s of game time";
    world.StepSeconds(0.1);
    EXPECT_TRUE(Shown(ship.PauseObj)) << "0.125 s of game time";

    finger.Press({270, 900});
    world.Step();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Shown(ship.PauseObj));
    world.StepSeconds(0.12);
    EXPECT_FALSE(Shown(ship.PauseObj)) << "the hint goes 0.1 s after the finger is back";
}

// Lifting would normally set the speed to 0.5 and touching would set it to 1. Either would
// unfreeze the game behind the panel, so the pause flag has to block both.
TEST_F(PlayerFinger, PausePanelKeepsTheGameFrozen) {
    finger.Press({270, 900});
    world.Step();
    PlayScenes::CheckPaused = 1;
    Time::SetTimeScale(0);

    finger.Lift();
    world.Step();
    EXPECT_EQ(Time::timeScale(), 0) << "lifting the finger over the pause panel";
    finger.Press({270, 900});
    world.Step();
    EXPECT_EQ(Time::timeScale(), 0) << "touching the pause panel";
    finger.Lift();
    world.StepSeconds(1);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(Shown(ship.PauseObj)) << "no hint is scheduled while paused";

    // Flag and time scale are put back together, as resuming does. The press and lift that follow
    // give the ship a fresh change of the finger to react to.
    PlayScenes::CheckPaused = 0;
    Time::SetTimeScale(1);
    finger.Press({270, 900});
    world.Step();
    finger.Lift();
    world.Step();
    EXPECT_EQ(Time::timeScale(), 0.5f) << "the finger rules again once the panel is closed";
}

// --- drag ----------------------------------------------------------------------------------------

// Screen pixels (top-left origin, as the scripted input takes them) of a world point.
Vector2 Pixels(float x, float y) { return {270 + x * 96, 480 - y * 96}; }

class PlayerDrag : public PlayerTest {
protected:
    // The light stands two units above the ship, so a press at either position lands on one of
    // them and not on the other.
    PlayerDrag() {
        ship.gameObject().AddComponent<CircleCollider2D>().isTrigger = true;
        GameObject& light = world->CreateObject("Light");
        light.transform().SetPosition({0, 2, 0});
        light.AddComponent<CircleCollider2D>().isTrigger = true;
        lightShip = &light.AddComponent<MovePlayer>();
        // Lets both objects start before the first press.
        world.Step();
    }
    // Presses on `from`, drags to `to` and holds there for a few frames.
    void Drag(Vector2 from, Vector2 to) {
        finger.Press(Pixels(from.x, from.y));
        // The press gets frames of its own before the finger moves, so the object is gripped where
        // it stands.
        world.Step(2);
        // For example, world point (1.5, -2) becomes pixel (270 + 144, 480 + 192) = (414, 672); y
        // is flipped because pixels count from the top.
        finger.MoveTo(Pixels(to.x, to.y));
        world.Step(3);
        finger.Lift();
        world.Step();
    }

    Player& ship = Ship();
    ScriptedInput& finger = *world.input();
    MovePlayer* lightShip = nullptr;
};

// The drag moves the parent, not the object with the collider. That is why the ship's local
// position must stay zero while the root goes to the finger.
TEST_F(PlayerDrag, TheShipsRootFollowsTheFingerAtDepthMinusTwo) {
    Drag({0, 0}, {1.5f, -2});
    const Vector3 root = ship.transform().parent()->position();
    EXPECT_NEAR(root.x, 1.5f, 1e-4f);
    EXPECT_NEAR(root.y, -2, 1e-4f);
    EXPECT_EQ(root.z, -2);
    EXPECT_EQ(ship.transform().localPosition(), Vector3()) << "the collider child rides along";
    EXPECT_EQ(lightShip->transform().position(), Vector3(0, 2, 0)) << "the press began on the ship only";
}

// Unlike the ship, the light has no root to move: its own transform follows the finger and takes
// the same depth of -2.
TEST_F(PlayerDrag, LightDragMovesItsOwnObject) {
    Drag({0, 2}, {-1, 3});
    const Vector3 at = lightShip->transform().position();
    EXPECT_NEAR(at.x, -1, 1e-4f);
    EXPECT_NEAR(at.y, 3, 1e-4f);
    EXPECT_EQ(at.z, -2);
}

// Both drags would succeed in a running game. Even the depth must stay at 0, which shows that the
// follow code never touched either object.
TEST_F(PlayerDrag, NothingMovesOnceTheRunIsOver) {
    manager->gameOver = true;
    Drag({0, 0}, {1.5f, -2});
    Drag({0, 2}, {-1, 3});
    EXPECT_EQ(ship.transform().parent()->position(), Vector3());
    EXPECT_EQ(lightShip->transform().position(), Vector3(0, 2, 0));
}

// --- keys and stick ------------------------------------------------------------------------------

class PlayerKeys : public PlayerTest {
protected:
    // The ship is a member initializer, so it exists by now and this frame starts it.
    PlayerKeys() { world.Step(); }
    Vector3 Root() const { return ship.transform().parent()->position(); }

    Player& ship = Ship();
    ScriptedInput& keys = *world.input();
};

// The half speed set first would cut the distance if steering used game time. Fifteen frames must
// still cover a full quarter second at kSpeed.
TEST_F(PlayerKeys, TheMoveKeysFlyTheShipAtAFingersSpeedInRealTime) {
    Time::SetTimeScale(0.5f);  // a finger was lifted
    keys.HoldKey(KeyCode::RightArrow, true);
    world.Step(15);  // a quarter of a second
    EXPECT_NEAR(Root().x, ShipSteering::kSpeed * 0.25f, 1e-3f);
    EXPECT_EQ(Root().y, 0);
    EXPECT_EQ(Root().z, FingerFollow::kShipDepth);
    EXPECT_EQ(Time::timeScale(), 1) << "steering brings the game back to full speed, as a finger does";
    keys.HoldKey(KeyCode::RightArrow, false);
    world.Step(10);
    EXPECT_EQ(Time::timeScale(), 1) << "letting go of the keys does not slow it";

    // The stick is fully deflected, since 0.36 + 0.64 = 1. It points right and down, so ten
    // seconds of it press the ship into the lower right corner.
    keys.SetStick({0.6f, -0.8f});
    world.Step(600);
    EXPECT_NEAR(Root().y, -5 + ShipSteering::kEdgeMargin, 1e-4f) << "the field's edges hold the ship";
    // The field's half width is 270 / 96 = 2.8125 and its half height 480 / 96 = 5, the scale
    // Pixels uses. The margin keeps the ship inside both.
    EXPECT_NEAR(Root().x, 2.8125f - ShipSteering::kEdgeMargin, 1e-4f);
}

// The time scale is left alone here, so the pause flag by itself must hold the ship. The key stays
// down throughout, and each block is tested without the other.
TEST_F(PlayerKeys, KeysDoNothingWhilePausedOrOnceTheRunIsOver) {
    keys.HoldKey(KeyCode::W, true);
    PlayScenes::CheckPaused = 1;
    world.Step(10);
    EXPECT_EQ(Root(), Vector3());
    PlayScenes::CheckPaused = 0;
    manager->gameOver = true;
    world.Step(10);
    EXPECT_EQ(Root(), Vector3());
}

// --- shield --------------------------------------------------------------------------------------

struct ShieldCase {
    // The item stored before the level, and what the store should hold once the ship has started.
    int bought;
    bool shield;
    int storedAfter;
};

class PlayerShield : public PlayerTest, public ::testing::WithParamInterface<ShieldCase> {};

// Item 3 raises the shield and is used up, leaving 0. The other items stay in the store untouched.
TEST_P(PlayerShield, OnlyTheBoughtShieldItemRaisesItForThisLevel) {
    const ShieldCase& c = GetParam();
    // Stored before the ship is created, because the ship reads the item when it starts.
    store.SetInt("BoughtItem", c.bought);
    Player& ship = Ship();
    world.Step();
    EXPECT_EQ(Player::instance, &ship);
    // The flag and the visible shield object have nearly the same name; they must agree.
    EXPECT_EQ(ship.saveZone, c.shield);
    EXPECT_EQ(Shown(ship.SaveZone), c.shield);
    EXPECT_EQ(store.GetInt("BoughtItem"), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(BoughtItems, PlayerShield,
                         ::testing::Values(ShieldCase{0, false, 0}, ShieldCase{1, false, 1},
                                           ShieldCase{2, false, 2}, ShieldCase{3, true, 0}),
                         [](const auto& info) { return "Item" + std::to_string(info.param.bought); });

// Both strikes are the same call, so the shield alone accounts for the different results: the
// first only removes it, the second switches off the root and ends the run.
TEST_F(PlayerTest, ABoughtShieldAbsorbsExactlyOneFatalContact) {
    store.SetInt("BoughtItem", 3);
    Player& ship = Ship();
    world.Step();
    GameObject& root = ship.transform().parent()->gameObject();

    ShipStrike::Strike(ship.gameObject(), manager, {});
    EXPECT_FALSE(ship.saveZone);
    EXPECT_FALSE(Shown(ship.SaveZone));
    EXPECT_TRUE(root.activeSelf()) << "the shield took the hit";
    EXPECT_FALSE(manager->gameOver);

    ShipStrike::Strike(ship.gameObject(), manager, {});
    EXPECT_FALSE(root.activeSelf()) << "the second contact destroys the ship";
    EXPECT_TRUE(manager->gameOver);
}

// The instance is a static pointer that outlives the ship, so it would dangle if the ship did not
// clear it on destruction.
TEST_F(PlayerTest, InstanceIsClearedWhenTheShipIsDestroyed) {
    Player& ship = Ship();
    world.Step();
    ASSERT_EQ(Player::instance, &ship);
    GameObject::Destroy(&ship.transform().parent()->gameObject());
    world.Step();
    EXPECT_EQ(Player::instance, nullptr);
}

// --- lucky clover --------------------------------------------------------------------------------

class PlayerClover : public PlayerTest {
protected:
    // The templates are assigned before the first frame, so the ship starts with all of them in
    // place.
    PlayerClover() {
        ship.EF_TakeItem = &flash.prefab;
        ship.CoinTemplate = &coin.prefab;
        ship.CoinTemplateEffect = &coinFlash.prefab;
        world.Step();
    }
    GameObject& Clover(Vector3 at) { return *Pool::Spawn(cloverTemplate.prefab, at); }
    // Builds six children with only the last, at index 5, hidden. That one is the banner, and the
    // ship has to show it by itself.
    GameObject& Canvas() {
        GameObject& canvas = world->CreateObject("Canvas");
        for (int i = 0; i < 6; ++i) world->CreateObject("Child" + std::to_string(i), &canvas, i != 5);
        return canvas;
    }
    // Calls the trigger handler directly, so the clover need not touch the ship and no physics
    // step decides the moment of pickup.
    void Take(GameObject& clover) { ship.OnTriggerEnter2D(*clover.GetComponent<CircleCollider2D>()); }

    Player& ship = Ship();
    // Lies within the range checked for the later coins, yet is fixed, so the first coin can be
    // compared exactly.
    static constexpr Vector3 kCoinTemplateAt{0.4f, 2.9f, 0};
    // These templates log where and when their copies appear, which lets the tests check spawns
    // without holding on to the copies.
    LoggedTemplate flash{"TakeFlash"}, coin{"Coin", {}, kCoinTemplateAt}, coinFlash{"CoinFlash"};
    LoggedTemplate cloverTemplate{"Clover", [](GameObject& root) {
                                      root.SetTag("Clover");
                                      root.AddComponent<CircleCollider2D>().isTrigger = true;
                                  }};
};

TEST_F(PlayerClover, BannerForOneSecondThenFifteenCoinsHalfASecondApart) {
    GameObject& banner = Canvas().transform().GetChild(5)->gameObject();
    ObjectRef clover = Clover({1, 2, 0});
    // Read just before the pickup, as the zero point for the coin times.
    const float taken = Time::time();
    Take(*clover.Get());
    ASSERT_EQ(flash.positions.size(), 1u);
    EXPECT_EQ(flash.positions[0], Vector3(1, 2, 0)) << "the flash is where the clover was";
    EXPECT_TRUE(banner.activeSelf());
    world.Step();
    EXPECT_FALSE(clover) << "the clover is used up";

    world.StepSeconds(0.9);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_TRUE(coin.positions.empty());
    world.StepSeconds(0.15);
    EXPECT_FALSE(banner.activeSelf());
    // The last coin is due at 1 + 14 * 0.5 = 8 s and the run goes on past 11 s, so a sixteenth
    // would be counted too.
    world.StepSeconds(10);

    // Each wait ends on the first frame past it, so a round may run a frame or two long.
    constexpr float kFrames = 2.5f / 60;
    ASSERT_EQ(coin.times.size(), 15u);
    EXPECT_NEAR(coin.times[0] - taken, 1.0f, kFrames);
    for (std::size_t i = 1; i < coin.times.size(); ++i)
        EXPECT_NEAR(coin.times[i] - coin.times[i - 1], 0.5f, kFrames) << "coin " << i;
    EXPECT_EQ(coinFlash.positions, coin.positions) << "every coin comes with its flash";
    EXPECT_EQ(coin.positions[0], kCoinTemplateAt) << "the first coin where the template stands";
    // The first coin is skipped because its place was checked exactly; the others may fall
    // anywhere within these bounds.
    for (const Vector3& p : std::span(coin.positions).subspan(1)) {
        EXPECT_GE(p.x, -2.3f);
        EXPECT_LE(p.x, 2.3f);
        EXPECT_GE(p.y, 0.8f);
        EXPECT_LE(p.y, 3.0f);
        EXPECT_EQ(p.z, 0);
    }
}

TEST_F(PlayerClover, RainStopsWhileTheGameIsPaused) {
    Take(Clover({0, 0, 0}));
    // Coins are due at 1 s and 1.5 s, so one has fallen. After the pause, 0.35 s more brings the
    // clock to 1.6 s and the second coin, with the third not due before 2 s.
    world.StepSeconds(1.25);
    EXPECT_EQ(coin.positions.size(), 1u);
    Time::SetTimeScale(0);
    world.StepSeconds(3);
    EXPECT_EQ(coin.positions.size(), 1u);
    Time::SetTimeScale(1);
    world.StepSeconds(0.35);
    EXPECT_EQ(coin.positions.size(), 2u);
}

TEST_F(PlayerClover, ADestroyedShipTakesTheBannerDown) {
    GameObject& banner = Canvas().transform().GetChild(5)->gameObject();
    Take(Clover({0, 0, 0}));
    world.StepSeconds(0.5);
    // Halfway through the banner's second. It must vanish in this call, with no frame in between,
    // since an inactive ship cannot be relied on to hide it later.
    ship.transform().parent()->gameObject().SetActive(false);
    EXPECT_FALSE(banner.activeSelf());
    world.StepSeconds(2);
    EXPECT_TRUE(coin.positions.empty()) << "the rain stops with the ship";
}

// No canvas is created here, so the ship finds no banner and must carry on without it. Nine
// seconds are enough for the last coin at 8 s.
TEST_F(PlayerClover, WithoutTheBannerTheCoinsStillRain) {
    Take(Clover({0, 0, 0}));
    world.StepSeconds(9);
    EXPECT_EQ(coin.positions.size(), 15u);
}

// The object has a collider but no "Clover" tag, so the handler must leave it alone: no flash, and
// no coin even after the delay has passed.
TEST_F(PlayerClover, OnlyCloversStartARain) {
    GameObject& other = world->CreateObject("Coin");
    other.AddComponent<CircleCollider2D>();
    ship.OnTriggerEnter2D(*other.GetComponent<CircleCollider2D>());
    world.StepSeconds(2);
    EXPECT_TRUE(flash.positions.empty());
    EXPECT_TRUE(coin.positions.empty());
}

}  // namespace
}  // namespace henstorm::test
