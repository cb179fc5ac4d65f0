#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceSlot.h"

namespace henstorm {

/// The boss's health bar: on its first frame it takes the hit points of the boss (the object tagged
/// "boss") as its full width, then its x scale follows `currentHealth`, which the player's bullets
/// lower. Sits on the bar's fill.
class HealthBar : public Behaviour {
public:
    /// The boss's hit points when the bar started.
    int maxHealth = 0;
    /// Hit points left, as the bar knows them.
    int currentHealth = 0;
    /// The bar's x scale at full health.
    float originalScale = 1;

    /// The live bar: set by each bar on its first frame; reads as empty once that bar is gone.
    static inline InstanceSlot<HealthBar> instance;
    /// Raised with (maxHealth, currentHealth) when a bar starts and after every hit; for reports.
    static inline Event<int, int> HealthChanged;

    /// A hit on the boss: `damage` hit points off the bar.
    void LoseHealth(int damage);

    /// Becomes `instance` and takes the boss's measure.
    void Start() override;
    /// Scales the bar to the health left (never below zero width).
    void Update() override;
    void OnDestroy() override;
};

}  // namespace henstorm
