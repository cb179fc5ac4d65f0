/*
 * Paints paths and picture blocks onto a borrowed target while recording the area reached. The
 * rasterizer or the clipped rectangle decides which pixels to visit, and each is then sent down
 * the cheapest route that fits: a direct write for fully covered opaque colour, BlendOver for
 * other Normal painting, and BlendPixel for the remaining modes. Fills and draws both end by
 * merging their block into `touched_`, which is never reset here, so it describes the canvas's
 * whole life.
 */
#include "platform/render/paint/PaintCanvas.h"

#include <algorithm>
#include <cmath>

namespace henstorm {
namespace {

constexpr float kByte = 1.0f / 255.0f;

std::uint32_t ToByte(float v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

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
            // The sum may pass 1 and is capped when converted to a byte, so 200 over 100 ends at
            // 255.
            for (int i = 0; i < 4; ++i) o[i] = s[i] + d[i];
            break;
        case BlendMode::Erase:
            // Only the source's alpha counts here; its colour is ignored, and all four channels
            // shrink together so the pixel stays premultiplied.
            for (int i = 0; i < 4; ++i) o[i] = d[i] * (1 - s[3]);
            break;
        case BlendMode::Atop:
            // With half-transparent content below (d[3] = 0.5), opaque red writes red 0.5, which
            // matches the kept alpha of 0.5.
            for (int i = 0; i < 3; ++i) o[i] = s[i] * d[3] + d[i] * (1 - s[3]);
            o[3] = d[3];
            break;
    }
    pixel = Image32::Pack(ToByte(o[0]), ToByte(o[1]), ToByte(o[2]), ToByte(o[3]));
}

/// The common case, kept lean: premultiplied source `s` at coverage `k` painted over one pixel.
inline void BlendOver(std::uint32_t& pixel, const float* s, float k) {
    // Unlike BlendPixel, this takes the source before scaling by coverage. `keep` is the share of
    // the old pixel that stays visible; when almost none does, the source is written outright with
    // alpha forced to 255.
    const float keep = 1 - s[3] * k;
    if (keep <= 0.001f) {
        pixel = Image32::Pack(ToByte(s[0]), ToByte(s[1]), ToByte(s[2]), 255);
        return;
    }
    const float scale = 255.0f * k;
    // Works on the old channel in byte units, which saves converting it to a float fraction and
    // back. Opaque red at k = 0.5 over red 100 gives 127.5 + 50 + 0.5 = 178. Only the upper end is
    // capped, so sources must not be negative.
    auto mix = [&](int channel, float source) {
        return static_cast<std::uint32_t>(
            std::min(255.0f, source * scale + static_cast<float>(channel) * keep + 0.5f));
    };
    pixel = Image32::Pack(mix(Image32::Red(pixel), s[0]), mix(Image32::Green(pixel), s[1]),
                          mix(Image32::Blue(pixel), s[2]), mix(Image32::Alpha(pixel), s[3]));
}

}  // namespace

void PaintCanvas::Fill(const Path& path, const Paint& paint, const FillStyle& style) {
    Image32& image = *target_;
    PixelRect filled = rasterizer_.Fill(
        path, style.rule, image.width(), image.height(), [&](int y, int x0, int x1, const float* coverage) {
            std::uint32_t* row = image.Row(y);
            const float* src = nullptr;
            if (!paint.IsSolid()) {
                shade_.resize(static_cast<std::size_t>(x1 - x0) * 4);
                paint.ShadeRow(y, x0, x1, shade_.data());
                src = shade_.data();
            }
            const Color& solid = paint.Premultiplied();
            const float solidRgba[4] = {solid.r, solid.g, solid.b, solid.a};
            // All four conditions are needed before a pixel may be overwritten unread: a gradient
            // varies per pixel, less than full alpha or opacity lets the old pixel through, and
            // the other modes depend on what is there.
            const bool opaqueSolid =
                !src && solid.a >= 0.999f && style.opacity >= 0.999f && style.blend == BlendMode::Normal;
            const std::uint32_t solidPixel =
                Image32::Pack(ToByte(solid.r), ToByte(solid.g), ToByte(solid.b), 255);
            for (int x = x0; x < x1; ++x) {
                if (opaqueSolid && coverage[x - x0] >= 0.999f) {
                    row[x] = solidPixel;
                    continue;
                }
                float k = coverage[x - x0] * style.opacity;
                // Coverage this low amounts to at most half a byte step, so the pixel is left
                // alone.
                if (k <= 0.5f / 255.0f) continue;
                const float* c = src ? src + (x - x0) * 4 : solidRgba;
                if (style.blend == BlendMode::Normal) {
                    BlendOver(row[x], c, k);
                    continue;
                }
                const float scaled[4] = {c[0] * k, c[1] * k, c[2] * k, c[3] * k};
                BlendPixel(row[x], scaled, style.blend);
            }
        });
    // Runs after the rasterizer has returned, as its result is the block this fill worked in.
    touched_ = touched_.Union(filled);
}

void PaintCanvas::DrawImage(const Image32& picture, int dx, int dy, BlendMode blend, float opacity) {
    DrawImage(picture, {0, 0, picture.width(), picture.height()}, dx, dy, blend, opacity);
}

void PaintCanvas::DrawImage(const Image32& picture, PixelRect source, int dx, int dy, BlendMode blend,
                            float opacity) {
    Image32& image = *target_;
    source = source.Grown(0, picture.width(), picture.height());
    // Offset from target pixels to picture pixels.
    const int ox = source.x - dx, oy = source.y - dy;
    int x0 = std::max(0, dx), x1 = std::min(image.width(), dx + source.width);
    int y0 = std::max(0, dy), y1 = std::min(image.height(), dy + source.height);
    // Leaving here keeps a block of zero or negative size out of the union below.
    if (x0 >= x1 || y0 >= y1) return;
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = image.Row(y);
        const std::uint32_t* from = picture.Row(y + oy) + ox;
        for (int x = x0; x < x1; ++x) {
            std::uint32_t p = from[x];
            if (p == 0) continue;
            const float s[4] = {Image32::Red(p) * kByte, Image32::Green(p) * kByte, Image32::Blue(p) * kByte,
                                Image32::Alpha(p) * kByte};
            if (blend == BlendMode::Normal) {
                // Opacity takes the place of coverage, as each picture pixel already carries its
                // own alpha.
                BlendOver(row[x], s, opacity);
                continue;
            }
            const float scaled[4] = {s[0] * opacity, s[1] * opacity, s[2] * opacity, s[3] * opacity};
            BlendPixel(row[x], scaled, blend);
        }
    }
    // The clipped block is recorded whole, including pixels skipped as transparent, so `touched_`
    // is a bound and not an exact outline.
    touched_ = touched_.Union({x0, y0, x1 - x0, y1 - y0});
}

}  // namespace henstorm
