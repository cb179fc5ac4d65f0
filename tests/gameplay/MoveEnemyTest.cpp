/*
 * Exercises MoveEnemy through its stages: following a path under a moving formation, hunting the
 * ship alone, diving out of the formation and back, and finally scoring or touching the ship. Most
 * tests place an enemy under a house object, set its public flags, run frames and then read flags,
 * parent and position. The flags act as the enemy's state, so a test sets up one stage and checks
 * which flag is cleared and which is raised next. Contact is tested both by calling the trigger
 * callback directly and through the physics world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "gameplay/MoveEnemy.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneParser.h"

namespace henstorm::test {
namespace {

class MoveEnemyTest : public EnemyFixture {
protected:
    /// Runs frames until the enemy stops following its path, returning the path points it reached in order.
    std::vector<Vector3> PointsReached(MoveEnemy& enemy, const std::vector<Vector3>& points,
                                       int maxFrames = 400) {
        // Compares positions exactly, so a point counts only if the enemy lands right on it; a
        // near miss or an overshoot leaves it out. The check against the last entry keeps an enemy
        // resting on a point for several frames from being listed twice.
        std::vector<Vector3> reached;
        for (int i = 0; i < maxFrames && enemy.beginMove; ++i) {
            Frames(1);
            for (const Vector3& p : points)
                if (enemy.transform().position() == p && (reached.empty() || !(reached.back() == p)))
                    reached.push_back(p);
        }
        return reached;
    }

    // The Player component sits on a child object, so the ship is moved by its parent.
    void PlaceShip(Player& ship, Vector3 at) { ship.transform().parent()->SetPosition(at); }
};

// --- path ---------------------------------------------------------------------------------------

struct PathCase {
    const char* name;
    std::vector<Vector3> points;
    // It names the start of the current stretch, not its end, so it stops at the number of points
    // minus two: 0 for two points, 3 for five.
    int lastReached;  // index of currentWaypoint when the run ends
};

class MoveEnemyPath : public MoveEnemyTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(MoveEnemyPath, StartsOnPointZeroVisitsTheRestAndEndsOnTheLast) {
    const PathCase& c = GetParam();
    GameObject& house = House();
    MoveEnemy& enemy = Enemy(&house, Path(c.points));

    const std::vector<Vector3> reached = PointsReached(enemy, c.points);

    // Point 0 is left out because the enemy is expected to have moved off it by the end of the
    // first frame.
    const std::vector<Vector3> expected(c.points.begin() + 1, c.points.end());
    EXPECT_EQ(reached, expected);
    EXPECT_FALSE(enemy.beginMove);
    EXPECT_EQ(enemy.currentWaypoint, c.lastReached);
    Frames(10);
    EXPECT_EQ(enemy.transform().position(), c.points.back()) << "the enemy stays on its last point";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, MoveEnemyPath,
    ::testing::Values(PathCase{"TwoPointsEndOnPointOne", {{0, 4, 0}, {1, 3, 0}}, 0},
                      PathCase{"FivePoints", {{0, 4, 0}, {1, 4, 0}, {1, 3, 0}, {-1, 3, 0}, {-1, 2, 0}}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveEnemyTest, ALoopingPathGoesBackToPointOneNotPointZero) {
    const std::vector<Vector3> points{{0, 4, 0}, {1, 4, 0}, {1, 3, 0}};
    MoveEnemy& enemy = Enemy(&House(), Path(points));
    enemy.loop = true;

    std::vector<Vector3> reached;
    // A looping enemy never clears beginMove, so the run is limited by a frame count instead.
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        const Vector3 here = enemy.transform().position();
        for (const Vector3& p : points)
            if (here == p && (reached.empty() || !(reached.back() == p))) reached.push_back(p);
    }
    ASSERT_GE(reached.size(), 5u);
    // 1 + i % 2 gives 1, 2, 1, 2: from point 2 the enemy returns to point 1, and point 0 does not
    // come up again.
    for (std::size_t i = 0; i < reached.size(); ++i)
        EXPECT_EQ(reached[i], points[1 + i % 2]) << "visit " << i;
    EXPECT_TRUE(enemy.beginMove);
}

TEST_F(MoveEnemyTest, PathPointsAreWorldPositionsWhileTheFormationMoves) {
    GameObject& house = House(1.5f);
    MoveEnemy& enemy = Enemy(&house, Path({{0, 4, 0}, {2, 4, 0}}), 8);
    for (int i = 0; i < 8 && enemy.beginMove; ++i) {
        // The house slides from x 1.5 down by 0.1 a frame and carries its child along. An enemy
        // that treated path points as local, or compared against an old position, would miss x 2.
        house.transform().SetPosition({1.5f - 0.1f * static_cast<float>(i), 0, 0});
        Frames(1);
    }
    EXPECT_FALSE(enemy.beginMove) << "arrival is seen although the parent moved every frame";
    EXPECT_NEAR(enemy.transform().position().x, 2, 1e-5);
}

TEST_F(MoveEnemyTest, TheWavesLastEnemyStartsTheFormationSwayAtItsPathEnd) {
    GameObject& house = House();
    AnimatorController controller;
    // The smallest controller that can hold the flag: one bool named "move" and one state. It is
    // linked before being handed over, because the animator gets it as const.
    controller.parameters = {{"move", AnimatorParameter::Type::Bool}};
    controller.states = {{"Idle", {}}};
    std::string error;
    ASSERT_TRUE(controller.Link(error)) << error;
    Animator& sway = house.AddComponent<Animator>();
    sway.controller = std::make_shared<const AnimatorController>(std::move(controller));

    MoveEnemy& other = Enemy(&house, Path({{0, 4, 0}, {0, 3.5f, 0}}));
    Frames(20);
    EXPECT_FALSE(other.beginMove);
    EXPECT_FALSE(sway.GetBool("move")) << "only the wave's last enemy starts the sway";

    MoveEnemy& last = Enemy(&house, Path({{0, 4, 0}, {0, 3, 0}}));
    // Set before the enemy's first frame, so the flag is already there when the path ends.
    last.lastSpawnChicken = true;
    Frames(1);
    // Being the last enemy is not enough by itself; the sway must wait until this enemy has
    // finished its path.
    EXPECT_FALSE(sway.GetBool("move"));
    Frames(20);
    EXPECT_TRUE(sway.GetBool("move"));
}

// --- lone hunters -------------------------------------------------------------------------------

TEST_F(MoveEnemyTest, ALoneHunterFliesToWhereTheShipWasAtEachPathEnd) {
    Player& ship = Ship();
    PlaceShip(ship, {2, -3, -2});
    MoveEnemy& hunter = Enemy(&House(), Path({{0, 4, 0}, {0, 3, 0}}), 8);
    hunter.huntAlone = true;

    // The switch to hunting shows in the path itself: its second entry becomes the marker named
    // "Dot". The null test comes first because the entry is a reference that may be empty.
    for (int i = 0; i < 20 && !(hunter.waypoints[1] && hunter.waypoints[1]->name() == "Dot"); ++i) Frames(1);
    ASSERT_EQ(hunter.waypoints[1]->name(), "Dot");
    // The hunt reuses path following with a two-entry path, from the enemy itself to the marker.
    // That is why currentWaypoint is back at 0 and beginMove is on again.
    EXPECT_EQ(hunter.waypoints[0].Get(), &hunter.gameObject());
    EXPECT_TRUE(hunter.beginMove);
    EXPECT_EQ(hunter.currentWaypoint, 0);

    PlaceShip(ship, {-2, -3, -2});  // the ship moves on; the dive keeps its aim
    // The marker takes the ship's z of -2, but the hunter keeps its own z of 0, so arrival is
    // expected at {2, -3, 0}.
    for (int i = 0; i < 40 && !(hunter.transform().position() == Vector3{2, -3, 0}); ++i) Frames(1);
    EXPECT_EQ(hunter.transform().position(), (Vector3{2, -3, 0}));

    // The path ends there, and the next dive aims at the ship's new place.
    EXPECT_EQ(hunter.waypoints[1]->transform().position(), (Vector3{-2, -3, -2}));
    Frames(40);
    EXPECT_EQ(hunter.transform().position(), (Vector3{-2, -3, 0}));
}

TEST_F(MoveEnemyTest, ALoneDiveLeavesTheOtherEnemiesOnThatPathAlone) {
    Ship();
    GameObject& house = House();
    // Both enemies get the same list. The hunter must replace its own copy and not move the shared
    // path objects, or the follower would be led away from {0, 3, 0}.
    const std::vector<ObjectRef> path = Path({{0, 4, 0}, {0, 3, 0}});
    MoveEnemy& hunter = Enemy(&house, path, 8);
    hunter.huntAlone = true;
    MoveEnemy& follower = Enemy(&house, path, 8);
    Frames(10);
    EXPECT_NE(hunter.waypoints, path);
    EXPECT_EQ(follower.waypoints, path);
    EXPECT_EQ(follower.transform().position(), (Vector3{0, 3, 0}));
}

TEST_F(MoveEnemyTest, ALoneDiveWaitsForTheShip) {
    MoveEnemy& hunter = Enemy(&House(), Path({{0, 4, 0}, {0, 3, 0}}), 8);
    hunter.huntAlone = true;
    Frames(10);
    // With no ship there is nothing to aim at, so the request stays pending: beginHuntAlone
    // remains set, movement is off and no marker is made. The first frame with a ship picks it up.
    EXPECT_TRUE(hunter.beginHuntAlone);
    EXPECT_FALSE(hunter.beginMove);
    EXPECT_FALSE(hunter.Dot);

    Ship();
    Frames(1);
    EXPECT_FALSE(hunter.beginHuntAlone);
    EXPECT_TRUE(hunter.beginMove);
}

TEST_F(MoveEnemyTest, TheMarkerGoesWithItsEnemy) {
    Ship();
    MoveEnemy& hunter = Enemy(&House(), Path({{0, 4, 0}, {0, 3, 0}}), 8);
    hunter.huntAlone = true;
    Frames(10);
    // Copied out of the hunter before the Destroy, since the component that holds it goes too. The
    // reference turns false once the marker is gone.
    ObjectRef dot = hunter.Dot;
    ASSERT_TRUE(dot);
    GameObject::Destroy(&hunter.gameObject());
    Frames(2);
    EXPECT_FALSE(dot);
}

// --- dives --------------------------------------------------------------------------------------

TEST(MoveEnemyParabola, PlansTheDiveVelocityAndDepth) {
    TestWorld world;
    MoveEnemy& enemy = world->CreateObject("Chicken").AddComponent<MoveEnemy>();
    // The ship is 1 unit away in x and the dive takes 1 second, hence vx 1. PlayerY keeps the
    // target's height, which later decides when the dive is over.
    enemy.moveparabol({0, 2, 0}, {1, -3, 0}, 1.0f);
    EXPECT_FLOAT_EQ(enemy.vx, 1.0f);
    EXPECT_FLOAT_EQ(enemy.vy, 4.9f);
    EXPECT_FLOAT_EQ(enemy.PlayerY, -3);

    // A dive time of zero must not reach a division. PlayerY still has to be stored, or the dive
    // would end at the depth of an earlier plan.
    enemy.moveparabol({0, 2, 0}, {1, -3, 0}, 0);
    EXPECT_TRUE(std::isfinite(enemy.vx) && std::isfinite(enemy.vy)) << "a zero dive time gives no infinities";
    EXPECT_FLOAT_EQ(enemy.PlayerY, -3);
}

struct DiveStartCase {
    float houseX;
    bool starts;
};

class MoveEnemyDiveStart : public MoveEnemyTest, public ::testing::WithParamInterface<DiveStartCase> {};

TEST_P(MoveEnemyDiveStart, AChosenEnemyDivesOnlyWhileTheFormationIsCentred) {
    GameObject& house = House(GetParam().houseX);
    GameObject& anchor = world->CreateObject("ChickenStartHunt");
    MoveEnemy& enemy = Enemy(&house);
    enemy.checkInHunt = true;
    enemy.ChickenHouse = house;
    enemy.ChickenStartHunt = anchor;
    // Far below the enemy, so the dive cannot also end within the single frame being tested.
    enemy.PlayerY = -10;
    Frames(1);
    EXPECT_EQ(enemy.beginHunt, GetParam().starts);
    // Starting the dive uses up the request: checkInHunt goes off as beginHunt goes on. An enemy
    // that may not start keeps its request for a later frame.
    EXPECT_EQ(enemy.checkInHunt, !GetParam().starts);
    // A diver is moved under the anchor so that the formation's motion no longer carries it.
    EXPECT_EQ(enemy.transform().parent(), GetParam().starts ? &anchor.transform() : &house.transform());
}

// The window is open at both ends: 0.19 on either side starts the dive, exactly 0.2 on either side
// does not.
INSTANTIATE_TEST_SUITE_P(FormationX, MoveEnemyDiveStart,
                         ::testing::Values(DiveStartCase{0.2f, false}, DiveStartCase{-0.2f, false},
                                           DiveStartCase{-0.19f, true}, DiveStartCase{0.19f, true},
                                           DiveStartCase{0, true}, DiveStartCase{1.5f, false}));

TEST_F(MoveEnemyTest, ADiveFallsBelowTheShipThenTheEnemyFliesBackAndRejoinsWhenTheFormationIsCentred) {
    GameObject& house = House();
    GameObject& anchor = world->CreateObject("ChickenStartHunt");
    MoveEnemy& enemy = Enemy(&house, Path({{0, 5, 0}, {0, 3, 0}}), 6);
    Frames(10);
    ASSERT_FALSE(enemy.beginMove);

    // With the height scale and gravity growth at 1 the dive is the planned parabola.
    enemy.HeSovy = 1;
    enemy.HeSoelapse_time = 1;
    enemy.ChickenHouse = house;
    enemy.ChickenStartHunt = anchor;
    // Planned from where the path ended, {0, 3, 0}, to a ship at {1, -3, 0}, and before
    // checkInHunt lets the dive begin.
    enemy.moveparabol(enemy.transform().position(), {1, -3, 0}, 1.0f);
    enemy.checkInHunt = true;
    // Starts above the enemy's resting height of 3, so that a measured height replaces it.
    float lowest = 10;
    for (int i = 0; i < 100 && !enemy.checkOutHunt; ++i) {
        // A step of 1/64 s is exact in binary, so the times add up without rounding. The 100
        // frames cover about 1.56 s, more than the planned second.
        Frames(1, 1.0f / 64);
        lowest = std::min(lowest, enemy.transform().position().y);
        // The frame that ends the dive clears beginHunt, and the enemy may then already be at
        // another depth, so z is checked only during the dive.
        if (enemy.beginHunt) {
            EXPECT_EQ(enemy.transform().position().z, -1) << "a diving enemy is drawn in front";
        }
    }
    ASSERT_TRUE(enemy.checkOutHunt);
    EXPECT_LE(lowest, -3) << "the dive ends once the enemy is no higher than the ship was";
    EXPECT_NEAR(enemy.transform().position().x, 1, 0.1) << "the dive lands where the ship was";

    // Off centre by 0.5. The enemy waits at x 0, its place when the formation is centred, while
    // that place in the shifted formation is at 0.5; joining now would leave it half a unit out.
    house.transform().SetPosition({0.5f, 0, 0});
    Frames(40);
    EXPECT_EQ(enemy.transform().position(), (Vector3{0, 3, 1})) << "it waits at its place";
    EXPECT_TRUE(enemy.checkOutHunt);
    EXPECT_EQ(enemy.transform().parent(), &anchor.transform());

    // Close enough to the centre for the gap between the two places to be negligible, so the enemy
    // goes back under the house.
    house.transform().SetPosition({0.005f, 0, 0});
    Frames(1);
    EXPECT_FALSE(enemy.checkOutHunt);
    EXPECT_EQ(enemy.transform().parent(), &house.transform());
}

// --- kills and contact --------------------------------------------------------------------------

TEST_F(MoveEnemyTest, AKillCountsTowardTheCloverAndScores) {
    MoveEnemy& enemy = Enemy(&House());
    enemy.scoreBonus = 7;
    manager->checklucky = 4;
    manager->SetScore(10);
    enemy.ScoreAdd();
    EXPECT_EQ(manager->checklucky, 5);
    EXPECT_EQ(manager->score, 17);

    // The largest int minus 3, plus a bonus of 7, would overflow, which is undefined for signed
    // numbers. The score must be clamped before the sum is formed.
    manager->SetScore(std::numeric_limits<int>::max() - 3);
    enemy.ScoreAdd();
    EXPECT_EQ(manager->score, std::numeric_limits<int>::max()) << "the score stops at the top";
}

// The bonus is checked while the template is parsed, so a bad file gives a null result and an
// error naming the component, the field and the accepted range, instead of an enemy with a changed
// value.
TEST(MoveEnemyFileTest, AScoreBonusBeyondItsRangeDoesNotLoad) {
    PrefabLibrary templates;
    std::string error;
    const auto parsed = SceneParser::Parse(
        R"({"objects": [{"id": "hen", "components": [{"type": "MoveEnemy", "scoreBonus": 2147483647}]}]})",
        "Hen.json", SceneParser::FileKind::Template, templates, error);
    EXPECT_EQ(parsed, nullptr);
    EXPECT_NE(error.find(R"(component MoveEnemy, field "scoreBonus": expected an integer from 0 to 1000000)"),
              std::string::npos)
        << error;
}

struct ContactCase {
    const char* name;
    const char* tag;
    bool shielded;
    // Whether the enemy itself is destroyed: an ordinary one goes with or without a shield, a boss
    // survives both.
    bool enemySpent;
};

class MoveEnemyContact : public MoveEnemyTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(MoveEnemyContact, DestroysAnUnshieldedShipOrBreaksTheShield) {
    const ContactCase& c = GetParam();
    LoggedTemplate explosion("EF_PlayerDie");
    Player& ship = Ship();
    PlaceShip(ship, {1, -3, -2});
    // saveZone is the flag and SaveZone the visible object; they differ only in case, and the test
    // must set both to agree, as contact is expected to switch both off.
    ship.saveZone = c.shielded;
    ship.SaveZone->SetActive(c.shielded);
    MoveEnemy& enemy = Enemy(&House(), {}, 4, c.tag);
    enemy.EF_PlayerDie = &explosion.prefab;
    // Held as a reference that can be tested after the enemy has been destroyed, when `enemy`
    // itself may no longer be read.
    ObjectRef body = enemy.gameObject();
    Frames(1);

    enemy.OnTriggerEnter2D(Body(ship));
    Frames(1);

    EXPECT_FALSE(ship.saveZone);
    EXPECT_FALSE(Shown(ship.SaveZone));
    // The root is deactivated, not destroyed, which is why `ship` can still be read after a fatal
    // contact.
    EXPECT_EQ(ship.transform().parent()->gameObject().activeSelf(), c.shielded) << "the ship's root";
    EXPECT_EQ(manager->gameOver, !c.shielded);
    EXPECT_EQ(manager->runResult(),
              c.shielded ? GameManagerBehavior::RunResult::Running : GameManagerBehavior::RunResult::Failure);
    ASSERT_EQ(explosion.positions.size(), c.shielded ? 0u : 1u);
    if (!c.shielded) {
        // The explosion appears at the ship's place, including its z of -2, not at the enemy's.
        EXPECT_EQ(explosion.positions[0], (Vector3{1, -3, -2}));
    }
    EXPECT_EQ(!body, c.enemySpent);
}

INSTANTIATE_TEST_SUITE_P(Contacts, MoveEnemyContact,
                         ::testing::Values(ContactCase{"EnemyOnBareShip", "enemy", false, true},
                                           ContactCase{"EnemyOnShield", "enemy", true, true},
                                           ContactCase{"BossOnBareShip", "boss", false, false},
                                           ContactCase{"BossOnShield", "boss", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveEnemyTest, OnlyTheShipCountsAsContact) {
    MoveEnemy& enemy = Enemy(&House());
    GameObject& other = world->CreateObject("Bullet");
    other.SetTag("bullet");
    enemy.OnTriggerEnter2D(other.AddComponent<CircleCollider2D>());
    Frames(1);
    EXPECT_TRUE(enemy.gameObject().activeInHierarchy());
    EXPECT_FALSE(manager->gameOver);
}

TEST_F(MoveEnemyTest, ContactThroughThePhysicsWorldDestroysTheShip) {
    Player& ship = Ship();
    // Made a trigger so that the overlap arrives through the enemy's trigger callback.
    Body(ship).isTrigger = true;
    PlaceShip(ship, {0, -3, 0});
    // The path runs straight down onto the ship at {0, -3, 0}. Only a reference to the object is
    // kept, because the contact destroys it.
    ObjectRef enemy = Enemy(&House(), Path({{0, 0, 0}, {0, -3, 0}}), 6).gameObject();
    Frames(8);
    EXPECT_FALSE(ship.transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(manager->gameOver);
    EXPECT_FALSE(enemy);
}

}  // namespace
}  // namespace henstorm::test
