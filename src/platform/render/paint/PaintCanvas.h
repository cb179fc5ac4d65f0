#pragma once

#include <vector>

#include "platform/render/paint/Image32.h"
#include "platform/render/paint/Paint.h"
#include "platform/render/paint/Path.h"
#include "platform/render/paint/Rasterizer.h"

namespace henstorm {

/// How new paint meets what is already on the canvas (all premultiplied).
enum class BlendMode {
    Normal,  ///< paint over
    Add,     ///< light adds up (glows)
    Erase,   ///< paint alpha cuts away what is there
    Atop,    ///< paint only where the canvas already has something, keeping its alpha (shading)
};

/// Options for one fill.
struct FillStyle {
    FillRule rule = FillRule::NonZero;
    BlendMode blend = BlendMode::Normal;
    float opacity = 1;
};

/// Draws anti-aliased paths and other pictures onto one picture it does not own (which must outlive it).
class PaintCanvas {
public:
    explicit PaintCanvas(Image32& target) : target_(&target) {}

    Image32& target() { return *target_; }
    /// Fills a path given in canvas pixels.
    void Fill(const Path& path, const Paint& paint, const FillStyle& style = {});
    /// Draws `picture` with its top-left corner at pixel (dx, dy).
    void DrawImage(const Image32& picture, int dx, int dy, BlendMode blend = BlendMode::Normal,
                   float opacity = 1);
    /// Draws the `source` block of `picture` with that block's top-left corner at pixel (dx, dy).
    void DrawImage(const Image32& picture, PixelRect source, int dx, int dy, BlendMode blend, float opacity);
    /// The block every fill and draw so far stayed inside (the rest of the target is untouched).
    const PixelRect& touched() const { return touched_; }

private:
    Image32* target_;
    Rasterizer rasterizer_;
    PixelRect touched_;
    std::vector<float> shade_;
};

}  // namespace henstorm
