/*
 * Interprets a JSON art recipe and paints it into an image. The header fields fix the canvas size
 * and scale, then the list of layers is walked recursively: each shape gets a transform from its
 * parent, is painted once or mirrored, and ends either in another list (a group or a named part)
 * or in geometry filled on the canvas. Shapes with effects or group-wide blending detour through a
 * pooled scratch layer. The trail, colour scopes, part depth and layer depth are stacks kept in
 * members, so each push needs its pop on the normal path, and Paint resets them all at the start.
 */
#include "platform/render/paint/RecipePainter.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/render/paint/ImageFilter.h"
#include "platform/render/paint/RecipeError.h"
#include "platform/render/paint/RecipeFields.h"
#include "platform/render/paint/ShapeGeometry.h"

namespace henstorm {
namespace {

constexpr int kMaxCanvas = 4096;
constexpr int kMaxPartDepth = 16;
/// How far a flattened curve may stray from the true one, in canvas pixels.
constexpr float kTolerance = 0.12f;

/// Members every shape may have, whatever its type.
constexpr std::string_view kShapeFields[] = {"type",   "id",     "fill",   "stroke",  "strokeWidth", "at",
                                             "rotate", "scale",  "mirror", "opacity", "blend",       "rule",
                                             "colors", "shadow", "glow",   "outline"};

// Also serves as the check on the type name itself: an unknown type throws here, which is why
// Geometry can treat whatever is left at its end as a star.
void AllowShapeFields(const RecipeFields& f, const std::string& type) {
    if (type == "circle") return f.AllowOnly(kShapeFields, {"c", "r"});
    if (type == "ellipse") return f.AllowOnly(kShapeFields, {"c", "r"});
    if (type == "rect") return f.AllowOnly(kShapeFields, {"c", "size", "radius"});
    if (type == "polygon") return f.AllowOnly(kShapeFields, {"points", "smooth"});
    if (type == "polyline") return f.AllowOnly(kShapeFields, {"points", "smooth", "closed", "width"});
    if (type == "ring") return f.AllowOnly(kShapeFields, {"c", "r", "inner"});
    if (type == "arc") return f.AllowOnly(kShapeFields, {"c", "r", "inner", "width", "from", "to"});
    if (type == "star") return f.AllowOnly(kShapeFields, {"c", "r", "inner", "tips"});
    if (type == "group") return f.AllowOnly(kShapeFields, {"layers"});
    if (type == "use") return f.AllowOnly(kShapeFields, {"use"});
    throw RecipeError("unknown shape type '" + type +
                      "' (circle, ellipse, rect, polygon, polyline, ring, arc, star, group, use)");
}

BlendMode ReadBlend(const RecipeFields& f) {
    std::string name = f.StringOr("blend", "normal");
    if (name == "normal") return BlendMode::Normal;
    if (name == "add") return BlendMode::Add;
    if (name == "erase") return BlendMode::Erase;
    if (name == "atop") return BlendMode::Atop;
    throw RecipeError("field 'blend' must be normal, add, erase or atop, not '" + name + "'");
}

FillRule ReadRule(const RecipeFields& f) {
    std::string name = f.StringOr("rule", "nonzero");
    if (name == "nonzero") return FillRule::NonZero;
    if (name == "evenodd") return FillRule::EvenOdd;
    throw RecipeError("field 'rule' must be nonzero or evenodd, not '" + name + "'");
}

// The rightmost factor applies first: the shape is scaled and rotated about its own origin, then
// moved to `at`. Another order would make the offset turn or stretch with the shape.
Affine2 LocalTransform(const RecipeFields& f) {
    return Affine2::Translate(f.PairOr("at", {0, 0})) * Affine2::Rotate(f.NumberOr("rotate", 0)) *
           Affine2::Scale(f.PairOrNumberOr("scale", {1, 1}));
}

bool HasEffects(const RecipeFields& f) { return f.Has("shadow") || f.Has("glow") || f.Has("outline"); }

}  // namespace

// The state is reset up front because an exception skips the matching pops and decrements of the
// previous call. With a size of [64, 32], ppu 32 and pixelScale 2, the image is 128 x 64 pixels,
// the world size is 2 x 1 and pixelsPerUnit is 64. Without `pixels` only the header fields are
// read and the sprite returns with no image painted.
PaintedSprite RecipePainter::Paint(const nlohmann::json& recipe, float defaultPixelsPerUnit, float pixelScale,
                                   bool pixels) {
    trail_.clear();
    colorScopes_.clear();
    partDepth_ = 0;
    pixelScale_ = pixelScale;
    layerDepth_ = 0;
    try {
        RecipeFields f(recipe);
        f.AllowOnly({"name", "about", "size", "ppu", "pivot", "border", "tile", "colors", "layers"});
        PaintedSprite sprite;
        sprite.name = f.String("name");
        sprite.about = f.StringOr("about", "");
        Vector2 size = f.Pair("size");
        width_ = static_cast<int>(std::lround(size.x * pixelScale));
        height_ = static_cast<int>(std::lround(size.y * pixelScale));
        if (width_ < 1 || height_ < 1 || width_ > kMaxCanvas || height_ > kMaxCanvas)
            throw RecipeError("field 'size' must give 1 to " + std::to_string(kMaxCanvas) +
                              " pixels each way");
        // A default of zero or less makes `ppu` a required field.
        float ppu = defaultPixelsPerUnit > 0 ? f.PositiveOr("ppu", defaultPixelsPerUnit) : f.Positive("ppu");
        sprite.worldSize = size / ppu;
        sprite.pixelsPerUnit = ppu * pixelScale;
        sprite.pivot = f.PairOr("pivot", {0.5f, 0.5f});
        if (const nlohmann::json* border = f.Find("border")) {
            if (!border->is_array() || border->size() != 4)
                throw RecipeError("field 'border' must be [left, top, right, bottom] pixels");
            for (std::size_t i = 0; i < 4; ++i) {
                if (!(*border)[i].is_number() || (*border)[i].get<float>() < 0)
                    throw RecipeError("field 'border' must hold numbers of at least 0");
                sprite.border[i] = static_cast<int>(std::lround((*border)[i].get<float>() * pixelScale));
            }
        }
        bool tile = f.BoolOr("tile", false);
        if (!pixels) return sprite;
        if (const nlohmann::json* colors = f.Find("colors")) colorScopes_.push_back(colors);

        // Scratch layers are kept from one recipe to the next. All of them share one size, so
        // testing the first is enough to know whether the pool still fits this canvas.
        if (!layers_.empty() && (layers_[0]->width() != width_ || layers_[0]->height() != height_))
            layers_.clear();
        sprite.image = Image32(width_, height_);
        PaintCanvas canvas(sprite.image);
        // Puts the recipe's origin at the centre of the canvas. On a 128 x 64 canvas with
        // pixelScale 2, the point (0, 0) lands at (64, 32) and (10, 0) at (84, 32).
        Affine2 base =
            Affine2::Translate({width_ / 2.0f, height_ / 2.0f}) * Affine2::Scale({pixelScale, pixelScale});
        const nlohmann::json* layers = f.Find("layers");
        if (!layers || !layers->is_array()) throw RecipeError("field 'layers' must be a list of shapes");
        if (!tile) {
            PaintLayers(*layers, base, canvas);
        } else {
            // A tile repeats: every shape is also painted one canvas over in each direction, so what
            // leaves one edge comes back in at the other.
            for (std::size_t i = 0; i < layers->size(); ++i) {
                trail_.push_back("layers[" + std::to_string(i) + "]");
                // All nine copies of one shape are painted before the next shape starts, which
                // keeps the stacking order the same across the edges.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        PaintShape((*layers)[i],
                                   Affine2::Translate({dx * 1.0f * width_, dy * 1.0f * height_}) * base,
                                   canvas);
                trail_.pop_back();
            }
        }
        return sprite;
    } catch (const RecipeError& error) {
        layers_.clear();  // a layer may have been left half painted
        // The pops were skipped when the error was thrown, so the trail still names the path down
        // to the failing shape.
        throw RecipeError(TrailText() + error.what());
    } catch (const nlohmann::json::exception& error) {
        layers_.clear();
        throw RecipeError(TrailText() + error.what());
    }
}

// Gives text such as "layers[0] (group) > layers[1] 'eye' (circle): ", or an empty string when the
// error arose before any layer was entered.
std::string RecipePainter::TrailText() const {
    std::string text;
    for (const std::string& step : trail_) text += (text.empty() ? "" : " > ") + step;
    return text.empty() ? text : text + ": ";
}

void RecipePainter::PaintLayers(const nlohmann::json& layers, const Affine2& parent, PaintCanvas& canvas) {
    if (!layers.is_array()) throw RecipeError("'layers' must be a list of shapes");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        trail_.push_back("layers[" + std::to_string(i) + "]");
        PaintShape(layers[i], parent, canvas);
        trail_.pop_back();
    }
}

// Extends the last entry of the trail, so the caller must have pushed one for this shape. A shape
// with `use` needs no type. Its own colours stay in scope for both the plain and the mirrored
// pass, and for everything nested inside it.
void RecipePainter::PaintShape(const nlohmann::json& shape, const Affine2& parent, PaintCanvas& canvas) {
    RecipeFields f(shape);
    std::string type = f.Has("use") ? "use" : f.String("type");
    if (f.Has("use") && f.Has("type") && f.String("type") != "use")
        throw RecipeError("a shape with 'use' cannot also be a " + f.String("type"));
    trail_.back() += (f.Has("id") ? " '" + f.String("id") + "'" : "") + " (" + type + ")";
    AllowShapeFields(f, type);

    const nlohmann::json* colors = f.Find("colors");
    if (colors) {
        if (!colors->is_object()) throw RecipeError("field 'colors' must map names to palette colours");
        colorScopes_.push_back(colors);
    }
    Affine2 local = LocalTransform(f);
    PaintPlaced(shape, type, parent * local, canvas);
    // The flip sits between parent and local, so it reflects across the parent's x = 0 line rather
    // than the shape's own centre: a shape at (10, 0) is painted again at (-10, 0), with its
    // rotation reversed too.
    if (f.BoolOr("mirror", false)) PaintPlaced(shape, type, parent * Affine2::Scale({-1, 1}) * local, canvas);
    if (colors) colorScopes_.pop_back();
}

// Chooses between painting straight onto the canvas and painting through a scratch layer. A group
// at opacity 0.5 needs the layer: fading each child separately would let overlapping children show
// through one another. The direct route is open to a group only at full opacity and normal blend,
// which matters because PaintContent does not pass the style on to children.
void RecipePainter::PaintPlaced(const nlohmann::json& shape, const std::string& type, const Affine2& placed,
                                PaintCanvas& canvas) {
    RecipeFields f(shape);
    float opacity = std::clamp(f.NumberOr("opacity", 1), 0.0f, 1.0f);
    BlendMode blend = ReadBlend(f);
    bool isGroup = type == "group" || type == "use";
    if (!HasEffects(f) && !(isGroup && (opacity < 1 || blend != BlendMode::Normal))) {
        PaintContent(shape, type, placed, canvas, {ReadRule(f), blend, opacity});
        return;
    }
    // Effects and group-wide opacity need the shape on its own layer first.
    if (layerDepth_ == layers_.size()) layers_.push_back(std::make_unique<Image32>(width_, height_));
    // layerDepth_ is the index of the next free layer, so a nested shape with effects takes the
    // one after this. The pool holds pointers, so this reference stays valid when nested calls
    // make the pool grow.
    Image32& layer = *layers_[layerDepth_++];
    PaintCanvas layerCanvas(layer);
    // Painted at full strength with normal blending; the shape's own blend and opacity are applied
    // once, when the finished layer is drawn onto the canvas.
    PaintContent(shape, type, placed, layerCanvas, {ReadRule(f), BlendMode::Normal, 1});
    const PixelRect used = layerCanvas.touched();
    // Effects go onto the canvas before the layer does, so they lie beneath the shape.
    PaintEffects(shape, layer, used, canvas);
    canvas.DrawImage(layer, used, used.x, used.y, blend, opacity);
    // Returns the layer to all zeros for its next user. Clearing just the touched block is enough,
    // because nothing outside it was painted.
    for (int y = used.y; y < used.y + used.height; ++y) std::fill_n(layer.Row(y) + used.x, used.width, 0u);
    --layerDepth_;
}

void RecipePainter::PaintContent(const nlohmann::json& shape, const std::string& type, const Affine2& placed,
                                 PaintCanvas& canvas, const FillStyle& style) {
    RecipeFields f(shape);
    if (type == "group") {
        const nlohmann::json* layers = f.Find("layers");
        if (!layers) throw RecipeError("missing field 'layers'");
        PaintLayers(*layers, placed, canvas);
        return;
    }
    if (type == "use") {
        std::string name = f.String("use");
        auto part = parts_->find(name);
        if (part == parts_->end()) throw RecipeError("no part named '" + name + "'");
        // A part that uses itself gets through 16 nested levels and then throws here, instead of
        // recursing until the stack runs out.
        if (partDepth_ >= kMaxPartDepth)
            throw RecipeError("parts nest deeper than " + std::to_string(kMaxPartDepth) +
                              " (does a part use itself?)");
        ++partDepth_;
        trail_.push_back("part '" + name + "'");
        PaintLayers(*part->second, placed, canvas);
        trail_.pop_back();
        --partDepth_;
        return;
    }
    if (!f.Has("fill") && !f.Has("stroke"))
        throw RecipeError("the shape paints nothing: give it a fill or a stroke");
    // Curves are flattened in the shape's own units and scaled afterwards, so the pixel tolerance
    // is divided by the scale: at a scale of 4, 0.12 becomes 0.03 units. The lower bound avoids
    // dividing by zero when a shape is scaled to nothing.
    float tolerance = kTolerance / std::max(placed.MaxScale(), 1e-4f);
    bool isUnion = false;
    Path local = Geometry(shape, type, tolerance, isUnion);
    if (const nlohmann::json* fill = f.Find("fill")) {
        // The paint is measured against the untransformed shape and then placed with the same
        // matrix as the path, so a gradient turns and stretches with its shape. The path is copied
        // because the stroke below still needs the local outline.
        henstorm::Paint paint = ReadPaint(*fill, local.GetBounds());
        paint.Place(placed);
        Path path = local;
        path.Transform(placed);
        FillStyle fillStyle = style;
        // Union geometry may have overlapping contours, and the even-odd rule would cut holes
        // where they overlap, so the recipe's own rule is overridden.
        if (isUnion) fillStyle.rule = FillRule::NonZero;
        canvas.Fill(path, paint, fillStyle);
    }
    if (const nlohmann::json* stroke = f.Find("stroke")) {
        if (isUnion)
            throw RecipeError("a " + type + " cannot take a stroke; draw a wider one beneath it instead");
        // The outline is built before the transform, so strokeWidth is in the shape's units and
        // scales with it. Painting it after the fill puts it on top.
        Path outline = ShapeGeometry::Outline(local, f.PositiveOr("strokeWidth", 2), tolerance);
        henstorm::Paint paint = ReadPaint(*stroke, outline.GetBounds());
        paint.Place(placed);
        outline.Transform(placed);
        canvas.Fill(outline, paint, {FillRule::NonZero, style.blend, style.opacity});
    }
}

void RecipePainter::PaintEffects(const nlohmann::json& shape, const Image32& layer, PixelRect used,
                                 PaintCanvas& canvas) const {
    RecipeFields f(shape);
    // Each effect works on the shape's own block plus room to grow, not on the whole canvas.
    auto place = [&](const char* key, std::initializer_list<std::string_view> fields, float grow) {
        const nlohmann::json* paintJson = f.Find(key);
        if (!paintJson) return;
        RecipeFields e(*paintJson);
        e.AllowOnly(fields);
        // Only the outline passes a positive `grow`, which then serves as its spread. The glow
        // reads an optional `spread`, and for the shadow that field is not allowed, so it gets 0.
        float spread = grow > 0 ? grow : e.NumberOr("spread", 0) * pixelScale_;
        float blur = e.NumberOr("blur", 0) * pixelScale_;
        Color color = ResolveColor(e.String("color"));
        Vector2 offset = e.PairOr("offset", {0, 0}) * pixelScale_;
        // Comes after the fields are read, so a mistake in an effect is reported even when the
        // shape touched no pixels.
        if (used.empty()) return;
        // The margin covers how far the effect can reach: a spread of 3 and a blur of 4.5 give 8 +
        // 2 = 10 pixels on each side.
        const PixelRect area = used.Grown(static_cast<int>(std::ceil(spread + blur)) + 2, width_, height_);
        ImageFilter::Mask mask = ImageFilter::MaskOf(layer, area);
        if (spread > 0) ImageFilter::Spread(mask, spread);
        ImageFilter::Blur(mask, blur);
        canvas.DrawImage(ImageFilter::Colorize(mask, color), area.x + static_cast<int>(std::lround(offset.x)),
                         area.y + static_cast<int>(std::lround(offset.y)));
    };
    // The order sets the stacking: shadow lowest, then glow, then outline, with the shape itself
    // drawn last by the caller.
    place("shadow", {"color", "blur", "offset"}, 0);
    place("glow", {"color", "blur", "spread"}, 0);
    if (const nlohmann::json* outline = f.Find("outline"))
        place("outline", {"color", "width"}, RecipeFields(*outline).Positive("width") * pixelScale_);
}

// Builds the contours in the shape's own coordinates; the caller transforms them. isUnion is only
// ever set to true here, so the caller must pass it in as false.
Path RecipePainter::Geometry(const nlohmann::json& shape, const std::string& type, float tolerance,
                             bool& isUnion) const {
    RecipeFields f(shape);
    Vector2 c = f.PairOr("c", {0, 0});
    if (type == "circle") {
        float r = f.Positive("r");
        return ShapeGeometry::Ellipse(c, {r, r}, tolerance);
    }
    if (type == "ellipse") {
        // The zero fallback makes a missing `r` fail the check below with the same message as a
        // bad one.
        Vector2 r = f.PairOrNumberOr("r", {0, 0});
        if (!(r.x > 0 && r.y > 0)) throw RecipeError("field 'r' must be positive [rx, ry] radii");
        return ShapeGeometry::Ellipse(c, r, tolerance);
    }
    if (type == "rect") {
        Vector2 size = f.Pair("size");
        if (!(size.x > 0 && size.y > 0)) throw RecipeError("field 'size' must be positive [width, height]");
        return ShapeGeometry::RoundedRect(c, size, f.NumberOr("radius", 0), tolerance);
    }
    if (type == "polygon")
        return ShapeGeometry::Polygon(f.Points("points", 3), f.BoolOr("smooth", false), tolerance);
    if (type == "polyline") {
        isUnion = true;
        std::vector<Vector2> points = f.Points("points", 2);
        bool closed = f.BoolOr("closed", false);
        if (f.BoolOr("smooth", false)) points = ShapeGeometry::SmoothPoints(points, closed, tolerance);
        return ShapeGeometry::Stroke(points, f.Positive("width"), closed, tolerance);
    }
    if (type == "ring") {
        float r = f.Positive("r"), inner = f.Positive("inner");
        if (inner >= r) throw RecipeError("field 'inner' must be smaller than 'r'");
        return ShapeGeometry::Ring(c, r, inner, tolerance);
    }
    if (type == "arc") {
        float r = f.Positive("r"), from = f.Number("from"), to = f.Number("to");
        // The presence of `width` decides the kind of arc: with it, a stroked curve that counts as
        // a union and so takes no stroke of its own; without it, a slice that reaches the centre
        // when `inner` is left at 0.
        if (f.Has("width")) {
            if (f.Has("inner"))
                throw RecipeError("an arc takes 'width' (a curved line) or 'inner' (a slice), not both");
            isUnion = true;
            return ShapeGeometry::Stroke(ShapeGeometry::ArcPoints(c, r, from, to, tolerance),
                                         f.Positive("width"), false, tolerance);
        }
        float inner = f.NumberOr("inner", 0);
        if (inner < 0 || inner >= r)
            throw RecipeError("field 'inner' must be at least 0 and smaller than 'r'");
        return ShapeGeometry::Sector(c, r, inner, from, to, tolerance);
    }
    // star: the last kind AllowShapeFields lets through
    float tips = f.Number("tips");
    // Comparing with the floor refuses fractions, so 5 passes and 5.5 throws, and the later cast
    // to int loses nothing.
    if (tips < 2 || tips > 64 || tips != std::floor(tips))
        throw RecipeError("field 'tips' must be a whole number 2 to 64");
    float r = f.Positive("r"), inner = f.Positive("inner");
    return ShapeGeometry::Star(c, static_cast<int>(tips), r, inner);
}

// Named gradients are fitted to `box`, while explicit coordinates are used as given in the shape's
// units. For a box from (0, 0) to (10, 40), "vertical" runs from (5, 0) to (5, 40), and "centre"
// is a circle around (5, 20) with radius 40 / 2 = 20. If both kinds are present, `linear` wins.
henstorm::Paint RecipePainter::ReadPaint(const nlohmann::json& paintJson, const Path::Bounds& box) const {
    if (paintJson.is_string()) return henstorm::Paint::Solid(ResolveColor(paintJson.get<std::string>()));
    if (!paintJson.is_object())
        throw RecipeError("a paint must be a colour name or a {linear|radial, stops} gradient");
    RecipeFields g(paintJson);
    g.AllowOnly({"linear", "radial", "stops"});
    std::vector<GradientStop> stops = ReadStops(g.Find("stops"));
    if (const nlohmann::json* linear = g.Find("linear")) {
        Vector2 centre = box.Centre();
        if (*linear == "vertical")
            return henstorm::Paint::Linear({centre.x, box.minY}, {centre.x, box.maxY}, stops);
        if (*linear == "horizontal")
            return henstorm::Paint::Linear({box.minX, centre.y}, {box.maxX, centre.y}, stops);
        if (!linear->is_array() || linear->size() != 2)
            throw RecipeError("field 'linear' must be \"vertical\", \"horizontal\" or [[x0, y0], [x1, y1]]");
        return henstorm::Paint::Linear(RecipeFields::ReadPair((*linear)[0], "linear"),
                                       RecipeFields::ReadPair((*linear)[1], "linear"), stops);
    }
    if (const nlohmann::json* radial = g.Find("radial")) {
        if (*radial == "centre")
            return henstorm::Paint::Radial(box.Centre(),
                                           std::max(box.maxX - box.minX, box.maxY - box.minY) / 2, stops);
        if (!radial->is_array() || radial->size() != 3 ||
            !std::all_of(radial->begin(), radial->end(),
                         [](const nlohmann::json& v) { return v.is_number(); }))
            throw RecipeError("field 'radial' must be \"centre\" or [cx, cy, r]");
        return henstorm::Paint::Radial({(*radial)[0].get<float>(), (*radial)[1].get<float>()},
                                       (*radial)[2].get<float>(), stops);
    }
    throw RecipeError("a gradient needs 'linear' or 'radial'");
}

std::vector<GradientStop> RecipePainter::ReadStops(const nlohmann::json* stops) const {
    if (!stops || !stops->is_array() || stops->size() < 2)
        throw RecipeError("field 'stops' must list at least two colours or [offset, colour] pairs");
    std::vector<GradientStop> out;
    for (std::size_t i = 0; i < stops->size(); ++i) {
        const nlohmann::json& stop = (*stops)[i];
        if (stop.is_string()) {
            // A bare colour is placed by its position in the list: three entries give 0, 0.5 and
            // 1. The minimum of two entries keeps the divisor above zero.
            out.push_back({static_cast<float>(i) / static_cast<float>(stops->size() - 1),
                           ResolveColor(stop.get<std::string>())});
        } else if (stop.is_array() && stop.size() == 2 && stop[0].is_number() && stop[1].is_string()) {
            out.push_back({stop[0].get<float>(), ResolveColor(stop[1].get<std::string>())});
        } else {
            throw RecipeError("stops[" + std::to_string(i) + "] must be a colour or [offset, colour]");
        }
    }
    return out;
}

Color RecipePainter::ResolveColor(std::string_view text, std::size_t scopes) const {
    std::string_view name;
    float alpha = 1;
    if (!Palette::SplitAlpha(text, name, alpha))
        throw RecipeError("colour '" + std::string(text) +
                          "' must be a name or name@alpha with alpha in [0, 1]");
    for (std::size_t i = scopes; i-- > 0;) {
        auto alias = colorScopes_[i]->find(name);
        if (alias == colorScopes_[i]->end()) continue;
        if (!alias->is_string())
            throw RecipeError("colour alias '" + std::string(name) + "' must name a colour");
        Color color = ResolveColor(alias->get<std::string>(), i);
        color.a *= alpha;
        return color;
    }
    std::optional<Color> color = palette_->Resolve(name);
    if (!color) throw RecipeError("unknown colour '" + std::string(name) + "' (not in the palette)");
    color->a *= alpha;
    return *color;
}

}  // namespace henstorm
