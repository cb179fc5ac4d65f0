#include "platform/physics/ColliderOutline.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace henstorm {
namespace {

// b2TestOverlap's verdict: two shapes touch when the distance between them, skins taken off, is below this.
constexpr float kTouching = 10.0f * b2_epsilon;

float Squared(float v) { return v * v; }

// The greatest distance by which `b`'s corners all lie outside one of `a`'s edges (negative: none).
float Separation(const ColliderOutline& a, const ColliderOutline& b) {
    float best = -std::numeric_limits<float>::max();
    for (int i = 0; i < a.corners; ++i) {
        float nearest = std::numeric_limits<float>::max();
        for (int j = 0; j < b.corners; ++j)
            nearest = std::min(nearest, b2Dot(a.normals[i], b.vertices[j] - a.vertices[i]));
        best = std::max(best, nearest);
    }
    return best;
}

float DistanceToSegment(b2Vec2 p, b2Vec2 from, b2Vec2 to) {
    const b2Vec2 edge = to - from;
    const float length2 = b2Dot(edge, edge);
    const float t = length2 > 0 ? std::clamp(b2Dot(p - from, edge) / length2, 0.0f, 1.0f) : 0.0f;
    return b2Distance(p, from + t * edge);
}

bool CircleMeetsCircle(const ColliderOutline& a, const ColliderOutline& b) {
    return b2Distance(a.center, b.center) - (a.radius + b.radius) < kTouching;
}

bool CircleMeetsPolygon(const ColliderOutline& circle, const ColliderOutline& polygon) {
    const float reach = circle.radius + polygon.radius;
    float separation = -std::numeric_limits<float>::max();
    for (int i = 0; i < polygon.corners; ++i)
        separation = std::max(separation, b2Dot(polygon.normals[i], circle.center - polygon.vertices[i]));
    if (separation > reach + kTouching) return false;
    if (separation <= 0) return true;  // the centre is inside
    float distance = std::numeric_limits<float>::max();
    for (int i = 0; i < polygon.corners; ++i)
        distance = std::min(distance, DistanceToSegment(circle.center, polygon.vertices[i],
                                                        polygon.vertices[(i + 1) % polygon.corners]));
    return distance - reach < kTouching;
}

// Half the width of a box across `axis` (a unit vector).
float HalfWidthAcross(const ColliderOutline& box, b2Vec2 axis) {
    return std::abs(b2Dot(axis, box.normals[0])) * box.halfExtents.x +
           std::abs(b2Dot(axis, box.normals[1])) * box.halfExtents.y;
}

// How far apart two boxes are along the edge normals of both (negative: how deep they overlap), from
// their centres and extents: in exact arithmetic the value the corner-by-corner `Separation`s give.
float BoxSeparation(const ColliderOutline& a, const ColliderOutline& b) {
    const b2Vec2 between = b.center - a.center;
    auto along = [&](const ColliderOutline& box, const ColliderOutline& other, int edge) {
        const float extent = edge == 0 ? box.halfExtents.x : box.halfExtents.y;
        return std::abs(b2Dot(box.normals[edge], between)) - extent - HalfWidthAcross(other, box.normals[edge]);
    };
    return std::max(std::max(along(a, b, 0), along(a, b, 1)), std::max(along(b, a, 0), along(b, a, 1)));
}

// Rounding keeps BoxSeparation within a few millionths of the corners' value per unit of coordinate
// size; this band, a hundredfold wider, leaves the verdict to the corners.
float RoundingBand(const ColliderOutline& a, const ColliderOutline& b) {
    constexpr float kPerUnit = 1e-4f;
    const float size = std::max(std::max(std::abs(a.center.x), std::abs(a.center.y)),
                                std::max(std::abs(b.center.x), std::abs(b.center.y))) +
                       a.halfExtents.x + a.halfExtents.y + b.halfExtents.x + b.halfExtents.y;
    return kPerUnit * (1 + size);
}

float Reach(const ColliderOutline& a, const ColliderOutline& b) { return a.radius + b.radius + kTouching; }

bool PolygonMeetsPolygonByCorners(const ColliderOutline& a, const ColliderOutline& b) {
    const float reach = Reach(a, b);
    const float along = Separation(a, b);
    if (along > reach) return false;  // one of a's edges keeps them apart: b's are not asked
    const float separation = std::max(along, Separation(b, a));
    if (separation > reach) return false;
    if (separation <= 0) return true;  // no edge of either separates them
    // Apart by less than the two skins: only the exact distance tells (corners may be further apart).
    b2DistanceInput input;
    input.proxyA.Set(a.vertices, a.corners, a.radius);
    input.proxyB.Set(b.vertices, b.corners, b.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < kTouching;
}

bool PolygonMeetsPolygon(const ColliderOutline& a, const ColliderOutline& b) {
    if (a.box && b.box) {
        // Two boxes clearly inside each other or clearly apart are told by their extents, at a tenth of
        // the corners' cost; only a pair near either verdict's edge is tested corner by corner.
        const float estimate = BoxSeparation(a, b), band = RoundingBand(a, b);
        if (estimate < -band) return true;
        if (estimate > Reach(a, b) + band) return false;
    }
    return PolygonMeetsPolygonByCorners(a, b);
}

template <bool (*PolygonsMeet)(const ColliderOutline&, const ColliderOutline&)>
bool Meet(const ColliderOutline& a, const ColliderOutline& b) {
    if (!b2TestOverlap(a.bounds, b.bounds)) return false;
    if (a.corners == 0) return b.corners == 0 ? CircleMeetsCircle(a, b) : CircleMeetsPolygon(a, b);
    return b.corners == 0 ? CircleMeetsPolygon(b, a) : PolygonsMeet(a, b);
}

}  // namespace

ColliderOutline ColliderOutline::Of(const b2Shape& shape) {
    ColliderOutline outline;
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        outline.center = circle.m_p;
        outline.radius = circle.m_radius;
    } else if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        outline.corners = std::min(polygon.m_count, kMaxCorners);
        outline.radius = polygon.m_radius;
        std::copy_n(polygon.m_vertices, outline.corners, outline.vertices);
        std::copy_n(polygon.m_normals, outline.corners, outline.normals);
        outline.center = polygon.m_centroid;
        const b2Vec2* n = outline.normals;
        outline.box = outline.corners == 4 && n[0] == -n[2] && n[1] == -n[3] && std::abs(b2Dot(n[0], n[1])) < 1e-6f;
        if (outline.box)
            outline.halfExtents = {b2Dot(n[0], outline.vertices[0] - outline.center),
                                   b2Dot(n[1], outline.vertices[1] - outline.center)};
    }
    return outline.Placed(b2Transform(b2Vec2_zero, b2Rot(0)));
}

ColliderOutline ColliderOutline::Placed(const b2Transform& pose) const {
    ColliderOutline placed = *this;
    placed.center = b2Mul(pose, center);
    const b2Vec2 skin(radius, radius);
    if (corners == 0) {
        placed.bounds = {placed.center - skin, placed.center + skin};
        return placed;
    }
    b2Vec2 low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    b2Vec2 high = -low;
    for (int i = 0; i < corners; ++i) {
        placed.vertices[i] = b2Mul(pose, vertices[i]);
        placed.normals[i] = b2Mul(pose.q, normals[i]);
        low = b2Min(low, placed.vertices[i]);
        high = b2Max(high, placed.vertices[i]);
    }
    placed.bounds = {low - skin, high + skin};
    return placed;
}

bool ColliderOutline::Contains(b2Vec2 point) const {
    if (corners == 0) return b2DistanceSquared(point, center) <= Squared(radius);
    for (int i = 0; i < corners; ++i)
        if (b2Dot(normals[i], point - vertices[i]) > 0) return false;
    return true;
}

bool Overlap(const ColliderOutline& a, const ColliderOutline& b) { return Meet<PolygonMeetsPolygon>(a, b); }

bool OverlapByCorners(const ColliderOutline& a, const ColliderOutline& b) {
    return Meet<PolygonMeetsPolygonByCorners>(a, b);
}

}  // namespace henstorm
