/*
 * Supplies premultiplied colours for filling. The factories convert straight colours once, and
 * gradients are baked into a ramp so that shading costs one lookup per pixel. ShadeRow maps pixel
 * centres from the canvas back to the gradient's own space, turns each into a position along it
 * and picks the ramp entry.
 */
#include "platform/render/paint/Paint.h"

#include <algorithm>
#include <cmath>

namespace henstorm {
namespace {

Color Premultiply(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

}  // namespace

Paint Paint::Solid(Color straight) {
    Paint paint;
    paint.solid_ = Premultiply(straight);
    return paint;
}

Paint Paint::Linear(Vector2 from, Vector2 to, const std::vector<GradientStop>& stops) {
    Paint paint;
    paint.kind_ = Kind::Linear;
    Vector2 axis = to - from;
    // The floor avoids dividing by zero when both ends coincide; the axis is then zero and every
    // pixel gets the start of the ramp.
    float lengthSquared = std::max(axis.SqrLength(), 1e-8f);
    paint.from_ = from;
    // Dividing by the squared length makes a plain dot product give the gradient position. From
    // (0, 0) to (10, 0) the axis is (0.1, 0), so a point at x = 5 lands at 0.5.
    paint.axis_ = axis / lengthSquared;
    paint.BuildRamp(stops);
    return paint;
}

Paint Paint::Radial(Vector2 centre, float radius, const std::vector<GradientStop>& stops) {
    Paint paint;
    paint.kind_ = Kind::Radial;
    paint.from_ = centre;
    paint.axis_ = {1 / std::max(radius, 1e-6f), 0};
    paint.BuildRamp(stops);
    return paint;
}

void Paint::BuildRamp(const std::vector<GradientStop>& input) {
    std::vector<GradientStop> stops = input;
    // Stability matters for stops that share an offset: they keep their listed order, so the first
    // ends the blend before it and the last starts the one after, giving a hard edge.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const GradientStop& l, const GradientStop& r) { return l.offset < r.offset; });
    if (stops.empty()) stops.push_back({0, Color::Clear()});
    for (int i = 0; i < kRampSize; ++i) {
        float t = static_cast<float>(i) / (kRampSize - 1);
        auto upper =
            std::find_if(stops.begin(), stops.end(), [t](const GradientStop& s) { return s.offset >= t; });
        Color c;
        if (upper == stops.begin()) {
            c = Premultiply(stops.front().color);
        } else if (upper == stops.end()) {
            c = Premultiply(stops.back().color);
        } else {
            auto lower = upper - 1;
            float span = upper->offset - lower->offset;
            float u = span > 0 ? (t - lower->offset) / span : 1;
            c = Color::Lerp(Premultiply(lower->color), Premultiply(upper->color), u);
        }
        ramp_[i] = c;
    }
    solid_ = ramp_[0];
}

void Paint::ShadeRow(int y, int x0, int x1, float* out) const {
    // Pixel centres step by a constant in local space along a row.
    Vector2 local =
        canvasToLocal_.Apply({static_cast<float>(x0) + 0.5f, static_cast<float>(y) + 0.5f}) - from_;
    // Moving one pixel right changes the local position by the transform's x column alone, so one
    // addition replaces a full transform per pixel.
    const Vector2 step{canvasToLocal_.a, canvasToLocal_.b};
    for (int x = x0; x < x1; ++x, out += 4, local += step) {
        Color c = solid_;
        if (kind_ != Kind::Solid) {
            float t = kind_ == Kind::Linear ? Vector2::Dot(local, axis_) : local.Length() * axis_.x;
            // Clamping extends the end colours past the gradient and keeps the index in range: 0.5
            // picks entry 128, and 1 gives 255.5, cut to 255.
            c = ramp_[static_cast<std::size_t>(std::clamp(t, 0.0f, 1.0f) * (kRampSize - 1) + 0.5f)];
        }
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = c.a;
    }
}

}  // namespace henstorm
