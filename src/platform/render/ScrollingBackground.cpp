/*
 * Advances a tile offset by speed and game time on each update and wraps it to one tile. OnEnable
 * puts the component in its world's list and OnDisable takes it out through the same slot, so the
 * two must run in pairs.
 */
#include "platform/render/ScrollingBackground.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {
namespace {

// Keeps the offset small so float precision does not wear away on a long run.
float Wrap(float value, float period) {
    // Written as a negation so that a NaN period, like the zero of a flat scale, gives 0.
    if (!(period > 0)) return 0;
    // fmod keeps the sign of `value`, so a negative drift is moved up by one period: -0.5 with
    // period 2 gives 1.5.
    const float wrapped = std::fmod(value, period);
    return wrapped < 0 ? wrapped + period : wrapped;
}

}  // namespace

HENSTORM_REGISTER_COMPONENT(ScrollingBackground, [](ComponentDeclaration<ScrollingBackground>& d) {
    d.Field("sprite", &ScrollingBackground::sprite);
    d.Field("color", &ScrollingBackground::color);
    d.Field("speed", &ScrollingBackground::speed);
    d.Field("sortingOrder", &ScrollingBackground::sortingOrder);
});

void ScrollingBackground::OnEnable() {
    list_ = &EnabledComponents<ScrollingBackground>::Of(gameObject().world());
    list_->Add(*this, slot_);
}

void ScrollingBackground::OnDisable() { list_->Remove(slot_); }

void ScrollingBackground::Update() {
    if (!sprite) return;
    const Vector3 scale = transform().lossyScale();
    // Mirroring does not change the tile: size 4 at scale -0.5 is a tile of 2.
    const Vector2 tile{sprite->size.x * std::fabs(scale.x), sprite->size.y * std::fabs(scale.y)};
    offset_ = {Wrap(offset_.x + speed.x * Time::deltaTime(), tile.x),
               Wrap(offset_.y + speed.y * Time::deltaTime(), tile.y)};
}

}  // namespace henstorm
