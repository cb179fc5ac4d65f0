#pragma once

struct SDL_Renderer;

namespace henstorm {

class Image32;

/// Something the renderer draws a frame into: a window or an off-screen picture. Owns its SDL
/// renderer. Main thread.
class RenderSurface {
public:
    virtual ~RenderSurface() = default;
    /// The SDL renderer drawing into the surface; owned by it, valid for its life.
    virtual SDL_Renderer* renderer() = 0;
    /// The size the frame is drawn at, in pixels (a window's drawable size, high-DPI included).
    virtual void OutputSize(int& width, int& height) const = 0;
    /// Copies the frame drawn so far (before `Present`); false when the surface cannot be read.
    virtual bool ReadPixels(Image32& out) = 0;
    /// Shows the drawn frame (a window); an off-screen picture keeps it for reading.
    virtual void Present() = 0;
};

}  // namespace henstorm
