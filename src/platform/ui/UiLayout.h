#pragma once

#include <vector>

#include "platform/base/Letterbox.h"
#include "platform/ui/UiNode.h"

namespace henstorm {

class Canvas;
class GameObject;
class World;

/// Lays out every visible UI tree of a world for one frame, in draw order: root canvases by
/// `sortingOrder` (higher later, i.e. on top), each tree depth first with parents before children
/// and siblings in order. Skips inactive objects and the trees of disabled canvases. Objects under a
/// canvas without a RectTransform take their parent's rect. A `ScrollRect` cuts what lies under it
/// to its viewport. Shared by the renderer (draws in order) and the UI pointer (hits in reverse).
/// Keeps its buffers between frames, so a steady UI lays out without allocating. Main thread.
class UiLayout {
public:
    /// Lays out `world` for an output whose play field is `box`.
    void Build(const World& world, const Letterbox& box);
    /// The nodes in draw order.
    const std::vector<UiNode>& nodes() const { return nodes_; }
    /// The topmost node under an output pixel holding an enabled Image or Text, or nullptr.
    const UiNode* HitTest(Vector2 outputPixel) const;

private:
    void Walk(GameObject& object, const Rect& parentRect, const Affine2& parentToOutput,
              const PixelRect& clip, float canvasScale);

    std::vector<Canvas*> canvases_;
    std::vector<UiNode> nodes_;
};

}  // namespace henstorm
