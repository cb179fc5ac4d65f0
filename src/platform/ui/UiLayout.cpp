/*
 * Flattens the enabled canvas trees of a world into one list of nodes, each with its rect, its
 * transform to output pixels and its clip. `Build` gathers and sorts the root canvases, then
 * `Walk` descends each tree, handing rect, transform, clip and scale from parent to child.
 * `HitTest` reads the finished list from the end, so it answers for the world as it was at the
 * last `Build`.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/EnabledComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace henstorm {
namespace {

// Starts at the parent, so the object's own canvas does not count. A disabled canvas above does
// count, which keeps a canvas nested under it from being laid out as a root.
bool HasCanvasAbove(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rects that do not meet give a size of 0, not a negative one: x 0 to 10 against x 20 to 25
    // gives x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The output pixels covered by a rect under a transform (its bounding box, rounded outwards).
PixelRect Bounds(const Rect& rect, const Affine2& toOutput) {
    // All four corners are mapped because a rotation or a flipped axis can make any of them the
    // outermost.
    const Vector2 corners[4] = {
        toOutput.Apply({rect.xMin(), rect.yMin()}), toOutput.Apply({rect.xMax(), rect.yMin()}),
        toOutput.Apply({rect.xMin(), rect.yMax()}), toOutput.Apply({rect.xMax(), rect.yMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    // A span from 10.2 to 20.1 starts at 10 and is 21 - 10 = 11 pixels wide, so partly covered
    // pixels are kept.
    const int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(y0));
    return {ix, iy, static_cast<int>(std::ceil(x1)) - ix, static_cast<int>(std::ceil(y1)) - iy};
}

// Scale and z rotation of the object's transform, about the rect's pivot.
Affine2 PivotTransform(const GameObject& object, const RectTransform& layout, const Rect& rect) {
    const Vector3 scale = object.transform().localScale();
    const float rotation = object.transform().localRotationZ();
    if (scale.x == 1 && scale.y == 1 && rotation == 0) return {};
    const Vector2 pivot{rect.x + rect.width * layout.pivot.x, rect.y + rect.height * layout.pivot.y};
    // Applied right to left: the pivot moves to the origin, scale and rotation act there, and it
    // moves back. With the pivot at x = 125 and a scale of 2, a left edge at 100 lands on 125 - 25
    // * 2 = 75.
    return Affine2::Translate(pivot) * Affine2::Rotate(rotation) * Affine2::Scale({scale.x, scale.y}) *
           Affine2::Translate(-pivot);
}

}  // namespace

void UiLayout::Build(const World& world, const Letterbox& box) {
    nodes_.clear();
    canvases_.clear();
    if (const auto* enabled = world.GetModule<EnabledComponents<Canvas>>())
        for (const auto& entry : enabled->entries())
            if (!HasCanvasAbove(entry.component->gameObject())) canvases_.push_back(entry.component);
    // The handle index breaks ties, since `std::sort` may otherwise order canvases of equal
    // `sortingOrder` differently from one frame to the next.
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->handle().index < b->handle().index;
    });
    const PixelRect field{box.x, box.y, box.width, box.height};
    for (Canvas* canvas : canvases_) {
        // With a scale of 2 and a box 1000 pixels high, canvas y = 100 lands 1000 - 200 = 800
        // pixels below the top of the box.
        const float scale = canvas->scaleFactor();
        // Canvas units (y up) to output pixels (y down) inside the letterbox.
        const Affine2 toOutput =
            Affine2::Translate({static_cast<float>(box.x), static_cast<float>(box.y + box.height)}) *
            Affine2::Scale({scale, -scale});
        GameObject& root = canvas->gameObject();
        // The root is added here and not through `Walk`, because its rect comes from the canvas
        // and not from a parent rect.
        nodes_.push_back({&root, canvas->rect(), toOutput, field, scale});
        for (Transform* child : root.transform().children())
            Walk(child->gameObject(), canvas->rect(), toOutput, field, scale);
    }
}

void UiLayout::Walk(GameObject& object, const Rect& parentRect, const Affine2& parentToOutput,
                    const PixelRect& clip, float canvasScale) {
    if (!object.activeSelf()) return;
    // An enabled nested canvas is walked like any other object: it keeps its place in the tree and
    // the scale of the root canvas.
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    Rect rect = parentRect;
    Affine2 toOutput = parentToOutput;
    if (const RectTransform* layout = object.GetComponent<RectTransform>()) {
        rect = layout->RectIn(parentRect);
        // The object's own transform is on the right, so it acts first, in canvas space, and those
        // of its ancestors follow.
        toOutput = parentToOutput * PivotTransform(object, *layout, rect);
    }
    // Added before its children so that they draw over it, and with the outer clip: a scroll view
    // does not cut its own graphic.
    nodes_.push_back({&object, rect, toOutput, clip, canvasScale});
    PixelRect inner = clip;
    if (const ScrollRect* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
        const RectTransform* view = scroll->viewport.Get();
        // The object's own rect serves when there is no separate viewport. It is the one just
        // computed, not one read back from the component.
        const Rect viewRect = view && view != object.GetComponent<RectTransform>() ? view->rect() : rect;
        // Intersecting with the inherited clip means a nested scroll view can only narrow it. A
        // rotated view cuts to its bounding box.
        inner = Intersect(clip, Bounds(viewRect, toOutput));
    }
    for (Transform* child : object.transform().children())
        Walk(child->gameObject(), rect, toOutput, inner, canvasScale);
}

const UiNode* UiLayout::HitTest(Vector2 outputPixel) const {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        const Image* image = it->object->GetComponent<Image>();
        const Text* text = it->object->GetComponent<Text>();
        // Objects without an enabled graphic are passed over, so an empty container does not block
        // what lies beneath it.
        const bool target = (image && image->enabled()) || (text && text->enabled());
        // The result points into `nodes_` and is invalid after the next `Build`.
        if (target && it->Contains(outputPixel)) return &*it;
    }
    return nullptr;
}

}  // namespace henstorm
