#pragma once

#include <vector>

#include "platform/base/Vector2.h"
#include "platform/render/paint/Path.h"

namespace henstorm {

/// Builds flattened paths for the painter's shapes, in the shape's own units. `tolerance` is the largest
/// distance a flattened curve may stray from the true one, in the same units. Angles are degrees,
/// clockwise from straight up (12 o'clock) on a y-down canvas.
class ShapeGeometry {
public:
    static Path Ellipse(Vector2 centre, Vector2 radii, float tolerance);
    /// `radius` is the corner radius, clamped to half the shorter side; 0 gives sharp corners.
    static Path RoundedRect(Vector2 centre, Vector2 size, float radius, float tolerance);
    /// Points as given, or a closed smooth curve through them when `smooth` is set.
    static Path Polygon(const std::vector<Vector2>& points, bool smooth, float tolerance);
    /// The band between two circles (fill it non-zero or even-odd).
    static Path Ring(Vector2 centre, float outer, float inner, float tolerance);
    /// A pie slice (inner 0) or a slice of a ring, from `fromDegrees` clockwise to `toDegrees`.
    static Path Sector(Vector2 centre, float outer, float inner, float fromDegrees, float toDegrees,
                       float tolerance);
    /// A star with `points` tips of radius `outer` and notches of radius `inner`, first tip straight up.
    static Path Star(Vector2 centre, int points, float outer, float inner);
    /// A thick line through `points` with round caps and joins; fill it non-zero. `closed` joins the ends.
    static Path Stroke(const std::vector<Vector2>& points, float width, bool closed, float tolerance);
    /// The outline of every contour of `path`, `width` thick, centred on the edge.
    static Path Outline(const Path& path, float width, float tolerance);
    /// Points on an arc of a circle from `fromDegrees` clockwise to `toDegrees`, ends included.
    static std::vector<Vector2> ArcPoints(Vector2 centre, float radius, float fromDegrees, float toDegrees,
                                          float tolerance);
    /// Points on a smooth curve through `points` (Catmull-Rom); `closed` also joins the last to the first.
    static std::vector<Vector2> SmoothPoints(const std::vector<Vector2>& points, bool closed,
                                             float tolerance);
};

}  // namespace henstorm
