#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "app/AutopilotBrain.h"

namespace henstorm {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerDecision = 3;

struct FlightLog {
    float closest = std::numeric_limits<float>::max();  // smallest gap between ship and any threat
    bool collected = false;                             // touched the first pickup
};

// Flies the ship as the autopilot would: a decision every few frames, the ship moving at most the
// pilot's speed, everything else moving straight on at its velocity.
FlightLog Fly(AutopilotBrain& brain, AutopilotView view, float seconds) {
    FlightLog log;
    Vector2 goal = view.ship;
    const PilotTuning& tuning = brain.tuning();
    for (int frame = 0; frame * kFrame < seconds; ++frame) {
        if (frame % kFramesPerDecision == 0) goal = brain.Decide(view);
        view.ship = Vector2::MoveTowards(view.ship, goal, tuning.maxSpeed * kFrame);
        for (SeenObject& threat : view.threats) {
            threat.velocity += threat.acceleration * kFrame;
            threat.position += threat.velocity * kFrame;
            const float gap =
                Vector2::Distance(threat.position, view.ship) - threat.radius - tuning.shipRadius;
            log.closest = std::min(log.closest, gap);
        }
        for (SeenObject& pickup : view.pickups) pickup.position += pickup.velocity * kFrame;
        if (!view.pickups.empty() && Vector2::Distance(view.pickups[0].position, view.ship) <
                                         view.pickups[0].radius + tuning.shipRadius)
            log.collected = true;
    }
    return log;
}

SeenObject Moving(Vector2 position, Vector2 velocity, float radius, Vector2 acceleration = {}) {
    SeenObject seen;
    seen.position = position;
    seen.velocity = velocity;
    seen.acceleration = acceleration;
    seen.radius = radius;
    return seen;
}

struct ThreatCase {
    const char* name;
    Vector2 ship;
    SeenObject threat;
};

class AutopilotBrainDodge : public testing::TestWithParam<ThreatCase> {};

TEST_P(AutopilotBrainDodge, NeverTouchesWhatComesAtTheShip) {
    AutopilotBrain brain;
    AutopilotView view;
    view.ship = GetParam().ship;
    view.threats.push_back(GetParam().threat);
    const FlightLog log = Fly(brain, view, 2.0f);
    EXPECT_GT(log.closest, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Threats, AutopilotBrainDodge,
    testing::Values(
        ThreatCase{"EggStraightDown", {0, -3.4f}, Moving({0, -1.0f}, {0, -3.0f}, 0.12f)},
        ThreatCase{"FastEggJustAbove", {0.5f, -3.4f}, Moving({0.5f, -2.2f}, {0, -4.0f}, 0.12f)},
        ThreatCase{"EggAtTheWall", {2.45f, -3.4f}, Moving({2.45f, -1.5f}, {0, -3.0f}, 0.12f)},
        ThreatCase{"DiverFromAbove", {-1.0f, -3.4f}, Moving({-1.0f, 0.5f}, {0, -6.0f}, 0.34f)},
        ThreatCase{"DiverSlanting", {1.0f, -3.4f}, Moving({-1.0f, 0.0f}, {1.4f, -2.5f}, 0.34f)},
        // A flock dive: slow at first, falling ever faster.
        ThreatCase{"DiverSpeedingUp", {0, -3.8f}, Moving({-0.4f, -0.8f}, {0.3f, -2.0f}, 0.34f, {0, -4.0f})},
        ThreatCase{"OrbFromTheSide", {0, -3.4f}, Moving({-2.0f, -3.4f}, {1.6f, 0}, 0.12f)},
        ThreatCase{"RockInTheLane", {0.3f, -3.4f}, Moving({0.3f, 1.0f}, {0, -2.0f}, 0.34f)},
        // From the top of the screen, fast: far off now, on the ship within the horizon.
        ThreatCase{"FireballFromTheTop", {-0.6f, -3.4f}, Moving({-0.6f, 4.5f}, {0, -9.0f}, 0.2f)},
        // Dragged below the field it keeps to, the ship must still see what falls on it there.
        ThreatCase{"EggOnAShipBelowTheField", {0, -4.7f}, Moving({0, -3.0f}, {0, -3.0f}, 0.12f)}),
    [](const testing::TestParamInfo<ThreatCase>& info) { return std::string(info.param.name); });

// A flock member dives past the ship to where the ship was, then climbs straight back to its place.
// The ship, drawn up under an enemy in that column, must not meet it on the way back.
TEST(AutopilotBrain, KeepsClearOfADiverThatTurnsBack) {
    AutopilotBrain brain;
    AutopilotView view;
    view.ship = {0.9f, -2.0f};
    view.targets = {Moving({0.9f, 3.0f}, {}, 0.34f)};
    SeenObject diver = Moving({0.9f, -3.3f}, {0, -5.0f}, 0.34f);
    diver.turnsBack = true;  // without it the ship settles back into the column and is met there
    constexpr float kBottom = -3.5f, kClimb = 4.5f;
    float closest = std::numeric_limits<float>::max();
    Vector2 goal = view.ship;
    for (int frame = 0; frame * kFrame < 1.5f; ++frame) {
        if (frame % kFramesPerDecision == 0) {
            view.threats = {diver};
            goal = brain.Decide(view);
        }
        view.ship = Vector2::MoveTowards(view.ship, goal, brain.tuning().maxSpeed * kFrame);
        if (diver.velocity.y < 0 && diver.position.y <= kBottom) diver.velocity = {0, kClimb};
        diver.position += diver.velocity * kFrame;
        closest = std::min(
            closest, Vector2::Distance(diver.position, view.ship) - diver.radius - brain.tuning().shipRadius);
    }
    EXPECT_GT(closest, 0.0f);
}

struct Orb {
    Vector2 position;
    float speed;
};

struct OrbCase {
    const char* name;
    Vector2 ship;
    std::vector<Orb> orbs;
};

// Orbs steer at the ship wherever it goes, every frame. Seen as flying straight on, or as heading
// for where the ship was a while ago, they corner a ship by the wall, which then dithers between
// dashes up and down until they meet it.
class AutopilotBrainOrbs : public testing::TestWithParam<OrbCase> {};

TEST_P(AutopilotBrainOrbs, OutrunsOrbsThatSteerAtIt) {
    std::vector<Orb> orbs = GetParam().orbs;
    AutopilotBrain brain;
    AutopilotView view;
    view.ship = GetParam().ship;
    Vector2 goal = view.ship;
    float closest = std::numeric_limits<float>::max();
    for (int frame = 0; frame * kFrame < 4.0f; ++frame) {  // about an orb's life
        if (frame % kFramesPerDecision == 0) {
            view.threats.clear();
            for (const Orb& orb : orbs) {
                SeenObject seen =
                    Moving(orb.position, (view.ship - orb.position).Normalized() * orb.speed, 0.12f);
                seen.homes = true;
                view.threats.push_back(seen);
            }
            goal = brain.Decide(view);
        }
        view.ship = Vector2::MoveTowards(view.ship, goal, brain.tuning().maxSpeed * kFrame);
        for (Orb& orb : orbs) {
            orb.position = Vector2::MoveTowards(orb.position, view.ship, orb.speed * kFrame);
            closest = std::min(
                closest, Vector2::Distance(orb.position, view.ship) - 0.12f - brain.tuning().shipRadius);
        }
    }
    EXPECT_GT(closest, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Orbs, AutopilotBrainOrbs,
    testing::Values(OrbCase{"AroundAShipNearTheCorner",
                            {2.2f, -3.8f},
                            {{{1.0f, -2.6f}, 2.4f}, {{2.4f, -1.5f}, 1.6f}, {{0, -4.2f}, 2.4f}}},
                    OrbCase{"LevelWithAShipByTheWall",
                            {2.3f, -3.3f},
                            {{{0.8f, -3.2f}, 1.6f}, {{1.0f, -2.4f}, 1.6f}, {{0.6f, -4.0f}, 1.6f}}},
                    OrbCase{"CloseToAShipByTheWall",
                            {2.4f, -2.4f},
                            {{{1.5f, -2.1f}, 1.6f}, {{0.7f, -2.0f}, 1.6f}, {{1.9f, -3.0f}, 1.6f}}},
                    OrbCase{"AboveLevelAndBelowAShipByTheWall",
                            {2.3f, -3.0f},
                            {{{1.3f, -3.0f}, 1.6f}, {{1.6f, -2.0f}, 1.6f}, {{1.4f, -4.0f}, 1.6f}}}),
    [](const testing::TestParamInfo<OrbCase>& info) { return std::string(info.param.name); });

TEST(AutopilotBrain, DodgesAWallOfEggsThroughTheGap) {
    AutopilotBrain brain;
    AutopilotView view;
    view.ship = {0, -3.4f};
    for (float x = -2.4f; x <= 2.45f; x += 0.4f)
        if (x < 0.9f || x > 1.7f) view.threats.push_back(Moving({x, -1.4f}, {0, -2.5f}, 0.12f));
    EXPECT_GT(Fly(brain, view, 1.6f).closest, 0.0f);
}

TEST(AutopilotBrain, GoesForACoinWhenNothingIsInTheWay) {
    AutopilotBrain brain;
    AutopilotView view;
    view.ship = {-0.5f, -3.4f};
    view.pickups.push_back(Moving({1.6f, -1.0f}, {0, -1.5f}, 0.2f));
    EXPECT_TRUE(Fly(brain, view, 2.0f).collected);
}

TEST(AutopilotBrain, LeavesACoinThatAnEggFallsWith) {
    AutopilotBrain brain;
    AutopilotView view;
    view.ship = {-0.5f, -3.4f};
    view.pickups.push_back(Moving({1.5f, -1.0f}, {0, -2.0f}, 0.2f));
    view.threats.push_back(Moving({1.5f, -1.3f}, {0, -2.0f}, 0.12f));  // just under the coin
    const FlightLog log = Fly(brain, view, 2.0f);
    EXPECT_GT(log.closest, 0.0f);
}

TEST(AutopilotBrain, LinesUpUnderTheNearestEnemy) {
    AutopilotBrain brain;
    AutopilotView view;
    view.ship = {0.6f, -3.4f};
    view.targets = {Moving({1.0f, 3.0f}, {}, 0.34f), Moving({-2.0f, 3.0f}, {}, 0.34f)};
    EXPECT_NEAR(brain.Decide(view).x, 1.0f, 0.2f);
}

// With every stream fanning out (no bullet straight up), a target high above the ship sits in the
// gap between the innermost streams: lined up under it, the ship never hits it.
TEST(AutopilotBrain, AimsBesideATargetInTheGapOfAFanningGun) {
    AutopilotBrain brain;
    AutopilotView view;
    view.ship = {0, -3.4f};
    view.targets = {Moving({0, 3.7f}, {}, 0.34f)};
    view.spread = 0.6f / 10.5f;  // the innermost streams of a five-stream gun
    const float beside = view.spread * (3.7f - brain.tuning().preferredY);
    EXPECT_NEAR(std::abs(brain.Decide(view).x), beside, 0.12f);
}

TEST(AutopilotBrain, LeadsAMovingEnemy) {
    AutopilotBrain brain;
    AutopilotView view;
    view.ship = {0, -3.4f};
    view.targets = {Moving({0, 2.6f}, {2.0f, 0}, 0.34f)};
    // Bullets at 12 units/s take half a second to climb six units: aim a unit ahead.
    EXPECT_NEAR(brain.Decide(view).x, 1.0f, 0.25f);
}

TEST(AutopilotBrain, StaysInsideTheField) {
    AutopilotBrain brain;
    AutopilotView view;
    view.ship = {0, -3.4f};
    view.targets = {Moving({4.0f, 3.0f}, {}, 0.34f)};
    view.pickups.push_back(Moving({-4.0f, -3.4f}, {}, 0.2f));
    const Vector2 goal = brain.Decide(view);
    EXPECT_LE(std::abs(goal.x), brain.tuning().maxX);
    EXPECT_GE(goal.y, brain.tuning().minY);
    EXPECT_LE(goal.y, brain.tuning().maxY);
}

}  // namespace
}  // namespace henstorm
