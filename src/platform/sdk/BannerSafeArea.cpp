/*
 * Raises a UI element just far enough to clear banners at the bottom of the screen. Awake stores
 * the position and size set in the scene; LateUpdate measures the cover and calls Apply when the
 * lift has changed. Apply starts from the stored values, so successive lifts do not add up.
 */
#include "platform/sdk/BannerSafeArea.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/sdk/BannerCover.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace henstorm {

void BannerSafeArea::Awake() {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    rect_ = rect;
    canvas_ = gameObject().GetComponentInParent<Canvas>();
    if (!rect) return;
    sceneAnchoredPosition_ = rect->anchoredPosition;
    sceneSizeDelta_ = rect->sizeDelta;
}

void BannerSafeArea::LateUpdate() {
    const Canvas* canvas = canvas_.Get();
    const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1;
    const float cover = BannerCover::BottomPixels(gameObject().world()) / pixelsPerUnit;
    // A cover of 150 pixels at scale factor 2 is 75 units; with a room of 20 the lift is 55.
    const float lift = std::max(0.0f, cover - room);
    if (lift != lift_) Apply(lift);
}

void BannerSafeArea::Apply(float lift) {
    RectTransform* rect = rect_.Get();
    if (!rect) return;
    lift_ = lift;
    if (rect->anchorMin.y != rect->anchorMax.y) {
        // The top stays where it is and the bottom comes up: the pivot moves by its share of the lift.
        rect->sizeDelta.y = sceneSizeDelta_.y - lift;
        // With lift 55 and pivot 0.5, the pivot rises 27.5 while the height shrinks by 55.
        rect->anchoredPosition.y = sceneAnchoredPosition_.y + lift * (1 - rect->pivot.y);
    } else {
        rect->anchoredPosition.y = sceneAnchoredPosition_.y + lift;
    }
}

HENSTORM_REGISTER_COMPONENT(BannerSafeArea, [](ComponentDeclaration<BannerSafeArea>& d) {
    d.Field("room", &BannerSafeArea::room);
});

}  // namespace henstorm
