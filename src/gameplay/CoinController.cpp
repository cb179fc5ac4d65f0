/*
 * Flies a coin to the counter, either after the ship touches it or straight from its spawn when
 * moveSpecial is set. OnEnable resets a pooled coin and picks the route. A touch starts two
 * routines side by side: DisableCoin counts the coin and releases it after timeDelay, while
 * MoveCoin moves it and switches it off after one second.
 */
#include "gameplay/CoinController.h"

#include <algorithm>

#include "gameplay/GameManagerBehavior.h"
#include "meta/FXSound.h"
#include "platform/base/SaturatingAdd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/pool/Pool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Prefab.h"

namespace henstorm {

namespace {
constexpr float kFlightSeconds = 1.0f;
constexpr int kPickupClips = 2;
}  // namespace

GameObject* CoinController::TakenVisual() const {
    // The first child must be the look of a taken coin; a coin without children has none.
    Transform* first = transform().GetChild(0);
    return first ? &first->gameObject() : nullptr;
}

void CoinController::OnEnable() {
    taken_ = false;
    endCoinPositon = GameObject::FindWithTag("Finish");
    GameObject* visual = TakenVisual();
    if (visual) visual->SetActive(false);
    CircleCollider2D* collider = gameObject().GetComponentInChildren<CircleCollider2D>(true);
    if (moveSpecial) {
        // A coin on this route cannot be picked up, and nothing on it adds to CoinsEarn.
        if (collider) collider->SetEnabled(false);
        if (visual) visual->SetActive(true);
        StartRoutine(MoveCoin());
    } else if (collider) {
        // A reused coin may still have its collider off from an earlier special flight.
        collider->SetEnabled(true);
    }
}

void CoinController::OnTriggerEnter2D(Collider2D& other) {
    // A coin that is already flying to the counter touches the ship only once.
    if (taken_ || !other.gameObject().CompareTag("Player")) return;
    taken_ = true;
    if (GameObject* visual = TakenVisual()) visual->SetActive(true);
    DestroyCoinPool();
    StartRoutine(MoveCoin());
    if (EF_TakeItem) Pool::Spawn(*EF_TakeItem, other.transform().position());
    const int clip = Random::Range(0, kPickupClips - 1);
    // A clip list shorter than two may leave the drawn index without a clip, and then nothing
    // plays.
    if (FXSound::THIS && clip < static_cast<int>(FXSound::THIS->coinPickup.size()))
        FXSound::PlayOneShot(FXSound::THIS->coinPickup[static_cast<std::size_t>(clip)]);
}

void CoinController::DestroyCoinPool() { StartRoutine(DisableCoin(timeDelay)); }

Routine CoinController::DisableCoin(float timeDelay) {
    // Counted before the wait, so the total does not depend on the flight; at the top of the range
    // it stays there instead of overflowing.
    GameManagerBehavior::CoinsEarn = SaturatingAdd(GameManagerBehavior::CoinsEarn, 1);
    co_await WaitSeconds(timeDelay);
    Pool::Release(&gameObject());
}

Routine CoinController::MoveCoin() {
    float elapsed = 0;
    while (elapsed < kFlightSeconds) {
        co_await WaitForFixedStep{};
        elapsed += Time::fixedDeltaTime();
        if (GameObject* counter = endCoinPositon.Get()) {
            // Each step closes that fraction of the remaining gap, so the coin eases in.
            const Vector3 here = transform().position();
            // With steps of 0.25 s and a gap of 8, the fractions 0.25, 0.5, 0.75 and 1 leave 6, 3,
            // 0.75 and 0. The last step always has fraction 1, so the coin ends on the counter.
            transform().SetPosition(here + (counter->transform().position() - here) *
                                               std::clamp(elapsed, 0.0f, 1.0f));
        }
    }
    // Cleared so that the next spawn is an ordinary coin unless the flag is set again.
    moveSpecial = false;
    gameObject().SetActive(false);
}

HENSTORM_REGISTER_COMPONENT(CoinController, [](ComponentDeclaration<CoinController>& d) {
    d.Field("moveSpecial", &CoinController::moveSpecial);
    d.Field("EF_TakeItem", &CoinController::EF_TakeItem);
    d.Field("timeDelay", &CoinController::timeDelay);
    d.Method("DestroyCoinPool", &CoinController::DestroyCoinPool);
});

}  // namespace henstorm
