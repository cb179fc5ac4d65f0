#pragma once

#include <cstdint>

#include "platform/base/Vector2.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnabledComponents.h"
#include "platform/ui/Rect.h"

namespace henstorm {

/// The root of a UI tree. Its children lay out in canvas units: the canvas is `referenceResolution`
/// scaled to the screen, blending between matching the screen's width and its height. Drawn in
/// `sortingOrder` (higher on top); disabling it hides the tree.
class Canvas : public Behaviour {
public:
    /// Size in canvas units the layout is authored for.
    Vector2 referenceResolution{1080, 1920};
    /// 0 scales with the screen width, 1 with its height, in between blends (logarithmically).
    float matchWidthOrHeight = 0.5f;
    /// Canvases draw in increasing order: a higher value is on top.
    int sortingOrder = 0;

    /// Screen pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    /// The canvas size in canvas units (the screen size divided by `scaleFactor`).
    Vector2 size() const;
    /// The whole canvas: lower-left corner at the origin.
    Rect rect() const { return {0, 0, size().x, size().y}; }
    /// A screen point in pixels (origin lower-left, y up) in canvas units.
    Vector2 ScreenToCanvas(Vector2 screenPixels) const { return screenPixels / scaleFactor(); }

    /// Listed for the layout while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    EnabledComponents<Canvas>* list_ = nullptr;
    std::uint32_t slot_ = EnabledComponents<Canvas>::kUnlisted;
};

}  // namespace henstorm
