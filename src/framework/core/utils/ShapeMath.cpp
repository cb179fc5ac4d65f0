/*
 * Fits and compares sizes, rotates texture coordinates, tests points against boxes and sprites,
 * and looks up child objects. The sprite test builds a world box and goes through the general box
 * test. Most of it is plain arithmetic, but the relative position is found by reparenting the
 * object for a moment, so that call touches the live hierarchy.
 */
#include "framework/core/utils/ShapeMath.h"

#include <cmath>
#include <limits>

#include "platform/base/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace henstorm {

bool Bounds::Contains(Vector3 point) const {
    // Points exactly on a face count as inside, which lets a box of zero depth still hold points
    // at its own depth.
    return std::fabs(point.x - center.x) <= size.x / 2 && std::fabs(point.y - center.y) <= size.y / 2 &&
           std::fabs(point.z - center.z) <= size.z / 2;
}

float ShapeMath::ScaleToFitSize(float width, float height, float boundWidth, float boundHeight) {
    constexpr float kNoLimit = std::numeric_limits<float>::max();
    const float across = boundWidth > 0 ? boundWidth / width : kNoLimit;
    const float down = boundHeight > 0 ? boundHeight / height : kNoLimit;
    // The tighter side decides: 200 × 100 into 100 × 100 gives min(0.5, 1) = 0.5. With no limit on
    // either side the result is the largest float, not 1.
    return std::fmin(across, down);
}

Vector2 ShapeMath::ClampeSizeDelta(Vector2 current, Vector2 bound) {
    const bool wide = current.x > bound.x, tall = current.y > bound.y;
    if (!wide && !tall) return current;
    if (wide && tall) return bound;
    // The height follows the width's reduction: 200 × 50 in a bound of 100 × 80 becomes 100 × 25.
    if (wide) return {bound.x, current.y * bound.x / current.x};
    return {current.x * bound.y / current.y, bound.y};
}

Vector2 ShapeMath::GetRatio(Vector2 current, Vector2 target) {
    return {target.x / current.x, target.y / current.y};
}

void ShapeMath::RotateUV(std::vector<Vector2>& uv, float rotationRadians) {
    const float c = std::cos(rotationRadians), s = std::sin(rotationRadians);
    for (Vector2& p : uv) {
        // Both offsets are read before the point is overwritten, as each new coordinate needs both
        // old ones. A quarter turn takes (1, 0.5) to (0.5, 1).
        const float x = p.x - 0.5f, y = p.y - 0.5f;
        p = {x * c - y * s + 0.5f, x * s + y * c + 0.5f};
    }
}

bool ShapeMath::IsPointInBound(Bounds bounds, Vector3 point, bool is2D) {
    if (is2D) bounds.center.z = point.z = 0;
    return bounds.Contains(point);
}

bool ShapeMath::IsPointInSprite(const SpriteRenderer& render, Vector3 point) {
    if (!render.sprite) return false;
    const Transform& t = render.gameObject().transform();
    const Vector3 scale = t.lossyScale();
    // A mirrored sprite has a negative scale; without the absolute values its size would be
    // negative and the box would hold no point.
    const Bounds bounds{
        t.position(),
        {std::fabs(render.sprite->size.x * scale.x), std::fabs(render.sprite->size.y * scale.y), 0}};
    return IsPointInBound(bounds, point, true);
}

Vector3 ShapeMath::GetRelativePosition(GameObject& parent, GameObject& item) {
    Transform& t = item.transform();
    Transform* oldParent = t.parent();
    // The sibling index has to be read before the move, and can be restored only once the old
    // parent is back in place.
    const std::size_t oldIndex = t.GetSiblingIndex();
    t.SetParent(&parent.transform(), true);
    const Vector3 relative = t.localPosition();
    t.SetParent(oldParent, true);
    t.SetSiblingIndex(oldIndex);
    return relative;
}

std::vector<GameObject*> ShapeMath::GetAllChild(const GameObject& ob) {
    std::vector<GameObject*> children;
    for (Transform* child : ob.transform().children()) children.push_back(&child->gameObject());
    return children;
}

std::vector<GameObject*> ShapeMath::FindComponentStartWith(const GameObject& ob,
                                                           std::string_view prefixName) {
    std::vector<GameObject*> found;
    // The comparison is case-sensitive, and an empty prefix matches every direct child.
    for (GameObject* child : GetAllChild(ob))
        if (child->name().starts_with(prefixName)) found.push_back(child);
    return found;
}

}  // namespace henstorm
