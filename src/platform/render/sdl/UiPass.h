#pragma once

#include "platform/base/Color.h"
#include "platform/render/sdl/SpriteTextures.h"
#include "platform/ui/UiLayout.h"

namespace henstorm {

class DrawDevice;
class Image;
class Text;
class TextTextures;
class World;

/// Draws a world's canvases over the play field: each laid-out object's `Image` (sprite or colour
/// block, tinted and styled by a `Button` on the same object, nine-sliced when the sprite has a border,
/// cut horizontally, vertically or radially when filled), then its `Text`. Keeps its buffers between
/// frames. Main thread.
class UiPass {
public:
    /// Canvas units per world unit of a UI sprite: a 192-pixels-per-unit sprite shows one recipe pixel
    /// per canvas unit (the sprite's nine-slice border is measured in these).
    static constexpr float kCanvasUnitsPerSpriteUnit = 192;

    UiPass(DrawDevice& device, SpriteTextures& sprites, TextTextures& texts)
        : device_(device), sprites_(sprites), texts_(texts) {}

    /// Lays out and draws every canvas of `world` into the play field `box`.
    void Draw(const World& world, const Letterbox& box);
    /// Images and texts drawn in the last `Draw`.
    int drawnCount() const { return drawn_; }

private:
    void DrawImage(const Image& image, const UiNode& node);
    /// A filled image showing less than all of itself (`entry` null: a colour block).
    void DrawFilled(const Image& image, const UiNode& node, const SpriteTextures::Entry* entry, Color tint);
    void DrawSliced(const SpriteTextures::Entry& entry, const UiNode& node, Color tint);
    /// The `source` pixels of the sprite (or a colour block) in the canvas rect `part`.
    void DrawPart(const SpriteTextures::Entry* entry, const PixelRect& source, const Rect& part,
                  const UiNode& node, Color tint);
    void DrawText(const Text& text, const UiNode& node);

    DrawDevice& device_;
    SpriteTextures& sprites_;
    TextTextures& texts_;
    UiLayout layout_;
    int drawn_ = 0;
};

}  // namespace henstorm
