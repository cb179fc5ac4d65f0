/*
 * Turns circles, rounded rectangles, polygons, stars, ring slices and thick lines into flat
 * polygon contours held by a Path, keeping no state between calls. Curves take their segment count
 * from the tolerance and place their vertices with one shared circle formula measured clockwise
 * from up. Ring and the stroke caps are built from Ellipse, Sector from two ArcPoints runs, and
 * Outline runs Stroke over the contours of an existing path. Stroke does not trace a single
 * boundary: it lays down overlapping pieces that read as one line under a non-zero fill.
 */
#include "platform/render/paint/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace henstorm {
namespace {

constexpr float kPi = 3.14159265358979f;

float Radians(float degrees) { return degrees * kPi / 180.0f; }

/// A point at `angle` radians clockwise from up.
Vector2 OnCircle(Vector2 centre, Vector2 radii, float angle) {
    return {centre.x + radii.x * std::sin(angle), centre.y - radii.y * std::cos(angle)};
}

/// Segments needed so that chords of a `radius` circle stay within `tolerance` over `sweep` radians.
int ArcSegments(float radius, float sweep, float tolerance) {
    // A chord spanning angle a strays from its circle by radius * (1 - cos(a / 2)); solving that
    // for the tolerance gives the step. Radius 10 with tolerance 0.1 gives about 0.283 radians, so
    // a full turn takes 23 segments. A radius within the tolerance falls back to quarter-turn
    // steps.
    float step = radius > tolerance ? 2 * std::acos(1 - tolerance / radius) : kPi / 2;
    // The result is at least 1, which ArcPoints relies on when it divides by it. The sign of the
    // sweep is dropped here, so anticlockwise arcs work too.
    return std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / std::max(step, 1e-3f))), 1, 1024);
}

}  // namespace

Path ShapeGeometry::Ellipse(Vector2 centre, Vector2 radii, float tolerance) {
    // The larger radius sets the count for the whole ellipse, and tiny ones still get 8 sides.
    int n = std::max(8, ArcSegments(std::max(radii.x, radii.y), 2 * kPi, tolerance));
    // Vertices sit slightly outside the curve so the polygon keeps the ellipse's true area.
    float grow = std::sqrt(2 * kPi / (n * std::sin(2 * kPi / n)));
    Path::Contour contour;
    contour.reserve(n);
    // A polygon with n corners on a unit circle has area n / 2 * sin(2 pi / n), and scaling by the
    // square root of the shortfall brings it back to pi. For n = 8 that factor is about 1.054.
    for (int i = 0; i < n; ++i) contour.push_back(OnCircle(centre, radii * grow, 2 * kPi * i / n));
    Path path;
    path.Add(std::move(contour));
    return path;
}

Path ShapeGeometry::RoundedRect(Vector2 centre, Vector2 size, float radius, float tolerance) {
    Vector2 half = size / 2;
    float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    Path::Contour contour;
    // Corners clockwise from top-right; each quarter arc starts where the previous side ends.
    const Vector2 corners[4] = {{half.x - r, -half.y + r},
                                {half.x - r, half.y - r},
                                {-half.x + r, half.y - r},
                                {-half.x + r, -half.y + r}};
    // With sharp corners n is 0 and each corner gives one point, its arc centre being the corner
    // itself.
    int n = r > 0 ? ArcSegments(r, kPi / 2, tolerance) : 0;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= n; ++i) {
            float angle = kPi / 2 * (corner + static_cast<float>(i) / std::max(n, 1));
            contour.push_back(OnCircle(centre + corners[corner], {r, r}, angle));
            if (n == 0) break;
        }
    }
    Path path;
    path.Add(std::move(contour));
    return path;
}

Path ShapeGeometry::Polygon(const std::vector<Vector2>& points, bool smooth, float tolerance) {
    Path path;
    path.Add(smooth ? SmoothPoints(points, true, tolerance) : points);
    return path;
}

Path ShapeGeometry::Ring(Vector2 centre, float outer, float inner, float tolerance) {
    Path path = Ellipse(centre, {outer, outer}, tolerance);
    // The hole winds against the outer circle, so the two cancel inside it under a non-zero fill;
    // with equal winding the hole would be filled in.
    if (inner > 0) {
        Path hole = Ellipse(centre, {inner, inner}, tolerance);
        Path::Contour reversed(hole.contours()[0].rbegin(), hole.contours()[0].rend());
        path.Add(std::move(reversed));
    }
    return path;
}

Path ShapeGeometry::Sector(Vector2 centre, float outer, float inner, float fromDegrees, float toDegrees,
                           float tolerance) {
    Path::Contour contour = ArcPoints(centre, outer, fromDegrees, toDegrees, tolerance);
    if (inner > 0) {
        // Running the inner arc from the end angle back to the start keeps the contour a single
        // loop that does not cross itself. Each arc picks its own segment count from its own
        // radius.
        std::vector<Vector2> back = ArcPoints(centre, inner, toDegrees, fromDegrees, tolerance);
        contour.insert(contour.end(), back.begin(), back.end());
    } else {
        contour.push_back(centre);
    }
    Path path;
    path.Add(std::move(contour));
    return path;
}

Path ShapeGeometry::Star(Vector2 centre, int points, float outer, float inner) {
    Path::Contour contour;
    int tips = std::max(points, 2);
    // Even vertices are tips and odd ones notches, spaced pi / tips apart: 5 tips give 10
    // vertices, one every 36 degrees.
    for (int i = 0; i < tips * 2; ++i)
        contour.push_back(
            OnCircle(centre, i % 2 == 0 ? Vector2{outer, outer} : Vector2{inner, inner}, kPi * i / tips));
    Path path;
    path.Add(std::move(contour));
    return path;
}

Path ShapeGeometry::Stroke(const std::vector<Vector2>& input, float width, bool closed, float tolerance) {
    // Drop repeated points: they have no direction.
    std::vector<Vector2> pts;
    for (Vector2 p : input)
        if (pts.empty() || Vector2::Distance(pts.back(), p) > 1e-4f) pts.push_back(p);
    // A closed input may repeat its first point at the end. Dropping it avoids a closing segment
    // of no length.
    if (closed && pts.size() > 1 && Vector2::Distance(pts.front(), pts.back()) <= 1e-4f) pts.pop_back();

    Path path;
    float half = width / 2;
    if (pts.empty() || half <= 0) return path;
    Path::Contour cap = Ellipse({0, 0}, {half, half}, tolerance).contours()[0];
    auto addCap = [&](Vector2 at) {
        Path::Contour moved = cap;
        for (Vector2& p : moved) p += at;
        path.Add(std::move(moved));
    };
    std::size_t count = pts.size();
    // An open line has one segment fewer than points, so a single point has none and becomes just
    // a round dot.
    std::size_t segments = closed ? count : count - 1;
    auto normalOf = [&](std::size_t s) {
        Vector2 dir = (pts[(s + 1) % count] - pts[s]).Normalized();
        return Vector2{-dir.y, dir.x} * half;
    };
    for (std::size_t s = 0; s < segments; ++s) {
        Vector2 a = pts[s], b = pts[(s + 1) % count], n = normalOf(s);
        path.Add({a + n, b + n, b - n, a - n});
    }
    for (std::size_t v = 0; v < count; ++v) {
        bool isEnd = !closed && (v == 0 || v == count - 1);
        if (isEnd || segments < 2) {
            addCap(pts[v]);
            continue;
        }
        // The modulo makes vertex 0 of a closed line take the last segment as the one before it.
        Vector2 before = normalOf((v + segments - 1) % segments), after = normalOf(v % segments);
        // Both normals have length half, so dividing by its square leaves the cosine of the bend.
        // The clamp absorbs rounding that would make acos return NaN on straight runs.
        float turn = std::acos(std::clamp(Vector2::Dot(before, after) / (half * half), -1.0f, 1.0f));
        // Bends over about 20 degrees get a full round cap. At that limit the bevel falls short of
        // the round join by only about 1.5 percent of half.
        if (turn > 0.35f) {
            addCap(pts[v]);
        } else if (turn > 1e-3f) {
            // A gentle bend only needs its small outer wedge filled; a bevel is within tolerance there.
            path.Add({pts[v], pts[v] + before, pts[v] + after});
            // Which side is the outer one depends on the turn direction, so both wedges are added;
            // the inner one lands on area already covered.
            path.Add({pts[v], pts[v] - after, pts[v] - before});
        }
    }
    // Caps wind against the segment quads, and the two wedges of a bend against each other. Unless
    // they are made to agree, overlaps would cancel to holes under a non-zero fill.
    path.OrientPositive();
    return path;
}

Path ShapeGeometry::Outline(const Path& source, float width, float tolerance) {
    Path path;
    for (const Path::Contour& contour : source.contours())
        path.Append(Stroke(contour, width, true, tolerance));
    return path;
}

std::vector<Vector2> ShapeGeometry::ArcPoints(Vector2 centre, float radius, float fromDegrees,
                                              float toDegrees, float tolerance) {
    // A negative sweep walks anticlockwise, which Sector uses for its return arc.
    float from = Radians(fromDegrees), sweep = Radians(toDegrees) - from;
    int n = ArcSegments(radius, sweep, tolerance);
    std::vector<Vector2> points;
    points.reserve(n + 1);
    for (int i = 0; i <= n; ++i) points.push_back(OnCircle(centre, {radius, radius}, from + sweep * i / n));
    return points;
}

std::vector<Vector2> ShapeGeometry::SmoothPoints(const std::vector<Vector2>& points, bool closed,
                                                 float tolerance) {
    std::size_t n = points.size();
    if (n < 3) return points;
    auto at = [&](std::ptrdiff_t i) {
        // Adding n after the first modulo brings index -1 round to the last point. An open curve
        // repeats its end points instead, so the first and last spans still have four control
        // points.
        if (closed) return points[static_cast<std::size_t>((i % static_cast<std::ptrdiff_t>(n) + n) % n)];
        return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, n - 1))];
    };
    std::vector<Vector2> out;
    std::ptrdiff_t spans = closed ? n : n - 1;
    for (std::ptrdiff_t s = 0; s < spans; ++s) {
        Vector2 p0 = at(s - 1), p1 = at(s), p2 = at(s + 1), p3 = at(s + 2);
        float length = Vector2::Distance(p1, p2);
        // Steps grow with the square root of the span length over the tolerance: length 100 at
        // tolerance 0.25 gives 12.
        int steps =
            std::clamp(static_cast<int>(std::sqrt(length / std::max(tolerance, 1e-3f)) * 0.5f) + 2, 2, 48);
        // Each span leaves out its own end, since the next span starts there at t = 0. An open
        // curve has no next span, so its last point is added after the loop.
        for (int k = 0; k < steps; ++k) {
            float t = static_cast<float>(k) / steps, t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                           (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                          0.5f);
        }
    }
    if (!closed) out.push_back(points.back());
    return out;
}

}  // namespace henstorm
