#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace henstorm {

class GameObject;
class SpriteRenderer;

/// An axis-aligned box by centre and size.
struct Bounds {
    Vector3 center;
    Vector3 size;
    bool Contains(Vector3 point) const;
};

/// Geometry and object helpers of `VoskMobileUtils`. Main thread.
class ShapeMath {
public:
    /// The scale that fits `width` × `height` into the bounds; a bound of 0 or less is no limit.
    static float ScaleToFitSize(float width, float height, float boundWidth, float boundHeight);
    /// `current` when it fits `bound`; `bound` when both sides exceed; else the exceeding side clamped and
    /// the other scaled in proportion.
    static Vector2 ClampeSizeDelta(Vector2 current, Vector2 bound);
    /// Component-wise target / current.
    static Vector2 GetRatio(Vector2 current, Vector2 target);
    /// Turns every coordinate by `rotationRadians` about (0.5, 0.5), in place.
    static void RotateUV(std::vector<Vector2>& uv, float rotationRadians);
    /// Whether `bounds` holds `point`; with `is2D` both depths count as 0.
    static bool IsPointInBound(Bounds bounds, Vector3 point, bool is2D);
    /// The same with the sprite renderer's world bounds, always as 2D.
    static bool IsPointInSprite(const SpriteRenderer& render, Vector3 point);
    /// `item`'s local position as if it were a child of `parent` (it is moved there and back).
    static Vector3 GetRelativePosition(GameObject& parent, GameObject& item);
    /// The direct children; those whose name starts with `prefixName`.
    static std::vector<GameObject*> GetAllChild(const GameObject& ob);
    static std::vector<GameObject*> FindComponentStartWith(const GameObject& ob, std::string_view prefixName);
};

}  // namespace henstorm
