/*
 * Runs the fire clock, the looping sound and the bullet placement for a gun. Update waits for the
 * interval and calls the subclass's Shoot, which reads the ship through Origin and FireLevel and
 * hands each bullet to Fire. The sound follows the component: enabling starts it, and disabling or
 * the end of the run stops it.
 */
#include "gameplay/GunShot.h"

#include <cmath>

#include "gameplay/BulletBehavior.h"
#include "gameplay/GameManagerBehavior.h"
#include "gameplay/ManagerLookup.h"
#include "gameplay/Player.h"
#include "meta/FXSound.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/pool/Pool.h"
#include "platform/scene/Prefab.h"

namespace henstorm {

namespace {
constexpr float kDegreesPerRadian = 180.0f / 3.1415927f;
}  // namespace

void GunShot::Start() { ManagerLookup::Resolve(gameManager); }

void GunShot::OnEnable() { StartLoopSound(); }

void GunShot::OnDisable() { StopLoopSound(); }

void GunShot::StartLoopSound() {
    if (Time::timeScale() == 0) return;
    FXSound* sound = FXSound::FindInScene();
    if (!sound) return;
    switch (typeNumber_) {
        case 1:
            sound->Sound_GunStype1();
            break;
        case 2:
            sound->Sound_GunStype2();
            break;
        case 3:
            sound->Sound_GunStype3();
            break;
        default:
            return;
    }
    // Reached only when a loop was started, so StopLoopSound has no player to stop for an unknown
    // gun type or a frozen game.
    loopPlayer_ = sound;
}

void GunShot::StopLoopSound() {
    if (FXSound* sound = loopPlayer_.Get()) sound->SoundGunStop();
    loopPlayer_ = {};
}

void GunShot::Update() {
    const GameManagerBehavior* manager = ManagerLookup::Resolve(gameManager);
    if (manager && manager->gameOver) {
        if (loopPlayer_) StopLoopSound();
        return;
    }
    const float now = Time::time();
    // Time is measured from the last actual volley, so missed ones are not made up: 0.35 s elapsed
    // at a rate of 0.1 gives one volley.
    if (now - lastShotTime <= fireRate) return;
    Shoot();
    lastShotTime = now;
}

bool GunShot::Origin(Vector3& out) const {
    const GameObject* ship = Player.Get();
    if (!ship) return false;
    out = ship->transform().position();
    return true;
}

int GunShot::FireLevel() const {
    const GameObject* ship = Player.Get();
    // The member named Player hides the class of that name, hence the qualified type.
    const auto* state = ship ? ship->GetComponent<henstorm::Player>() : nullptr;
    return state ? state->valuegun : 0;
}

void GunShot::Fire(const Prefab* bullet, Vector3 start, Vector3 target, bool rotated) {
    startPosition = start;
    endPosition = target;
    if (!bullet) return;
    GameObject* shot = Pool::Spawn(*bullet, start);
    if (!shot) return;
    if (auto* flight = shot->GetComponent<BulletBehavior>()) {
        flight->startPosition = start;
        flight->targetPosition = target;
    }
    // atan2 measures from the x axis while the bullet points along its up axis, so 90 degrees come
    // off: a target straight above gives 0, one up and to the right at 45 degrees gives -45.
    if (rotated)
        shot->transform().SetRotationZ(
            std::atan2(target.y - start.y, target.x - start.x) * kDegreesPerRadian - 90.0f);
}

}  // namespace henstorm
