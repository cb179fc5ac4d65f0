#pragma once

#include <array>
#include <vector>

#include "platform/base/Affine2.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"

namespace henstorm {

/// One colour of a gradient at `offset` in [0, 1]; straight (not premultiplied) alpha.
struct GradientStop {
    float offset = 0;
    Color color;
};

/// What a filled shape is coloured with: one colour or a linear/radial gradient. Gradient geometry is in
/// shape-local units; `Place` ties it to the canvas. Colours blend premultiplied, so fading to a
/// transparent stop never darkens. A value type.
class Paint {
public:
    Paint() = default;
    static Paint Solid(Color straight);
    /// Colour runs from `from` (offset 0) to `to` (offset 1), constant beyond both ends.
    static Paint Linear(Vector2 from, Vector2 to, const std::vector<GradientStop>& stops);
    /// Colour runs from `centre` (offset 0) out to `radius` (offset 1).
    static Paint Radial(Vector2 centre, float radius, const std::vector<GradientStop>& stops);

    /// Records where shape-local units land on the canvas; call before shading.
    void Place(const Affine2& localToCanvas) { canvasToLocal_ = localToCanvas.Inverse(); }
    bool IsSolid() const { return kind_ == Kind::Solid; }
    /// The premultiplied colour of a solid paint.
    const Color& Premultiplied() const { return solid_; }
    /// Premultiplied r, g, b, a floats for pixel centres [x0, x1) of row y, written to `out` (4 per pixel).
    void ShadeRow(int y, int x0, int x1, float* out) const;

private:
    enum class Kind { Solid, Linear, Radial };
    static constexpr int kRampSize = 256;
    void BuildRamp(const std::vector<GradientStop>& stops);

    Kind kind_ = Kind::Solid;
    Color solid_ = Color::Clear();
    Vector2 from_, axis_;  // linear: start and direction scaled by 1/length^2; radial: centre and (1/r, 0)
    Affine2 canvasToLocal_;
    std::array<Color, kRampSize> ramp_{};
};

}  // namespace henstorm
