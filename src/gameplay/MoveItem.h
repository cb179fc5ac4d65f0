#pragma once

#include "platform/base/Vector3.h"
#include "platform/engine/Behaviour.h"

namespace henstorm {

class Prefab;

/// An item pickup: falls on a straight line and, when the ship takes it, changes the gun type,
/// upgrades the gun or starts the power-up. On every item pickup template.
class MoveItem : public Behaviour {
public:
    /// Lowest y before a falling item is released.
    static constexpr float kBottomY = -6.0f;

    /// World position the fall starts from; set by whoever drops the item.
    Vector3 startPosition;
    /// World position the fall ends at; set by whoever drops the item.
    Vector3 targetPosition;
    /// Length of the fall, taken on the item's first frame.
    float distance = 0;
    /// Game time of the item's first frame.
    float startTime = 0;
    /// Units per second of game time.
    float speed = 0;
    /// What the item does: 0, 1, 2 gun type; 3 gun upgrade; 4 power-up; anything else nothing.
    int valueItem = 0;
    /// Flash shown where the ship takes the item.
    const Prefab* EF_TakeItem = nullptr;

    /// Marks the fall as not yet begun, so every spawn takes its own start time.
    void OnEnable() override;
    /// Falls and releases the item below the screen.
    void Update() override;
    /// Taken by the ship: flash, sound, effect on the ship, release.
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    void ApplyToShip() const;
    bool begun_ = false;
};

}  // namespace henstorm
