/*
 * Derives the canvas scale and size from the current screen, and lists the canvas in its world
 * while it is enabled. Nothing is cached, so a new screen size counts from the next call.
 * `OnDisable` uses the list that `OnEnable` fetched, so it must come second.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blending in log space makes a 2x wider and 2x shorter screen cancel out at 0.5.
    const float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A 2160x1920 screen with a 1080x1920 reference gives logs 1 and 0; a match of 0.5 then yields
    // 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vector2 Canvas::size() const {
    const float scale = scaleFactor();
    return {static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
}

HENSTORM_REGISTER_COMPONENT(Canvas, [](ComponentDeclaration<Canvas>& d) {
    d.Field("referenceResolution", &Canvas::referenceResolution);
    d.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    d.Field("sortingOrder", &Canvas::sortingOrder);
});

void Canvas::OnEnable() {
    list_ = &EnabledComponents<Canvas>::Of(gameObject().world());
    list_->Add(*this, slot_);
}

void Canvas::OnDisable() { list_->Remove(slot_); }

}  // namespace henstorm
