#pragma once

#include <memory>
#include <string>

#include "platform/base/Vector2.h"
#include "platform/render/sdl/RenderSurface.h"
#include "platform/window/PresentThread.h"

struct SDL_Window;
union SDL_Event;

namespace henstorm {

class SdlInput;

/// How the window opens.
struct WindowOptions {
    /// Size in screen points (doubled in pixels on a high-DPI display).
    int width = 540;
    int height = 960;
    std::string title = "Henstorm";
};

/// What the user did since the last `PumpEvents` that the program acts on.
struct WindowEvents {
    /// The window was closed (or the process asked to end, e.g. SIGTERM).
    bool quit = false;
    /// F3: show or hide the debug overlay.
    bool toggleDebugOverlay = false;
};

/// The desktop window: resizable, high-DPI aware, the 9:16 field letterboxed inside it, F11 switches
/// borderless full screen. Draws with SDL's software renderer, whose frames are rasterised and shown
/// on a `PresentThread` (or, on the main thread, with the renderer `SDL_RENDER_DRIVER` names). Mouse and
/// touch (first finger) feed the press of an `SdlInput`, Escape its back key. Tracks focus and minimising so
/// the program can pause. Owns the SDL window and renderer; main thread.
class SdlWindow : public RenderSurface {
public:
    SdlWindow() = default;
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Starts SDL video and opens the window; false with `error` (no display, no driver).
    bool Open(const WindowOptions& options, std::string& error);

    /// Handles every pending event, waiting up to `waitMilliseconds` for the first one (0: none).
    /// Presses and keys go to `input` when given. Keeps `Screen` equal to the field on resizes.
    WindowEvents PumpEvents(SdlInput* input, int waitMilliseconds = 0);
    /// True while minimised or without focus (the program pauses then unless it runs in background).
    bool minimised() const { return minimised_; }
    bool focused() const { return focused_; }
    /// Switches between a window and borderless full screen on the desktop's resolution.
    void ToggleFullscreen();

    SDL_Renderer* renderer() override { return renderer_; }
    void OutputSize(int& width, int& height) const override;
    bool ReadPixels(Image32& out) override;
    void Present() override;

private:
    void Handle(const SDL_Event& event, SdlInput* input, WindowEvents& events);
    /// A window point (mouse or normalised finger position scaled to points) to screen pixels.
    Vector2 PointToScreen(float x, float y) const;
    void UpdateScreenSize() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool minimised_ = false;
    bool focused_ = true;
    bool fullscreen_ = false;
    long long finger_ = -1;                     // the finger that holds the press, -1 for none
    std::unique_ptr<PresentThread> presenter_;  // null when the main thread presents
};

}  // namespace henstorm
