/*
 * Makes sprite renderers loadable, animatable and listed. At start-up the component's fields and a
 * lookup for its tint are registered; at run time OnEnable adds the renderer to its world's list
 * and OnDisable removes it by the same slot.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/anim/ColorTarget.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {
namespace {

// Points at the live tint, so a write through it changes the component itself; null when the
// object has no SpriteRenderer.
Color* SpriteColorOf(GameObject& object) {
    SpriteRenderer* renderer = object.GetComponent<SpriteRenderer>();
    return renderer ? &renderer->color : nullptr;
}

// Colour tracks of animation clips reach the sprite's tint.
[[maybe_unused]] const bool registeredColor = (ColorTarget::Register(&SpriteColorOf), true);

}  // namespace

HENSTORM_REGISTER_COMPONENT(SpriteRenderer, [](ComponentDeclaration<SpriteRenderer>& d) {
    d.Field("sprite", &SpriteRenderer::sprite);
    d.Field("color", &SpriteRenderer::color);
    d.Field("flipX", &SpriteRenderer::flipX);
    d.Field("flipY", &SpriteRenderer::flipY);
    d.Field("sortingOrder", &SpriteRenderer::sortingOrder);
});

void SpriteRenderer::OnEnable() {
    list_ = &EnabledComponents<SpriteRenderer>::Of(gameObject().world());
    list_->Add(*this, slot_);
}

void SpriteRenderer::OnDisable() { list_->Remove(slot_); }

}  // namespace henstorm
