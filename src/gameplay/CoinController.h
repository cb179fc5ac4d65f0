#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

namespace henstorm {

class GameObject;
class Prefab;

/// A coin: falls as a physical body until the ship takes it, then counts into the run's coins and flies
/// to the coin counter (the object tagged "Finish"). A display coin (`moveSpecial`) only flies there.
/// On every coin template: a first child with the "taken" visual, a circle collider, a physics body.
class CoinController : public Behaviour {
public:
    /// A display coin: flies straight to the counter without being collectable.
    bool moveSpecial = false;
    /// Flash shown where the ship takes the coin.
    const Prefab* EF_TakeItem = nullptr;
    /// Seconds of game time from pickup to release.
    float timeDelay = 0.2f;
    /// The coin counter, looked up whenever the coin is enabled.
    ObjectRef endCoinPositon;

    /// Flies toward the counter on physics steps for 1 s, then deactivates the coin.
    Routine MoveCoin();
    /// Counts the coin at once, then releases it after `timeDelay` seconds of game time.
    Routine DisableCoin(float timeDelay);
    /// Starts `DisableCoin(timeDelay)`.
    void DestroyCoinPool();

    /// Finds the counter and makes the coin collectable, or starts a display coin's flight.
    void OnEnable() override;
    /// Taken by the ship: counted, shown taken, flown to the counter.
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    GameObject* TakenVisual() const;
    bool taken_ = false;
};

}  // namespace henstorm
