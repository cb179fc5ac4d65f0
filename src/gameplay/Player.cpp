/*
 * Turns finger, key and trigger input into ship movement, time scale changes, gun state and the
 * clover's coin rain. Two levels work together: valuegun is the level in use and the manager's
 * power is the level kept. An ordinary upgrade raises both, a power-up raises only valuegun, and
 * its end copies power back. Update runs the finger before the keys, so if both set the time scale
 * in one frame, the keys' value stands. PlayScenes::CheckPaused stops either from waking a paused
 * game.
 */
#include "gameplay/Player.h"

#include "gameplay/FingerFollow.h"
#include "gameplay/GameManagerBehavior.h"
#include "gameplay/GunShot.h"
#include "gameplay/ManagerLookup.h"
#include "gameplay/PlayScenes.h"
#include "gameplay/RandomPick.h"
#include "gameplay/ShipSteering.h"
#include "meta/FXSound.h"
#include "meta/StoredProgress.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/pool/Pool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Prefab.h"

namespace henstorm {

namespace {
constexpr float kBlinkSeconds = 1.5f;
constexpr float kHintDelaySeconds = 0.1f;
constexpr float kLiftedTimeScale = 0.5f;
// A position among the canvas's children, so reordering them in the scene makes the rain show a
// different object.
constexpr std::size_t kLuckBannerIndex = 5;
constexpr double kBannerSeconds = 1.0;
constexpr int kRainCoins = 15;
// The two waits add up to 0.5 s per coin, so the rain takes 1.0 + 15 × 0.5 = 8.5 s of game time,
// or 17 real seconds at the lifted-finger time scale of 0.5.
constexpr double kRainCoinSeconds = 0.2;
constexpr double kRainPauseSeconds = 0.3;

void SetActive(const ObjectRef& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

void SetChildActive(GameObject& parent, std::size_t index, bool active) {
    if (Transform* child = parent.transform().GetChild(index)) child->gameObject().SetActive(active);
}

// The good-luck banner: a fixed child of the HUD canvas.
GameObject* LuckBanner() {
    // A missing canvas or child gives nullptr, and the rain then runs without a banner.
    GameObject* canvas = GameObject::Find("Canvas");
    Transform* banner = canvas ? canvas->transform().GetChild(kLuckBannerIndex) : nullptr;
    return banner ? &banner->gameObject() : nullptr;
}

Vector3 NextRainPoint() {
    float x = Random::Range(-2.3f, 2.3f);
    float y = Random::Range(0.8f, 3.0f);
    return {x, y, 0};
}
}  // namespace

void Player::Awake() { ManagerLookup::Resolve(gameManager); }

void Player::Start() {
    instance = this;
    if (StoredProgress::Current().TakeBoughtItem(ShopItem::Shield)) {
        // SaveZone is the visual and saveZone the flag, told apart only by case. They must change
        // together, or the picture and the protection disagree.
        SetActive(SaveZone, true);
        saveZone = true;
    }
}

void Player::Update() {
    CountPowerDown();
    FollowFingerState();
    SteerWithKeys();
}

// With no banner up, luckBanner_ is empty and this does nothing.
void Player::OnDisable() {
    SetActive(luckBanner_, false);
    luckBanner_ = {};
}

void Player::OnDestroy() { instance.Release(*this); }

void Player::OnMouseDrag() {
    if (RunIsOver()) return;
    // This component sits on a child, so the parent is moved to carry the whole ship along.
    // Without a parent it moves itself.
    Transform* root = transform().parent();
    FingerFollow::MoveToFinger(root ? *root : transform());
}

void Player::OnTriggerEnter2D(Collider2D& other) {
    GameObject& clover = other.gameObject();
    if (!clover.CompareTag("Clover")) return;
    // Reads the clover's position before the routine releases the clover to the pool.
    if (EF_TakeItem) Pool::Spawn(*EF_TakeItem, clover.transform().position());
    StartRoutine(RandomMoreCoin(clover));
}

// The negative check must come before the cast to size_t, which would turn -1 into a huge index.
// Callers must expect nullptr for an empty slot or an object without a GunShot.
GunShot* Player::MountedGun() const {
    if (numberStypeLast < 0 || numberStypeLast >= static_cast<int>(StypeGun.size())) return nullptr;
    GameObject* gun = StypeGun[static_cast<std::size_t>(numberStypeLast)].Get();
    return gun ? gun->GetComponent<GunShot>() : nullptr;
}

// With type 1 mounted at level 4, asking for 1 raises the level to 5, while asking for 2 swaps the
// guns and keeps level 4. The old gun is found through numberStypeLast, so that field is updated
// last.
void Player::ChangeStypeGun(int type) {
    if (type < 0 || type > 2) return;
    if (type == numberStypeLast) {
        UplevelGun();
        return;
    }
    auto gun = [this](int index) -> GameObject* {
        return index >= 0 && index < static_cast<int>(StypeGun.size()) ? StypeGun[index].Get() : nullptr;
    };
    if (GameObject* mounted = gun(numberStypeLast)) mounted->SetActive(false);
    if (GameObject* next = gun(type)) next->SetActive(true);
    numberStypeLast = type;
}

// During a power-up valuegun is already 12, so the first branch is skipped and only power grows: a
// kept level of 4 becomes 5, and EndPower then restores 5. At 12 without a power-up nothing
// changes. Without a manager valuegun still rises.
void Player::UplevelGun() {
    GameManagerBehavior* manager = ManagerLookup::Resolve(gameManager);
    if (valuegun < kMaxFireLevel) {
        valuegun += 1;
        if (manager) manager->SetPower(manager->power + 1);
        return;
    }
    // At the top level only a running power-up banks the upgrade, for when it ends.
    if (Power && manager && manager->power < kMaxFireLevel) manager->SetPower(manager->power + 1);
}

// The manager's power is left untouched because EndPower needs it to restore the level. The timer
// is not refilled here either: a pickup with 2 s left still ends in 2 s.
void Player::TakePowerBullet() {
    Power = true;
    SetActive(FlyPower, true);
    valuegun = kMaxFireLevel;
}

void Player::HoldPlayer() { SetActive(PauseObj, false); }

void Player::RealeashPlayer() { SetActive(PauseObj, true); }

// The clover is passed as an ObjectRef by value, so the coroutine keeps its own copy rather than a
// reference into the trigger callback.
Routine Player::RandomMoreCoin(ObjectRef clover) {
    Pool::Release(clover.Get());
    // Kept in a member rather than a local so that OnDisable can hide the banner if the ship goes
    // away during the wait.
    luckBanner_ = LuckBanner();
    FXSound::PlayOneShot(FXSound::THIS ? FXSound::THIS->BonusTime : nullptr);
    SetActive(luckBanner_, true);
    co_await WaitSeconds(kBannerSeconds);
    SetActive(luckBanner_, false);
    luckBanner_ = {};

    // The first coin falls where the coin template stands; each later one at a fresh random point.
    Vector3 point = CoinTemplate ? CoinTemplate->position() : Vector3{};
    for (int i = 0; i < kRainCoins; ++i) {
        if (CoinTemplate) Pool::Spawn(*CoinTemplate, point);
        if (CoinTemplateEffect) Pool::Spawn(*CoinTemplateEffect, point);
        point = NextRainPoint();
        if (FXSound::THIS) FXSound::PlayOneShot(RandomPick::From(FXSound::THIS->RandomCoins));
        co_await WaitSeconds(kRainCoinSeconds);
        co_await WaitSeconds(kRainPauseSeconds);
    }
}

// Uses scaled time, so the countdown runs at half pace while the finger is lifted and stands still
// at a time scale of 0.
void Player::CountPowerDown() {
    if (!Power) return;
    timePower -= Time::deltaTime();
    Animator* aura = FlyPower ? FlyPower->GetComponent<Animator>() : nullptr;
    // Set again on each frame of the last 1.5 s, not just once.
    if (timePower < kBlinkSeconds && aura) aura->SetTrigger("play");
    if (timePower < 0) EndPower();
}

// Refills the timer for the next pickup, since TakePowerBullet does not. The state is reset before
// the aura check, so the power-up ends even when there is no aura object.
void Player::EndPower() {
    timePower = kPowerSeconds;
    Power = false;
    if (const GameManagerBehavior* manager = ManagerLookup::Resolve(gameManager)) valuegun = manager->power;
    GameObject* aura = FlyPower.Get();
    if (!aura) return;
    // The next pickup only activates the aura, so the animator parameter and both children have to
    // be put back here, before it is hidden.
    if (auto* animator = aura->GetComponent<Animator>()) animator->SetBool("play", false);
    SetChildActive(*aura, 0, true);
    SetChildActive(*aura, 1, true);
    aura->SetActive(false);
}

void Player::FollowFingerState() {
    // A touch while paused is ignored, so tapping the pause panel does not start the game.
    if (Input::GetMouseButtonDown(0) && PlayScenes::CheckPaused == 0) {
        Time::SetTimeScale(1);
        Invoke("HoldPlayer", kHintDelaySeconds);
    }
    if (!Input::GetMouseButtonUp(0)) return;
    // A release and PauseGame can fall in the same frame in either order. If PauseGame came first,
    // the flag leads to 0 here; if it comes later, it overwrites the 0.5 with 0 itself.
    if (PlayScenes::CheckPaused != 0) {
        Time::SetTimeScale(0);  // the pause panel keeps the game frozen
        return;
    }
    Time::SetTimeScale(kLiftedTimeScale);
    Invoke("RealeashPlayer", kHintDelaySeconds);
}

void Player::SteerWithKeys() {
    const Vector2 direction = Input::moveDirection();
    const bool steering = direction != Vector2{} && PlayScenes::CheckPaused == 0 && !RunIsOver();
    // Acts only on the frame steering begins, and not while a finger is down, since that touch has
    // already set full speed.
    if (steering && !steering_ && !Input::GetMouseButton(0)) {
        // As a finger coming down does: full speed, and the lifted-finger hint goes. Letting go does not
        // slow the game: the slow motion is for a finger lifted to see the field, which keys never cover.
        Time::SetTimeScale(1);
        Invoke("HoldPlayer", kHintDelaySeconds);
    }
    // Stored before the early return so that letting go is recorded and the next key press counts
    // as a new start.
    steering_ = steering;
    if (!steering) return;
    Transform* root = transform().parent();
    // Unscaled time keeps the ship's speed the same in slow motion. It also keeps running during a
    // pause, which is why the steering condition has to test CheckPaused.
    ShipSteering::Steer(root ? *root : transform(), direction, Time::unscaledDeltaTime());
}

// Without a manager the run counts as still on, so the ship stays movable.
bool Player::RunIsOver() {
    const GameManagerBehavior* manager = ManagerLookup::Resolve(gameManager);
    return manager && manager->gameOver;
}

HENSTORM_REGISTER_COMPONENT(Player, [](ComponentDeclaration<Player>& d) {
    d.Field("EF_TakeItem", &Player::EF_TakeItem);
    d.Field("CoinTemplate", &Player::CoinTemplate);
    d.Field("CoinTemplateEffect", &Player::CoinTemplateEffect);
    d.Field("numberStypeLast", &Player::numberStypeLast);
    d.Field("valuegun", &Player::valuegun);
    d.Field("StypeGun", &Player::StypeGun);
    d.Field("FlyPower", &Player::FlyPower);
    d.Field("SaveZone", &Player::SaveZone);
    d.Field("saveZone", &Player::saveZone);
    d.Field("Power", &Player::Power);
    d.Field("timePower", &Player::timePower);
    d.Field("PauseObj", &Player::PauseObj);
    d.Method("ChangeStypeGun", &Player::ChangeStypeGun);
    d.Method("UplevelGun", &Player::UplevelGun);
    d.Method("TakePowerBullet", &Player::TakePowerBullet);
    // Invoke uses this name and RealeashPlayer as strings, so a rename has to reach those calls
    // too.
    d.Method("HoldPlayer", &Player::HoldPlayer);
    d.Method("RealeashPlayer", &Player::RealeashPlayer);
});

}  // namespace henstorm
