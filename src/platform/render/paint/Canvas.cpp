/*
 * Paints shapes and pictures into a borrowed premultiplied picture, one pixel at a time. A fill
 * hands its path to the rasterizer, which calls back with coverage for a run of pixels in one row;
 * the callback takes the paint's single colour or a shaded run, scales it by coverage and opacity,
 * and blends it. Drawing a picture clips its rectangle to the target and feeds its pixels through
 * the same blend. Both routes end in BlendPixel, which unpacks to floats, combines and packs back.
 */
#include "platform/render/paint/Canvas.h"

#include <algorithm>
#include <cmath>

namespace henstorm {
namespace {

constexpr float kByte = 1.0f / 255.0f;

// Clamping comes before the conversion because Add can push a sum past 1, and a value above 255
// would spill into the next channel when packed.
std::uint32_t ToByte(float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// Blends premultiplied source (r, g, b, a), already scaled by coverage, into one pixel.
void BlendPixel(std::uint32_t& pixel, const float* s, BlendMode blend) {
    float d[4] = {Image32::Red(pixel) * kByte, Image32::Green(pixel) * kByte, Image32::Blue(pixel) * kByte,
                  Image32::Alpha(pixel) * kByte};
    float o[4] = {0, 0, 0, 0};
    switch (blend) {
        case BlendMode::Normal:
            for (int i = 0; i < 4; ++i) o[i] = s[i] + d[i] * (1 - s[3]);
            break;
        case BlendMode::Add:
            for (int i = 0; i < 4; ++i) o[i] = s[i] + d[i];
            break;
        case BlendMode::Erase:
            for (int i = 0; i < 4; ++i) o[i] = d[i] * (1 - s[3]);
            break;
        case BlendMode::Atop:
            // The source is weighted by the alpha already there, so an empty pixel (d[3] = 0)
            // takes no colour at all.
            for (int i = 0; i < 3; ++i) o[i] = s[i] * d[3] + d[i] * (1 - s[3]);
            o[3] = d[3];
            break;
    }
    pixel = Image32::Pack(ToByte(o[0]), ToByte(o[1]), ToByte(o[2]), ToByte(o[3]));
}

}  // namespace

void Canvas::Fill(const Path& path, const Paint& paint, const FillStyle& style) {
    Image32& image = *target_;
    rasterizer_.Fill(path, style.rule, image.width(), image.height(),
                     [&](int y, int x0, int x1, const float* coverage) {
                         std::uint32_t* row = image.Row(y);
                         const float* src = nullptr;
                         if (!paint.IsSolid()) {
                             // The buffer is a member so its capacity carries over from run to
                             // run. Its index 0 belongs to pixel x0, as in `coverage`.
                             shade_.resize(static_cast<std::size_t>(x1 - x0) * 4);
                             paint.ShadeRow(y, x0, x1, shade_.data());
                             src = shade_.data();
                         }
                         const Color& solid = paint.Premultiplied();
                         const float solidRgba[4] = {solid.r, solid.g, solid.b, solid.a};
                         for (int x = x0; x < x1; ++x) {
                             float k = coverage[x - x0] * style.opacity;
                             if (k <= 0.5f / 255.0f) continue;
                             const float* c = src ? src + (x - x0) * 4 : solidRgba;
                             const float scaled[4] = {c[0] * k, c[1] * k, c[2] * k, c[3] * k};
                             BlendPixel(row[x], scaled, style.blend);
                         }
                     });
}

void Canvas::DrawImage(const Image32& picture, int dx, int dy, BlendMode blend, float opacity) {
    Image32& image = *target_;
    // Clipping in target space keeps both pictures in bounds: a 10 wide picture at dx = -3 gives
    // x0 = 0 and x1 = 7 on a larger target, and reading starts at its column 3.
    int x0 = std::max(0, dx), x1 = std::min(image.width(), dx + picture.width());
    int y0 = std::max(0, dy), y1 = std::min(image.height(), dy + picture.height());
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = image.Row(y);
        const std::uint32_t* from = picture.Row(y - dy);
        for (int x = x0; x < x1; ++x) {
            std::uint32_t p = from[x - dx];
            if (p == 0) continue;
            const float k = opacity * kByte;
            const float s[4] = {Image32::Red(p) * k, Image32::Green(p) * k, Image32::Blue(p) * k,
                                Image32::Alpha(p) * k};
            BlendPixel(row[x], s, blend);
        }
    }
}

}  // namespace henstorm
