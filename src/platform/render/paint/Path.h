#pragma once

#include <vector>

#include "platform/base/Affine2.h"
#include "platform/base/Vector2.h"

namespace henstorm {

/// Closed polygons (contours) ready to be filled; curves are already flattened. The fill rule decides
/// how overlapping contours combine. Owns its points.
class Path {
public:
    using Contour = std::vector<Vector2>;
    struct Bounds {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        Vector2 Centre() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
    };

    /// Adds a contour; it is closed implicitly (last point joins the first). Fewer than 3 points is ignored.
    void Add(Contour contour);
    /// Adds every contour of `other`.
    void Append(const Path& other);
    /// Maps every point through `transform`.
    void Transform(const Affine2& transform);
    /// Reverses contours so that each has a positive (clockwise on a y-down canvas) signed area; for unions
    /// under the non-zero rule.
    void OrientPositive();

    const std::vector<Contour>& contours() const { return contours_; }
    bool empty() const { return contours_.empty(); }
    /// The bounding box of every point; zero box when empty.
    Bounds GetBounds() const;
    /// Twice the signed area of one contour (shoelace); positive means clockwise on a y-down canvas.
    static float DoubleSignedArea(const Contour& contour);

private:
    std::vector<Contour> contours_;
};

}  // namespace henstorm
