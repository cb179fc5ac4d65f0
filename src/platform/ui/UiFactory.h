#pragma once

#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/ui/TextAnchor.h"

namespace henstorm {

class GameObject;
class Image;
class Text;
class World;

/// Where a UI object sits in its parent: anchors, pivot, offset and size in canvas units, as on its
/// `RectTransform`. The default fills the parent.
struct UiPlacement {
    Vector2 anchorMin{0, 0};
    Vector2 anchorMax{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size;

    /// A fixed-size rect at one anchor point (which is also its pivot).
    static UiPlacement At(Vector2 anchor, Vector2 position, Vector2 size) {
        return {anchor, anchor, anchor, position, size};
    }
};

/// Builds UI trees in code, for the platform's own views (toasts, test ads) that have no scene file.
class UiFactory {
public:
    /// An inactive, long-lived root canvas drawn in `sortingOrder` over the reference resolution.
    static GameObject& Canvas(World& world, std::string_view name, int sortingOrder);
    /// A child placed by `placement`, with a plain colour block.
    static Image& Block(GameObject& parent, std::string_view name, const UiPlacement& placement, Color color);
    /// A child label.
    static Text& Label(GameObject& parent, std::string_view name, const UiPlacement& placement,
                       std::string text, int fontSize, Color color,
                       TextAnchor alignment = TextAnchor::MiddleCenter);
};

}  // namespace henstorm
