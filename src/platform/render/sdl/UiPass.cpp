/*
 * Draws the laid-out objects of a world's canvases in layout order, the image of each node before
 * its text. `Draw` rebuilds the layout and keeps the device's clip in step with the nodes;
 * `DrawImage` then chooses between a flat colour block, a stretched picture, a partial fill and a
 * nine-slice. Rects stay in canvas units with y up until `QuadOf` turns them into output quads,
 * while source rects are in picture pixels with y down, so the two vertical directions have to be
 * matched wherever a picture is cut.
 */
#include "platform/render/sdl/UiPass.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/sdl/DrawDevice.h"
#include "platform/render/sdl/RadialFill.h"
#include "platform/render/sdl/SpriteTextures.h"
#include "platform/render/sdl/TextTextures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace henstorm {
namespace {

// The unit quad of a canvas rect (canvas y up; quads run from the top-left corner down).
Affine2 QuadOf(const Rect& rect, const Affine2& toOutput) {
    // Flips y: for a rect at (10, 20) of size 100 × 50, unit point (0, 0) goes to (10, 70), its
    // top-left, and (1, 1) to (110, 20), before `toOutput` applies.
    return toOutput * Affine2::Translate({rect.xMin(), rect.yMax()}) *
           Affine2::Scale({rect.width, -rect.height});
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Splits a length into a start inset, a middle and an end inset; insets shrink together when too long.
void Insets(float length, float& start, float& end) {
    // The sum is taken before either inset changes, so both shrink by the same factor: insets 20
    // and 40 in a length of 30 become 10 and 20, leaving no middle.
    const float both = start + end;
    if (both > length && both > 0) {
        start *= length / both;
        end *= length / both;
    }
}

PixelRect WholeOf(const SpriteTextures::Entry& entry) {
    return {0, 0, entry.art->image.width(), entry.art->image.height()};
}

std::uint64_t KeyOf(const Text& text) {
    // Index in the upper 32 bits and generation in the lower, so handles that differ in either get
    // different keys as long as each fits 32 bits.
    return (static_cast<std::uint64_t>(text.handle().index) << 32) | text.handle().generation;
}

}  // namespace

void UiPass::Draw(const World& world, const Letterbox& box) {
    drawn_ = 0;
    layout_.Build(world, box);
    bool clipSet = false;
    PixelRect clip;
    for (const UiNode& node : layout_.nodes()) {
        const Image* image = node.object->GetComponent<Image>();
        const Text* text = node.object->GetComponent<Text>();
        const bool drawImage = image && image->enabled();
        const bool drawText = text && text->enabled() && !text->text.empty();
        // Nodes with nothing to show are passed over before the clip is compared, so they cause no
        // clip changes.
        if (!drawImage && !drawText) continue;
        // `clipSet` forces the first call even if the first node's clip happens to equal a default
        // `PixelRect`.
        if (!clipSet || node.clip.x != clip.x || node.clip.y != clip.y || node.clip.width != clip.width ||
            node.clip.height != clip.height) {
            clip = node.clip;
            clipSet = true;
            device_.SetClip(clip);
        }
        if (drawImage) DrawImage(*image, node);
        if (drawText) DrawText(*text, node);
    }
}

void UiPass::DrawImage(const Image& image, const UiNode& node) {
    const Button* button = node.object->GetComponent<Button>();
    const Color tint = button ? Multiply(image.color, button->tint()) : image.color;
    const Sprite* sprite = button ? button->SpriteFor(image.sprite) : image.sprite;
    const SpriteTextures::Entry* entry = sprite ? sprites_.Find(sprite) : nullptr;
    // A sprite without a texture draws nothing, while no sprite at all means a colour block. The
    // cases are separated here because from now on a null `entry` stands for the colour block.
    if (sprite && !entry) return;
    ++drawn_;
    // A full image falls through and is drawn whole. Its type is still `Filled`, so it is
    // stretched even when its sprite has a border.
    if (image.type == Image::Type::Filled && image.fillAmount() < 1) {
        DrawFilled(image, node, entry, tint);
        return;
    }
    if (!entry) {
        device_.FillQuad(QuadOf(node.rect, node.toOutput), tint);
        return;
    }
    const auto& border = entry->art->border;
    if (image.type == Image::Type::Simple && (border[0] || border[1] || border[2] || border[3])) {
        DrawSliced(*entry, node, tint);
        return;
    }
    device_.DrawTexture(entry->texture, WholeOf(*entry), QuadOf(node.rect, node.toOutput), tint,
                        entry->BlendFor(tint.a));
}

void UiPass::DrawPart(const SpriteTextures::Entry* entry, const PixelRect& source, const Rect& part,
                      const UiNode& node, Color tint) {
    if (entry)
        device_.DrawTexture(entry->texture, source, QuadOf(part, node.toOutput), tint,
                            entry->BlendFor(tint.a));
    else
        device_.FillQuad(QuadOf(part, node.toOutput), tint);
}

void UiPass::DrawFilled(const Image& image, const UiNode& node, const SpriteTextures::Entry* entry,
                        Color tint) {
    const float amount = image.fillAmount();
    if (amount <= 0) return;
    // A colour block has no pixels; the 1 × 1 rect only feeds the arithmetic below, and `DrawPart`
    // ignores the source when `entry` is null.
    const PixelRect whole = entry ? WholeOf(*entry) : PixelRect{0, 0, 1, 1};
    const Rect& rect = node.rect;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal: {
            const bool fromRight = image.fillOrigin == 1;
            // Picture and rect are cut by the same share, so the picture is uncovered, not
            // squeezed. At 0.25 from the right, a 200-pixel picture shows 50 pixels starting at
            // 150, in the right quarter of the rect.
            const int shown = static_cast<int>(std::lround(whole.width * amount));
            const Rect part{fromRight ? rect.xMax() - rect.width * amount : rect.x, rect.y,
                            rect.width * amount, rect.height};
            DrawPart(entry, {fromRight ? whole.width - shown : 0, 0, shown, whole.height}, part, node, tint);
            return;
        }
        case Image::FillMethod::Vertical: {
            const bool fromTop = image.fillOrigin == 1;
            // Picture rows count down while canvas y goes up, so filling from the bottom keeps
            // `rect.y` but takes the last rows: 80 rows at 0.25 show 20, starting at row 60.
            const int shown = static_cast<int>(std::lround(whole.height * amount));
            const Rect part{rect.x, fromTop ? rect.yMax() - rect.height * amount : rect.y, rect.width,
                            rect.height * amount};
            DrawPart(entry, {0, fromTop ? 0 : whole.height - shown, whole.width, shown}, part, node, tint);
            return;
        }
        case Image::FillMethod::Radial360: {
            // Source and quad both stay whole here; the fan's points alone decide how much shows.
            const RadialFill fan = RadialFill::Make(amount, image.fillOrigin, image.fillClockwise);
            device_.DrawFan(entry ? entry->texture : nullptr, whole,
                            {fan.points.data(), static_cast<std::size_t>(fan.count)},
                            QuadOf(rect, node.toOutput), tint);
            return;
        }
    }
}

void UiPass::DrawSliced(const SpriteTextures::Entry& entry, const UiNode& node, Color tint) {
    const PaintedSprite& art = *entry.art;
    const int w = art.image.width(), h = art.image.height();
    const auto& border = art.border;  // left, top, right, bottom in image pixels
    const Rect& rect = node.rect;
    // Nine-slice: corners keep their size, edges stretch one way, the middle both.
    const float toCanvas = kCanvasUnitsPerSpriteUnit / std::max(art.pixelsPerUnit, 1e-3f);
    float left = border[0] * toCanvas, top = border[1] * toCanvas;
    float right = border[2] * toCanvas, bottom = border[3] * toCanvas;
    Insets(rect.width, left, right);
    Insets(rect.height, bottom, top);
    // The rect's cuts and the picture's cuts are listed in the same order, left to right and top
    // to bottom, so one row and column index serves both. `ys` therefore falls while `vs` rises. A
    // 64-pixel width with borders of 16 gives `us` = 0, 16, 48, 64.
    const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.yMax(), rect.yMax() - top, rect.yMin() + bottom, rect.yMin()};
    const int us[4] = {0, border[0], w - border[2], w};
    const int vs[4] = {0, border[1], h - border[3], h};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const PixelRect source{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            const Rect part{xs[column], ys[row + 1], xs[column + 1] - xs[column], ys[row] - ys[row + 1]};
            // Drops cells without pixels or area, such as the left column when the left border is
            // 0, or the middle when the insets fill the rect.
            if (source.empty() || part.width <= 0 || part.height <= 0) continue;
            device_.DrawTexture(entry.texture, source, QuadOf(part, node.toOutput), tint,
                                entry.BlendFor(tint.a));
        }
}

void UiPass::DrawText(const Text& text, const UiNode& node) {
    // Relies on the alignment values running row by row through a 3 × 3 grid: 5 gives column 2 and
    // band 1, right and middle. `column` also serves as `lineAlign`, so reordering the enum would
    // break both.
    const int column = static_cast<int>(text.alignment) % 3;  // left, centre, right
    const int band = static_cast<int>(text.alignment) / 3;    // upper, middle, lower
    TextStyle style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * node.canvasScale)));
    // Never below 1, because a wrap width of 0 would turn wrapping off.
    style.wrapWidth = std::max(1, static_cast<int>(std::lround(node.rect.width * node.canvasScale)));
    style.lineAlign = column;
    const TextTextures::Rendered rendered = texts_.Get(KeyOf(text), text.text, style);
    if (!rendered.texture) return;
    // Back from output pixels to canvas units: at scale 1.5 a font size of 20 is rendered at 30
    // pixels, and a texture 90 pixels wide takes 60 units.
    const float width = static_cast<float>(rendered.width) / node.canvasScale;
    const float height = static_cast<float>(rendered.height) / node.canvasScale;
    const Rect& r = node.rect;
    const float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - width / 2 : r.xMax() - width;
    const float y = band == 0 ? r.yMax() - height : band == 1 ? r.center().y - height / 2 : r.yMin();
    Affine2 quad = QuadOf({x, y, width, height}, node.toOutput);
    const Affine2& m = node.toOutput;
    // Holds when the node is neither turned nor scaled beyond the canvas scale the text was
    // rendered at; `d` is negative because output y runs down.
    if (m.b == 0 && m.c == 0 && std::fabs(m.a - node.canvasScale) < 1e-4f &&
        std::fabs(m.d + node.canvasScale) < 1e-4f) {
        // Unscaled and unturned: one texture pixel per output pixel keeps the glyphs sharp.
        quad = Affine2::Translate({std::round(quad.tx), std::round(quad.ty)}) *
               Affine2::Scale({static_cast<float>(rendered.width), static_cast<float>(rendered.height)});
    }
    device_.DrawTexture(rendered.texture, {0, 0, rendered.width, rendered.height}, quad, text.color);
    ++drawn_;
}

}  // namespace henstorm
