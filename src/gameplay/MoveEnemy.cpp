/*
 * Steers one enemy through stages switched by the flags beginMove, checkInHunt, beginHunt,
 * checkOutHunt and beginHuntAlone. Update runs the stages in a fixed order and each returns at
 * once when its flag is off, so a stage that hands over to a later one is followed up in the same
 * frame. A formation dive waits, dives and returns, using the vx, vy and PlayerY that moveparabol
 * must have set beforehand. A lone dive instead rewrites the waypoint list and is flown by
 * FollowPath.
 */
#include "gameplay/MoveEnemy.h"

#include <cmath>

#include "gameplay/GameManagerBehavior.h"
#include "gameplay/ManagerLookup.h"
#include "gameplay/ShipStrike.h"
#include "platform/anim/Animator.h"
#include "platform/base/SaturatingAdd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/pool/Pool.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

namespace {
constexpr float kGravity = 9.9f;             // the dive's parabola: y'' = -2 × kGravity (scaled by HeSovy)
constexpr float kDiveStartHalfWidth = 0.2f;  // formation x must be inside ±this for a dive to start
constexpr float kRejoinHalfWidth = 0.01f;    // and inside ±this for a returning enemy to rejoin
constexpr float kDiveDepth = -1.0f;          // z of a diving enemy (drawn in front of the formation)
constexpr float kReturnDepth = 1.0f;         // z of the place a returning enemy flies back to
constexpr float kDegreesToRadians = 3.1415927f / 180.0f;

// Both bounds are excluded, so a value exactly at the half width counts as outside.
bool StrictlyInside(float x, float halfWidth) { return x > -halfWidth && x < halfWidth; }

Vector3 PathPoint(const ObjectRef& marker, float z) {
    const Vector3 p = marker->transform().position();
    return {p.x, p.y, z};
}
}  // namespace

void MoveEnemy::moveparabol(Vector3 start, Vector3 end, float t) {
    PlayerY = end.y;
    if (t <= 0) {
        // No duration to spread the dive over: the enemy just falls under the dive's gravity.
        vx = vy = 0;
        return;
    }
    // Solves y(t) = start.y + vy * t - kGravity * t * t for the end height. From (0, 3) to (2, -3)
    // in 2 s: vx = 1 and vy = (-6 + 39.6) / 2 = 16.8, and 16.8 * 2 - 39.6 gives back the drop of
    // 6. Dive then bends this curve with HeSovy and HeSoelapse_time.
    vx = (end.x - start.x) / t;
    vy = (end.y - start.y + kGravity * t * t) / t;
}

void MoveEnemy::ScoreAdd() {
    GameManagerBehavior* manager = ManagerLookup::Resolve(gameManager);
    if (!manager) return;
    // Both sums stop at the integer limit instead of overflowing. Without a manager neither the
    // kill nor the score is counted.
    manager->checklucky = SaturatingAdd(manager->checklucky, 1);
    manager->SetScore(SaturatingAdd(manager->score, scoreBonus));
}

void MoveEnemy::Start() {
    gameManager = GameManagerBehavior::Find();
    if (!waypoints.empty() && waypoints[0]) transform().SetPosition(waypoints[0]->transform().position());
}

void MoveEnemy::Update() {
    FollowPath();
    StartDiveWhenCentred();
    Dive();
    ReturnToFormation();
    PlanLoneDive();
}

void MoveEnemy::FollowPath() {
    if (!beginMove) return;
    const int count = static_cast<int>(waypoints.size());
    const int next = currentWaypoint + 1;
    // The index comes from scene data and may be out of range. An unset marker holds the enemy
    // where it is.
    if (next < 1 || next >= count || !waypoints[static_cast<std::size_t>(next)]) return;

    const Vector3 target = PathPoint(waypoints[static_cast<std::size_t>(next)], 0);
    // The step is compared, not the position read back, so a moving parent cannot blur the arrival.
    const Vector3 step = Vector3::MoveTowards(transform().position(), target, speed * Time::deltaTime());
    transform().SetPosition(step);
    if (!(step == target)) return;

    // With three points, reaching entry 1 moves the index from 0 to 1; reaching entry 2 fails this
    // test and falls through to the end of the path, with the index still at 1.
    if (currentWaypoint < count - 2) {
        ++currentWaypoint;
        return;
    }
    if (loop) {
        // The next target is then entry 1, so a looping enemy flies there straight from the last
        // point.
        currentWaypoint = 0;
    } else {
        if (lastSpawnChicken) {
            if (GameObject* house = GameObject::Find("ChickenHouse"))
                if (auto* animator = house->GetComponent<Animator>()) animator->SetTrigger("move");
        }
        beginMove = false;
    }
    // PlanLoneDive runs last in Update and picks this up in the same frame, setting beginMove
    // again even though it was just cleared.
    if (huntAlone) beginHuntAlone = true;
}

void MoveEnemy::StartDiveWhenCentred() {
    if (!checkInHunt || !ChickenHouse) return;
    if (!StrictlyInside(ChickenHouse->transform().position().x, kDiveStartHalfWidth)) return;
    GameObject* anchor = ChickenStartHunt.Get();
    // Leaving the formation's transform keeps its sway from carrying the diver along. Without an
    // anchor the enemy becomes a root object.
    transform().SetParent(anchor ? &anchor->transform() : nullptr);
    beginHunt = true;
    checkInHunt = false;
}

void MoveEnemy::Dive() {
    if (!beginHunt) return;
    Vector3 position = transform().position();
    // Reaching the planned height ends the dive, wherever the ship is by now. ReturnToFormation
    // follows Dive in Update, so the flight back begins in this frame.
    if (!(position.y > PlayerY)) {
        beginHunt = false;
        checkOutHunt = true;
        return;
    }
    const float dt = Time::deltaTime();
    const float dx = vx * dt;
    // The clock is advanced after the step, so each frame uses the velocity at its beginning.
    // HeSovy scales the whole vertical step, the initial velocity as well as the gravity term.
    const float dy = dt * (vy - 2 * kGravity * elapse_time) * HeSovy;
    // The step is along the enemy's own axes.
    const float angle = transform().rotationZ() * kDegreesToRadians;
    const float c = std::cos(angle), s = std::sin(angle);
    // Rotates the step by the enemy's angle: at 90 degrees a step of (0, -0.1) becomes (0.1, 0),
    // so the enemy moves sideways.
    position.x += dx * c - dy * s;
    position.y += dx * s + dy * c;
    position.z = kDiveDepth;
    transform().SetPosition(position);
    elapse_time += dt * HeSoelapse_time;
}

void MoveEnemy::ReturnToFormation() {
    if (!checkOutHunt) return;
    const Vector3 here = transform().position();
    const bool hasPlace = !waypoints.empty() && waypoints.back();
    // Without a last waypoint the enemy keeps its x and y and changes depth alone.
    const Vector3 target =
        hasPlace ? PathPoint(waypoints.back(), kReturnDepth) : Vector3{here.x, here.y, kReturnDepth};
    const Vector3 step = Vector3::MoveTowards(here, target, speed * Time::deltaTime());
    transform().SetPosition(step);
    if (!(step == target) || !ChickenHouse) return;
    // An enemy that has arrived waits on its place, tested again each frame, until the formation
    // passes close to x = 0.
    if (!StrictlyInside(ChickenHouse->transform().position().x, kRejoinHalfWidth)) return;
    transform().SetParent(&ChickenHouse->transform());
    checkOutHunt = false;
}

void MoveEnemy::PlanLoneDive() {
    if (!huntAlone || !beginHuntAlone) return;
    GameObject* ship = GameObject::Find("Player");
    // The request stays set while there is no ship, so planning is tried again on later frames.
    if (!ship) return;
    currentWaypoint = 0;
    if (!Dot) Dot = &GameObject::Create("Dot");
    Dot->transform().SetPosition(ship->transform().position());
    if (waypoints.size() < 2) waypoints.resize(2);
    // Entry 0 is a placeholder, since FollowPath aims at entry 1 first. The marker holds the
    // ship's position at planning time, so the enemy doesn't track later movement. Entries from 2
    // on are kept and flown after it.
    waypoints[0] = &gameObject();
    waypoints[1] = Dot;
    beginMove = true;
    beginHuntAlone = false;
}

void MoveEnemy::OnTriggerEnter2D(Collider2D& other) {
    if (!ShipStrike::IsShip(other)) return;
    ShipStrike::Strike(other.gameObject(), ManagerLookup::Resolve(gameManager),
                       {.explosion = EF_PlayerDie, .stopAudio = true});
    // Objects with another tag, such as a boss, stay on stage after the contact.
    if (gameObject().CompareTag("enemy")) Pool::Release(&gameObject());
}

void MoveEnemy::OnDestroy() {
    // The marker was made by this enemy, not taken from the pool.
    if (GameObject* dot = Dot.Get()) GameObject::Destroy(dot);
}

HENSTORM_REGISTER_COMPONENT(MoveEnemy, [](ComponentDeclaration<MoveEnemy>& d) {
    d.Field("waypoints", &MoveEnemy::waypoints);
    d.Field("currentWaypoint", &MoveEnemy::currentWaypoint);
    d.Field("scoreBonus", &MoveEnemy::scoreBonus).Range(0, 1000000);
    d.Field("ChickenHouse", &MoveEnemy::ChickenHouse);
    d.Field("ChickenStartHunt", &MoveEnemy::ChickenStartHunt);
    d.Field("EF_PlayerDie", &MoveEnemy::EF_PlayerDie);
    d.Field("Heath", &MoveEnemy::Heath).Range(0, 1000000);
    d.Field("ChickenValue", &MoveEnemy::ChickenValue).Range(0, 1000);
    d.Field("HeSovy", &MoveEnemy::HeSovy);
    d.Field("HeSoelapse_time", &MoveEnemy::HeSoelapse_time);
    d.Field("lastSpawnChicken", &MoveEnemy::lastSpawnChicken);
    d.Field("beginMove", &MoveEnemy::beginMove);
    d.Field("loop", &MoveEnemy::loop);
    d.Field("huntAlone", &MoveEnemy::huntAlone);
    d.Field("speed", &MoveEnemy::speed);
    d.Field("timeHunt", &MoveEnemy::timeHunt);
    d.Method("ScoreAdd", &MoveEnemy::ScoreAdd);
});

}  // namespace henstorm
