/*
 * Keeps the enabled animations in a list belonging to their world, so that FirstFound can answer
 * without walking the scene. Enabling adds this one with its slot, and disabling uses that slot to
 * take it out of the same list.
 */
#include "meta/HomeAnimation.h"

#include "platform/engine/World.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HomeAnimation* HomeAnimation::FirstFound() {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    auto entries = EnabledComponents<HomeAnimation>::Of(*world).entries();
    return entries.empty() ? nullptr : entries.front().component;
}

void HomeAnimation::OnEnable() {
    list_ = &EnabledComponents<HomeAnimation>::Of(gameObject().world());
    list_->Add(*this, slot_);
}

void HomeAnimation::OnDisable() {
    // The list is null until the first enable, so a disable before that does nothing.
    if (list_) list_->Remove(slot_);
}

HENSTORM_REGISTER_COMPONENT(HomeAnimation, [](ComponentDeclaration<HomeAnimation>& d) {
    d.Field("HomeAnimator", &HomeAnimation::HomeAnimator);
    d.Method("Show", &HomeAnimation::Show);
    d.Method("Hide", &HomeAnimation::Hide);
});

}  // namespace henstorm
