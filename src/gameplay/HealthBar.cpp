/*
 * Shows the boss's remaining hit points as the width of this object. Start copies them from the
 * boss's MoveEnemy, LoseHealth lowers that copy and raises the event, and Update turns it into a
 * scale on the next frame. The boss's own Heath is not read again.
 */
#include "gameplay/HealthBar.h"

#include <algorithm>

#include "gameplay/MoveEnemy.h"
#include "platform/engine/ClassStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_CLASS_STATICS(HealthBar, [] { HealthBar::HealthChanged.Clear(); })

void HealthBar::LoseHealth(int damage) {
    currentHealth -= damage;
    HealthChanged.Raise(maxHealth, currentHealth);
}

void HealthBar::Start() {
    instance = this;
    GameObject* boss = GameObject::FindWithTag("boss");
    const MoveEnemy* mover = boss ? boss->GetComponent<MoveEnemy>() : nullptr;
    maxHealth = currentHealth = mover ? mover->Heath : 0;
    originalScale = transform().localScale().x;
    HealthChanged.Raise(maxHealth, currentHealth);
}

void HealthBar::Update() {
    // A missing boss leaves maxHealth at 0, which must not reach the division below. With 50 of
    // 200 left, the width is a quarter of originalScale.
    if (maxHealth <= 0) return;
    Vector3 scale = transform().localScale();
    // Overkill would turn a negative width into a mirrored bar.
    scale.x = originalScale * static_cast<float>(std::max(currentHealth, 0)) / static_cast<float>(maxHealth);
    transform().SetLocalScale(scale);
}

void HealthBar::OnDestroy() { instance.Release(*this); }

HENSTORM_REGISTER_COMPONENT(HealthBar, [](ComponentDeclaration<HealthBar>& d) {
    d.Field("maxHealth", &HealthBar::maxHealth);
    d.Field("currentHealth", &HealthBar::currentHealth);
});

}  // namespace henstorm
