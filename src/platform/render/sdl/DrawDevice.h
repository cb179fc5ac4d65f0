#pragma once

#include <span>

#include "platform/base/Affine2.h"
#include "platform/base/Color.h"
#include "platform/base/PixelRect.h"
#include "platform/render/sdl/PreparedCopies.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace henstorm {

/// The renderer's drawing calls on one SDL renderer (window or off-screen, software or accelerated).
/// A quad is the unit square of a picture (u right, v DOWN, (0, 0) its top-left) mapped by an affine
/// transform to output pixels; axis-aligned quads land on whole pixels so tiles and nine-slice
/// patches meet without seams. Textures hold straight alpha. Main thread; not owning the renderer.
class DrawDevice {
public:
    /// How a picture is combined with what is below: covering it where the picture is opaque
    /// (`Opaque` promises it is everywhere, which saves the blending), or adding light to it.
    enum class Blend { Normal, Opaque, Additive };

    /// Draws with `renderer`; asks it whether it is SDL's software renderer.
    explicit DrawDevice(SDL_Renderer* renderer);

    SDL_Renderer* renderer() const { return renderer_; }
    /// Fills the whole output with a colour, ignoring the clip.
    void Clear(Color color);
    /// Fills the output outside `field` with a colour (the bars), ignoring the clip.
    void ClearOutside(const PixelRect& field, Color color);
    /// Replaces the pixels of `rect` (within the clip) with a colour.
    void Fill(const PixelRect& rect, Color color);
    /// Whether `toOutput` draws an unturned quad whose pixels hold all of `rect`.
    static bool Covers(const Affine2& toOutput, const PixelRect& rect);
    /// Cuts every following draw to `clip` (output pixels); an empty block hides everything.
    void SetClip(const PixelRect& clip);
    /// Draws the `source` pixels of a texture as the quad `toOutput`, tinted by `tint`.
    void DrawTexture(SDL_Texture* texture, const PixelRect& source, const Affine2& toOutput, Color tint,
                     Blend blend = Blend::Normal);
    /// Fills the quad `toOutput` with a colour.
    void FillQuad(const Affine2& toOutput, Color color);
    /// Draws a fan of the texture's `source` pixels: `points` are in the picture's unit square with
    /// v UP (0 the bottom edge), `points[0]` the centre; `toOutput` maps the quad as for `DrawTexture`.
    /// A null texture fills the fan with the tint.
    void DrawFan(SDL_Texture* texture, const PixelRect& source, std::span<const Vector2> points,
                 const Affine2& toOutput, Color tint);
    /// A closed outline through output points.
    void DrawLoop(std::span<const Vector2> points, Color color);

    /// Call before destroying a texture this device has drawn.
    void Forget(SDL_Texture* texture) { copies_.Forget(texture); }
    /// Call once a frame has been drawn.
    void EndFrame() { copies_.EndFrame(); }

private:
    SDL_Renderer* renderer_;
    bool software_ = false;
    PreparedCopies copies_;  // the software renderer's stretched and tinted pictures
};

}  // namespace henstorm
