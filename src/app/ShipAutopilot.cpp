#include "app/ShipAutopilot.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace henstorm {
namespace {

// How the field's objects look to the pilot: touching size and what a pickup is worth.
constexpr float kEnemyRadius = 0.34f;
constexpr float kBossRadius = 1.0f;
constexpr float kBulletRadius = 0.12f;
constexpr float kCoinRadius = 0.2f;
constexpr float kItemValue = 2.5f;
constexpr float kCloverValue = 3.0f;
constexpr float kFallbackFrameSeconds = 1.0f / 60.0f;
constexpr const char* kBulletTag = "EnemyBullet";
constexpr const char* kShipBulletTag = "PlayerBullet";
// Tilts of the ship's bullets beyond this are not taken for a stream's spread (a bullet flies up).
constexpr float kSteepestTilt = 60.0f;
constexpr float kRadiansPerDegree = 3.1415927f / 180.0f;
// The look of the bullets that steer at the ship.
constexpr const char* kHomingLook = "bullet_orb";

bool LooksHoming(const GameObject& bullet) {
    const auto* renderer = bullet.GetComponent<SpriteRenderer>();
    return renderer && renderer->sprite && renderer->sprite->name == kHomingLook;
}

Vector2 Flat(const Vector3& v) { return {v.x, v.y}; }

}  // namespace

ShipAutopilot::ShipAutopilot(PilotTuning tuning) : brain_(tuning) {}

bool ShipAutopilot::NextPress(World& world, Vector2& screenPixels) {
    const GameObject* ship = world.Find("Player");
    const Camera* camera = Camera::main();
    if (!ship || !camera) {
        pressing_ = false;
        return false;
    }
    const Vector2 at = Flat(ship->transform().position());
    sinceLook_ += world.clock().deltaTime;
    if (!pressing_) {
        // A new press lands on the ship itself; only then does dragging move it. It may follow a
        // while without looks (a press taken over), so motion is measured afresh from this look, in
        // time for the first decision.
        sinceLook_ = 0;
        Look(world, at);
        press_ = goal_ = at;
        pressing_ = true;
        framesToDecision_ = 0;
    } else {
        if (--framesToDecision_ <= 0) {
            Look(world, at);
            goal_ = brain_.Decide(view_);
            framesToDecision_ = kFramesPerDecision;
        }
        const float frame =
            world.clock().unscaledDeltaTime > 0 ? world.clock().unscaledDeltaTime : kFallbackFrameSeconds;
        press_ = Vector2::MoveTowards(press_, goal_, brain_.tuning().maxSpeed * frame);
    }
    const Vector3 pixels = camera->WorldToScreenPoint({press_.x, press_.y, 0});
    screenPixels = {pixels.x, static_cast<float>(Screen::height()) - pixels.y};
    return true;
}

void ShipAutopilot::Look(World& world, Vector2 ship) {
    motion_.StartFrame(sinceLook_);
    sinceLook_ = 0;
    view_.Clear();
    view_.ship = ship;
    See(world, "enemy", kEnemyRadius, 0, view_.threats, &view_.targets, true);
    See(world, "boss", kBossRadius, 0, view_.threats, &view_.targets);
    See(world, kBulletTag, kBulletRadius, 0, view_.threats);
    See(world, "Coin", kCoinRadius, 1, view_.pickups);
    See(world, "Item", kCoinRadius, kItemValue, view_.pickups);
    See(world, "Clover", kCoinRadius, kCloverValue, view_.pickups);
    view_.spread = InnerSpread(world);
}

float ShipAutopilot::InnerSpread(World& world) {
    // A bullet is drawn turned the way it flies, so its tilt tells how it drifts as it climbs.
    found_.clear();
    world.FindAllWithTag(kShipBulletTag, found_);
    float leastTilt = 90;
    for (const GameObject* bullet : found_) {
        // Within half a turn either way a tilt is its own remainder; the division is for the rest.
        const float z = bullet->transform().rotationZ();
        leastTilt = std::min(leastTilt, std::fabs(std::fabs(z) <= 180.0f ? z : std::remainder(z, 360.0f)));
    }
    return found_.empty() || leastTilt >= kSteepestTilt ? 0.0f : std::tan(leastTilt * kRadiansPerDegree);
}

void ShipAutopilot::See(World& world, const char* tag, float radius, float value,
                        std::vector<SeenObject>& into, std::vector<SeenObject>* alsoInto, bool turnsBack) {
    const bool bullets = std::string_view(tag) == kBulletTag;
    found_.clear();
    world.FindAllWithTag(tag, found_);
    for (const GameObject* object : found_) {
        const Vector2 position = Flat(object->transform().position());
        const Motion motion = motion_.Observe(object->handle(), position);
        SeenObject seen{position, motion.velocity, motion.acceleration, radius, value, turnsBack};
        seen.homes = bullets && LooksHoming(*object);
        into.push_back(seen);
        if (alsoInto) alsoInto->push_back(seen);
    }
}

}  // namespace henstorm
