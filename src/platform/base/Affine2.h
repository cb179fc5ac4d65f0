#pragma once

#include <cmath>

#include "platform/base/Vector2.h"

namespace henstorm {

/// A 2D affine transform (2x2 matrix plus offset) for painting: maps shape-local points to canvas pixels.
/// Angles are degrees, clockwise on a y-down canvas.
struct Affine2 {
    float a = 1, b = 0;  // x' = a x + c y + tx
    float c = 0, d = 1;  // y' = b x + d y + ty
    float tx = 0, ty = 0;

    static constexpr Affine2 Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotate(float degrees) {
        float r = degrees * 3.14159265358979f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    /// This transform applied after `inner` (the result maps p to this(inner(p))).
    constexpr Affine2 operator*(const Affine2& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr float Determinant() const { return a * d - b * c; }
    /// The inverse; a degenerate transform inverts to identity (nothing it maps is visible anyway).
    constexpr Affine2 Inverse() const {
        float det = Determinant();
        if (det == 0) return {};
        float id = 1 / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    /// The largest factor by which the transform stretches a length (for curve flattening tolerances).
    float MaxScale() const { return std::fmax(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)); }
};

}  // namespace henstorm
