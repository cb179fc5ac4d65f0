#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Affine2.h"
#include "platform/render/paint/Paint.h"
#include "platform/render/paint/PaintCanvas.h"
#include "platform/render/paint/PaintedSprite.h"
#include "platform/render/paint/Palette.h"
#include "platform/render/paint/Path.h"

namespace henstorm {

/// Paints one sprite from its JSON recipe (format in docs/art.md). Shape coordinates are recipe pixels
/// with the origin at the canvas centre and y down. Borrows the palette and the shared parts, which must
/// outlive it. Not thread-safe; use one painter per thread.
class RecipePainter {
public:
    /// Named shape lists that recipes reuse with {"use": name}.
    using PartTable = std::map<std::string, const nlohmann::json*, std::less<>>;

    RecipePainter(const Palette& palette, const PartTable& parts) : palette_(&palette), parts_(&parts) {}

    /// Paints `recipe`. `defaultPixelsPerUnit` applies when the recipe has no "ppu" (0: it must have one);
    /// `pixelScale` paints at that multiple of the recipe's pixel size. Throws `RecipeError` whose message
    /// names the failing shape. Without `pixels` only the size, pivot and border are read (no image).
    PaintedSprite Paint(const nlohmann::json& recipe, float defaultPixelsPerUnit, float pixelScale,
                        bool pixels = true);

private:
    void PaintLayers(const nlohmann::json& layers, const Affine2& parent, PaintCanvas& canvas);
    void PaintShape(const nlohmann::json& shape, const Affine2& parent, PaintCanvas& canvas);
    void PaintPlaced(const nlohmann::json& shape, const std::string& type, const Affine2& placed,
                     PaintCanvas& canvas);
    void PaintContent(const nlohmann::json& shape, const std::string& type, const Affine2& placed,
                      PaintCanvas& canvas, const FillStyle& style);
    void PaintEffects(const nlohmann::json& shape, const Image32& layer, PixelRect used,
                      PaintCanvas& canvas) const;
    /// The shape's outline in its own units; `isUnion` is set for shapes built from overlapping pieces.
    Path Geometry(const nlohmann::json& shape, const std::string& type, float tolerance, bool& isUnion) const;
    henstorm::Paint ReadPaint(const nlohmann::json& paintJson, const Path::Bounds& box) const;
    std::vector<GradientStop> ReadStops(const nlohmann::json* stops) const;
    /// A colour through the alias scopes (innermost first, only the first `scopes` of them), then the
    /// palette.
    Color ResolveColor(std::string_view text, std::size_t scopes) const;
    Color ResolveColor(std::string_view text) const { return ResolveColor(text, colorScopes_.size()); }
    std::string TrailText() const;

    const Palette* palette_;
    const PartTable* parts_;
    float pixelScale_ = 1;
    int width_ = 0;
    int height_ = 0;
    /// Where painting is in the recipe, for error messages. Deliberately not unwound by exceptions: when
    /// an error reaches `Paint`, it still names the failing shape.
    std::vector<std::string> trail_;
    std::vector<const nlohmann::json*> colorScopes_;
    int partDepth_ = 0;
    /// Scratch layers for shapes with effects, one per nesting level, kept transparent between uses.
    std::vector<std::unique_ptr<Image32>> layers_;
    std::size_t layerDepth_ = 0;
};

}  // namespace henstorm
