/*
 * Provides float arithmetic on three components, with z defaulting to 0 so that flat positions
 * convert easily. Length, Distance and MoveTowards all include z, so a difference in depth counts
 * as distance; go through xy() to measure in the plane alone.
 */
#pragma once

#include <cmath>

#include "platform/base/Vector2.h"

namespace henstorm {

/// A 3D vector; the game lives in the x/y plane and uses z for draw depth.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed where a Vector3 is expected; its z becomes 0 and any
    // earlier depth is lost.
    constexpr Vector3(Vector2 v)
        : x(v.x), y(v.y), z(0) {}  // NOLINT: same implicit widening as the game expects

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        float len = Length();
        // Lengths up to 1e-6 give the zero vector, which avoids dividing by zero.
        return len > 1e-6f ? *this / len : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float len = d.Length();
        // From the origin towards (3, 4, 0) with maxDelta 2, the length is 5 and the result (1.2,
        // 1.6, 0).
        return (len <= maxDelta || len < 1e-6f) ? target : current + d / len * maxDelta;
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

}  // namespace henstorm
