#include "platform/render/sdl/RadialFill.h"

#include <algorithm>
#include <cmath>

namespace henstorm {
namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from the centre of the square [-1, 1]² leaves it, as a point of the unit square.
Vector2 EdgeAlong(Vector2 direction) {
    const float reach = std::max(std::fabs(direction.x), std::fabs(direction.y));
    return {0.5f + 0.5f * direction.x / reach, 0.5f + 0.5f * direction.y / reach};
}

}  // namespace

RadialFill RadialFill::Make(float amount, int origin, bool clockwise) {
    RadialFill fill;
    const float sweep = std::clamp(amount, 0.0f, 1.0f) * 360.0f;  // NaN clamps to 0 as well
    if (!(sweep > 0)) return fill;
    static constexpr Vector2 kStarts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const Vector2 start = kStarts[((origin % 4) + 4) % 4];
    const float turn = clockwise ? 1.0f : -1.0f;
    const auto along = [&](float degrees) {
        const float a = turn * degrees * kPi / 180.0f;
        const float c = std::cos(a), s = std::sin(a);
        // Clockwise rotation on a y-up screen.
        return EdgeAlong({start.x * c + start.y * s, -start.x * s + start.y * c});
    };
    fill.points[fill.count++] = {0.5f, 0.5f};
    fill.points[fill.count++] = along(0);
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        if (corner < sweep) fill.points[fill.count++] = along(corner);
    fill.points[fill.count++] = along(sweep);
    return fill;
}

}  // namespace henstorm
