/*
 * Maps quads, fans and loops onto SDL renderer calls, converting float colours to bytes on the
 * way. Quads first go through Straighten: unturned ones snap to whole pixels and use rectangle
 * calls, while turned ones take the rotated-copy or triangle route. On SDL's software renderer,
 * stretched or tinted unturned pictures are swapped for prepared copies when one is available.
 * Colour, blend mode and clip are state held by SDL, so the drawing calls set the colour and blend
 * they need, while the clip carries over until it is next changed.
 */
#include "platform/render/sdl/DrawDevice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sdl/SdlLibrary.h"

namespace henstorm {
namespace {

constexpr float kRadiansToDegrees = 57.29577951308232f;
// Below this a quad counts as unrotated (radians of its u axis off the x axis).
constexpr float kStraight = 1e-4f;

// Rounds to the nearest step, so 0.5 becomes 128, and out-of-range values are clamped before the
// cast could wrap them.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_Rect ToSdl(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

// An axis-aligned quad on whole pixels, with the flips its axes ask for.
struct StraightQuad {
    SDL_Rect rect;
    int flip;
};

// Fills `out` only when it returns true. A half turn counts as straight, with both flips set, but
// a quarter turn does not, because its u axis lies along y.
bool Straighten(const Affine2& m, StraightQuad& out) {
    if (std::fabs(m.b) > kStraight * std::fabs(m.a) || std::fabs(m.c) > kStraight * std::fabs(m.d))
        return false;
    // Edges are rounded, not the position and size, so neighbours sharing an edge agree on it. A
    // quad from 10.4 to 30.7 covers 10 to 31, and the next one, starting at 30.7, begins at 31.
    // Very thin quads can round to zero width.
    const float x0 = std::round(std::min(m.tx, m.tx + m.a)), x1 = std::round(std::max(m.tx, m.tx + m.a));
    const float y0 = std::round(std::min(m.ty, m.ty + m.d)), y1 = std::round(std::max(m.ty, m.ty + m.d));
    out.rect = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                static_cast<int>(y1 - y0)};
    // The rectangle has already been put in min-to-max order, so a negative axis survives only as
    // a flip.
    out.flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    return true;
}

SDL_BlendMode ToSdl(DrawDevice::Blend blend) {
    switch (blend) {
        case DrawDevice::Blend::Opaque:
            return SDL_BLENDMODE_NONE;
        case DrawDevice::Blend::Additive:
            return SDL_BLENDMODE_ADD;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

}  // namespace

DrawDevice::DrawDevice(SDL_Renderer* renderer) : renderer_(renderer), copies_(renderer) {
    SDL_RendererInfo info{};
    // A null renderer or a failed query counts as not software, which turns the prepared copies
    // off.
    software_ =
        renderer && Sdl().GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void DrawDevice::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    // The clip stays off afterwards, so later draws reach the whole output until SetClip is
    // called.
    Sdl().RenderSetClipRect(renderer_, nullptr);
    Sdl().SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    Sdl().RenderClear(renderer_);
}

void DrawDevice::ClearOutside(const PixelRect& field, Color color) {
    int width = 0, height = 0;
    Sdl().GetRendererOutputSize(renderer_, &width, &height);
    Sdl().RenderSetClipRect(renderer_, nullptr);
    // The top and bottom bars span the full width and the side bars only the field's height, so
    // none overlap. A 1440 by 1080 field at x = 240 in a 1920 by 1080 output leaves two side bars
    // of 240, and the empty top and bottom ones are skipped.
    const SDL_Rect bars[4] = {{0, 0, width, field.y},
                              {0, field.y + field.height, width, height - field.y - field.height},
                              {0, field.y, field.x, field.height},
                              {field.x + field.width, field.y, width - field.x - field.width, field.height}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) Fill({bar.x, bar.y, bar.w, bar.h}, color);
}

void DrawDevice::Fill(const PixelRect& rect, Color color) {
    const SDL_Color c = ToSdl(color);
    const SDL_Rect r = ToSdl(rect);
    // No blending: the colour's alpha is written as it is, not mixed with what is below.
    Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    Sdl().SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    Sdl().RenderFillRect(renderer_, &r);
}

// Tests the same rounded rectangle DrawTexture would fill, so the answer matches the pixels drawn.
// A turned quad gives false even when it would hide `rect`.
bool DrawDevice::Covers(const Affine2& toOutput, const PixelRect& rect) {
    StraightQuad straight{};
    if (!Straighten(toOutput, straight)) return false;
    const SDL_Rect& q = straight.rect;
    return q.x <= rect.x && q.y <= rect.y && q.x + q.w >= rect.x + rect.width &&
           q.y + q.h >= rect.y + rect.height;
}

void DrawDevice::SetClip(const PixelRect& clip) {
    const SDL_Rect rect = ToSdl(clip);
    if (clip.empty()) {
        // SDL reads an empty clip as "no clip"; a pixel off the output hides everything instead.
        const SDL_Rect nowhere{-2, -2, 1, 1};
        Sdl().RenderSetClipRect(renderer_, &nowhere);
        return;
    }
    Sdl().RenderSetClipRect(renderer_, &rect);
}

void DrawDevice::DrawTexture(SDL_Texture* texture, const PixelRect& source, const Affine2& toOutput,
                             Color tint, Blend blend) {
    if (!texture || source.empty() || tint.a <= 0) return;
    SDL_Color c = ToSdl(tint);
    // Colour, alpha and blend mode stick to a texture between draws, so they are set each time or
    // the last tint would leak. `c` is captured by reference, so a change to it below takes effect
    // here.
    const auto prepare = [&](SDL_Texture* drawn) {
        Sdl().SetTextureColorMod(drawn, c.r, c.g, c.b);
        Sdl().SetTextureAlphaMod(drawn, c.a);
        Sdl().SetTextureBlendMode(drawn, ToSdl(blend));
    };
    SDL_Rect src = ToSdl(source);
    StraightQuad straight{};
    if (Straighten(toOutput, straight)) {
        if (straight.rect.w <= 0 || straight.rect.h <= 0) return;
        // An unscaled, untinted picture gains nothing from a prepared copy and is drawn directly.
        const bool plain = straight.rect.w == src.w && straight.rect.h == src.h && c.r == 255 && c.g == 255 &&
                           c.b == 255 && c.a == 255;
        const PreparedCopies::Look look{straight.rect.w, straight.rect.h, c.r, c.g, c.b, c.a};
        if (software_ && !plain) {
            // The copy already has the size and tint baked in, so the source becomes the whole
            // copy and the tint goes back to white; otherwise the tint would apply twice. With no
            // copy, SDL scales and tints the original.
            if (SDL_Texture* copy = copies_.Find(texture, source, look)) {
                texture = copy;
                src = {0, 0, straight.rect.w, straight.rect.h};
                c = {255, 255, 255, 255};
            }
        }
        prepare(texture);
        // Flips are not part of the look, so they are still applied here, to a copy as well.
        if (straight.flip == 0)
            Sdl().RenderCopy(renderer_, texture, &src, &straight.rect);
        else
            Sdl().RenderCopyEx(renderer_, texture, &src, &straight.rect, 0, nullptr,
                               static_cast<SDL_RendererFlip>(straight.flip));
        return;
    }
    // Turned: the u axis gives the angle and width, the v axis the height; a mirrored quad flips.
    const float width = std::hypot(toOutput.a, toOutput.b);
    const float height = std::hypot(toOutput.c, toOutput.d);
    if (width < 0.5f || height < 0.5f) return;
    // With no pivot given SDL turns the picture about the middle of dst, so dst is placed around
    // the quad's mapped centre rather than its corner.
    const Vector2 centre = toOutput.Apply({0.5f, 0.5f});
    const SDL_FRect dst{centre.x - width / 2, centre.y - height / 2, width, height};
    // Output y points down, so a positive angle is clockwise, as SDL expects. A 40 by 20 quad with
    // u axis (0, 40) and v axis (-20, 0) gives 90 degrees and no flip.
    const double angle = std::atan2(toOutput.b, toOutput.a) * kRadiansToDegrees;
    if (software_) texture = copies_.Nearest(texture);
    prepare(texture);
    // The angle already places the u axis exactly, so a mirrored quad can only differ along v,
    // hence the vertical flip.
    Sdl().RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr,
                        toOutput.Determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void DrawDevice::FillQuad(const Affine2& toOutput, Color color) {
    if (color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Sdl().SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    StraightQuad straight{};
    if (Straighten(toOutput, straight)) {
        // The flips are ignored, since a flat colour looks the same mirrored.
        Sdl().RenderFillRect(renderer_, &straight.rect);
        return;
    }
    const Vector2 corners[4] = {toOutput.Apply({0, 0}), toOutput.Apply({1, 0}), toOutput.Apply({1, 1}),
                                toOutput.Apply({0, 1})};
    std::array<SDL_Vertex, 4> vertices{};
    for (int i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, c, {0, 0}};
    // The corners run around the edge, so these two triangles share the diagonal from 0 to 2 and
    // fill the quad without overlap.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Sdl().RenderGeometry(renderer_, nullptr, vertices.data(), 4, kIndices, 6);
}

void DrawDevice::DrawFan(SDL_Texture* texture, const PixelRect& source, std::span<const Vector2> points,
                         const Affine2& toOutput, Color tint) {
    constexpr std::size_t kMaxPoints = 16;
    if (source.empty() || points.size() < 3 || points.size() > kMaxPoints || tint.a <= 0) return;
    // A size of 1 keeps the texture coordinate division valid when there is no texture.
    int textureWidth = 1, textureHeight = 1;
    if (texture) {
        Sdl().QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
        Sdl().SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    const SDL_Color c = ToSdl(tint);
    std::array<SDL_Vertex, kMaxPoints> vertices{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points arrive with v up while quads have v down, so a point at y = 0 moves to the bottom
        // edge.
        const Vector2 quad{points[i].x, 1 - points[i].y};
        const Vector2 at = toOutput.Apply(quad);
        // Texture coordinates are fractions of the whole texture, not of `source`: the middle of a
        // block 32 wide at x = 64 in a 256 wide texture is (64 + 16) / 256 = 0.3125. The tint
        // travels in the vertices.
        vertices[i] = {{at.x, at.y},
                       c,
                       {(static_cast<float>(source.x) + quad.x * static_cast<float>(source.width)) /
                            static_cast<float>(textureWidth),
                        (static_cast<float>(source.y) + quad.y * static_cast<float>(source.height)) /
                            static_cast<float>(textureHeight)}};
    }
    std::array<int, 3 * (kMaxPoints - 2)> indices{};
    std::size_t count = 0;
    // Five points give triangles 0-1-2, 0-2-3 and 0-3-4. The last point is not joined back to
    // point 1, so a full circle needs its first rim point repeated at the end.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        indices[count++] = 0;
        indices[count++] = static_cast<int>(i);
        indices[count++] = static_cast<int>(i + 1);
    }
    Sdl().RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(points.size()), indices.data(),
                         static_cast<int>(count));
}

void DrawDevice::DrawLoop(std::span<const Vector2> points, Color color) {
    constexpr std::size_t kMaxPoints = 64;
    // One slot is kept for the closing point, so at most 63 points are accepted; longer loops are
    // not drawn at all.
    if (points.size() < 2 || points.size() >= kMaxPoints) return;
    std::array<SDL_FPoint, kMaxPoints> line{};
    for (std::size_t i = 0; i < points.size(); ++i) line[i] = {points[i].x, points[i].y};
    // SDL draws an open strip, so repeating the first point closes the loop.
    line[points.size()] = line[0];
    const SDL_Color c = ToSdl(color);
    Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Sdl().SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    Sdl().RenderDrawLinesF(renderer_, line.data(), static_cast<int>(points.size() + 1));
}

}  // namespace henstorm
