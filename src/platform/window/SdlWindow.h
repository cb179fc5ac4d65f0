#pragma once

#include <memory>
#include <string>

#include "platform/base/Vector2.h"
#include "platform/render/sdl/RenderSurface.h"
#include "platform/window/PresentThread.h"
#include "platform/window/SdlControllers.h"
#include "platform/window/WindowPlacement.h"

struct SDL_Window;
union SDL_Event;

namespace henstorm {

class SdlInput;

/// How the window opens.
struct WindowOptions {
    /// Size and place in screen points (doubled in pixels on a high-DPI display); no size fits a 9:16
    /// window into the display (see `WindowPlacement::Fit`).
    WindowPlacement placement;
    /// The placement is the player's last one (it shrinks to fit a smaller display), not one asked for.
    bool remembered = false;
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
/// touch (first finger) feed the press of an `SdlInput`, the game's keys and the game controllers
/// (`SdlControllers`, hot-plugged) its keys and stick, and focus changes its focus. Tracks focus and
/// minimising so the program can pause. Owns the SDL window and renderer; main thread.
class SdlWindow : public RenderSurface {
public:
    SdlWindow() = default;
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Starts SDL video (once); false with `error` when there is no display or only an invisible driver.
    bool Connect(std::string& error);
    /// Where a window opened with `options` would be, on the display it would open on. After `Connect`.
    WindowPlacement PlacementFor(const WindowOptions& options) const;
    /// Connects and opens the window; false with `error` (no display, no driver).
    bool Open(const WindowOptions& options, std::string& error);
    /// Returns once the last frame handed to `Present` is shown; call before destroying textures.
    void FinishPresenting() {
        if (presenter_) presenter_->Wait();
    }
    /// The window's place and size out of full screen (the last ones before it, while in full screen).
    const WindowPlacement& windowedPlacement() const { return windowed_; }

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
    void NoteWindowedPlacement();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool minimised_ = false;
    bool focused_ = true;
    bool fullscreen_ = false;
    WindowPlacement windowed_;
    long long finger_ = -1;                        // the finger that holds the press, -1 for none
    std::unique_ptr<PresentThread> presenter_;     // null when the main thread presents
    std::unique_ptr<SdlControllers> controllers_;  // from Open on
};

}  // namespace henstorm
