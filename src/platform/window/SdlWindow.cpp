/*
 * Opens the desktop window, feeds its events to the game's input and keeps the screen size in step
 * with it. Open connects to SDL video, places the window and picks a renderer; a software renderer
 * is then shared with a present thread, so code that reads the output or pumps events waits for
 * that thread first. PumpEvents drains the queue through Handle, which offers events to the
 * controllers before looking at them itself. Pointer positions go from window points to output
 * pixels and then through the letterbox to screen pixels.
 */
#include "platform/window/SdlWindow.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/base/Letterbox.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/render/paint/Image32.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/window/SdlControllers.h"
#include "platform/window/SdlInput.h"
#include "platform/window/SdlKeyboard.h"

namespace henstorm {
namespace {

bool HasValue(const char* variable) { return variable && *variable; }

}  // namespace

// The order matters: the present thread goes before the renderer it draws with, the renderer
// before its window, and SDL video last.
SdlWindow::~SdlWindow() {
    presenter_.reset();
    if (renderer_) Sdl().DestroyRenderer(renderer_);
    if (window_) Sdl().DestroyWindow(window_);
    if (videoStarted_) Sdl().QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Connect(std::string& error) {
    if (videoStarted_) return true;
    // A driver the user names is accepted below even if it is invisible, such as "dummy"; the same
    // driver picked by SDL itself is refused as no display.
    const bool driverChosen = HasValue(std::getenv("SDL_VIDEODRIVER"));
#ifdef __linux__
    // Without a display server SDL would probe them all (noisily) and settle for an invisible window.
    if (!driverChosen && !HasValue(std::getenv("DISPLAY")) && !HasValue(std::getenv("WAYLAND_DISPLAY"))) {
        error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
#endif
    if (!StartSdl(SDL_INIT_VIDEO, error)) {
        error = "cannot start SDL video: " + error;
        return false;
    }
    // Set before the driver is checked, so that the destructor also quits video after a refusal
    // below.
    videoStarted_ = true;
    const char* driver = Sdl().GetCurrentVideoDriver();
    if (!driverChosen &&
        (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        error = std::string("no display (SDL video driver '") + (driver ? driver : "none") + "')";
        return false;
    }
    return true;
}

WindowPlacement SdlWindow::PlacementFor(const WindowOptions& options) const {
    // The display holding the remembered place, else the first one.
    int display = 0;
    // The point tested is the middle of the top edge, not a corner. A window 400 wide at x 1800
    // gives 2000, which is on a second display starting at 1920 although the left edge is on the
    // first.
    const SDL_Point corner{options.placement.x + options.placement.width / 2, options.placement.y};
    for (int i = 0; options.placement.placed && i < Sdl().GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (Sdl().GetDisplayUsableBounds(i, &bounds) == 0 && SDL_PointInRect(&corner, &bounds)) display = i;
    }
    SDL_Rect usable{0, 0, options.placement.width, options.placement.height};
    // The area without taskbars and docks is asked for first, the whole display only if that
    // fails. The fixed size applies when both calls fail.
    if (Sdl().GetDisplayUsableBounds(display, &usable) != 0 && Sdl().GetDisplayBounds(display, &usable) != 0)
        usable = {0, 0, 1080, 1920};  // no display to ask: a phone-sized screen
    return WindowPlacement::Fit(options.placement, {usable.x, usable.y, usable.w, usable.h},
                                options.remembered);
}

bool SdlWindow::Open(const WindowOptions& options, std::string& error) {
    if (!Connect(error)) return false;
    // SDL reads these hints when it creates the renderer and its textures, so they have to be set
    // before CreateRenderer.
    Sdl().SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Sdl().SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the frame pacer keeps the rate
    // SDL's software renderer unless the player names another: without a GPU an OpenGL renderer is
    // Mesa's rasteriser, which costs several times the CPU and loads a compiler that triples our memory.
    const char* chosenRenderer = Sdl().GetHint(SDL_HINT_RENDER_DRIVER);
    // The hint also reflects the SDL_RENDER_DRIVER environment variable. Unset, empty and
    // "software" take the software path; another name leads to the accelerated attempt below.
    const bool software = !HasValue(chosenRenderer) || std::strcmp(chosenRenderer, "software") == 0;
    if (software) {
        Sdl().SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the window's own shared-memory picture
        Sdl().SetHint(SDL_HINT_RENDER_BATCHING, "1");           // draws queue up for the present thread
    }
    windowed_ = PlacementFor(options);
    window_ = Sdl().CreateWindow(options.title.c_str(), windowed_.x, windowed_.y, windowed_.width,
                                 windowed_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + Sdl().GetError();
        return false;
    }
    // The window manager may choose another place or size than the one asked for, so the real
    // values are read back.
    NoteWindowedPlacement();
    if (!software) renderer_ = Sdl().CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Reached when software was chosen and also when the accelerated renderer could not be
    // created, so that failure alone does not stop the window from opening.
    if (!renderer_) renderer_ = Sdl().CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("cannot draw in the window: ") + Sdl().GetError();
        return false;
    }
    // Zeroed so that a failed query logs "?" and leaves the flags clear, which keeps presenting on
    // the calling thread.
    SDL_RendererInfo info{};
    Sdl().GetRendererInfo(renderer_, &info);
    Log::Info(std::string("window: drawing with the ") + (info.name ? info.name : "?") + " renderer");
    // Goes by the renderer SDL really made, not by `software`, so the fallback above gets a
    // present thread too.
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) presenter_ = std::make_unique<PresentThread>(renderer_);
    UpdateScreenSize();
    controllers_ = std::make_unique<SdlControllers>();
    return true;
}

// Without a renderer the answer is 1 by 1, so callers never work with a zero size. The wait keeps
// this query from touching the renderer while the present thread is using it.
void SdlWindow::OutputSize(int& width, int& height) const {
    width = height = 1;
    if (presenter_) presenter_->Wait();
    if (renderer_) Sdl().GetRendererOutputSize(renderer_, &width, &height);
}

bool SdlWindow::ReadPixels(Image32& out) {
    if (presenter_) presenter_->Wait();
    int width = 1, height = 1;
    OutputSize(width, height);
    out = Image32(width, height);
    // The pitch is four bytes per pixel without padding, 800 for a picture 200 wide. `out` has
    // already been replaced by now, so a false result does not leave the old picture in it.
    return Sdl().RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.Row(0), width * 4) == 0;
}

void SdlWindow::Present() {
    if (presenter_)
        presenter_->Present();
    else
        Sdl().RenderPresent(renderer_);
}

// Screen gets the size of the fitted box, not of the whole output, so the bars around the field do
// not count as screen.
void SdlWindow::UpdateScreenSize() const {
    int width = 1, height = 1;
    OutputSize(width, height);
    const Letterbox box = Letterbox::Fit(width, height);
    Screen::SetSize(box.width, box.height);
}

// With two pixels per point, a window 500 points wide has 1000 pixels of output, so x 100 becomes
// 200 before the letterbox mapping. The divisors are held at 1 or more, so a window reported with
// no size cannot cause a division by zero.
Vector2 SdlWindow::PointToScreen(float x, float y) const {
    int pointsWide = 1, pointsHigh = 1, pixelsWide = 1, pixelsHigh = 1;
    Sdl().GetWindowSize(window_, &pointsWide, &pointsHigh);
    OutputSize(pixelsWide, pixelsHigh);
    const Vector2 output{x * static_cast<float>(pixelsWide) / static_cast<float>(std::max(pointsWide, 1)),
                         y * static_cast<float>(pixelsHigh) / static_cast<float>(std::max(pointsHigh, 1))};
    return Letterbox::Fit(pixelsWide, pixelsHigh).OutputToScreen(output);
}

// Only place and size are written. `placed` stays true as Fit left it, so the noted placement
// counts as a real place when it is passed in again.
void SdlWindow::NoteWindowedPlacement() {
    if (fullscreen_ || !window_) return;
    Sdl().GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    Sdl().GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

void SdlWindow::ToggleFullscreen() {
    // Flipped before the switch, so that the move and size events it causes on the way into full
    // screen do not overwrite the windowed placement.
    fullscreen_ = !fullscreen_;
    Sdl().SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Done at once, so that code running before the size event is handled already sees the new
    // size.
    UpdateScreenSize();
}

WindowEvents SdlWindow::PumpEvents(SdlInput* input, int waitMilliseconds) {
    if (presenter_) presenter_->Wait();  // events may resize the window the present thread draws into
    WindowEvents events;
    SDL_Event event;
    // The wait takes the first event off the queue, so it must be handled here; the loop below
    // would not see it again. After a timeout the loop just finds what is pending.
    if (waitMilliseconds > 0 && Sdl().WaitEventTimeout(&event, waitMilliseconds))
        Handle(event, input, events);
    while (Sdl().PollEvent(&event)) Handle(event, input, events);
    return events;
}

void SdlWindow::Handle(const SDL_Event& event, SdlInput* input, WindowEvents& events) {
    // An event the controllers take stops here and never reaches the switch.
    if (controllers_ && controllers_->Handle(event, input)) return;
    int pointsWide = 1, pointsHigh = 1;
    switch (event.type) {
        case SDL_QUIT:
            events.quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // SDL sends this for changes made by the program as well as by the user, so
                // switching full screen also passes through here.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateScreenSize();
                    NoteWindowedPlacement();
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    NoteWindowedPlacement();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimised_ = true;
                    break;
                // Maximising clears the flag as well, for a window that goes from minimised
                // straight to maximised.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    if (input) input->SetFocus(focused_);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    events.quit = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            const SDL_Keycode key = event.key.keysym.sym;
            // A held key keeps sending key-down events. Repeats are dropped here and below;
            // otherwise holding F11 would flip full screen back and forth.
            if (const std::optional<KeyCode> game = SdlKeyboard::KeyOf(event.key.keysym);
                game && input && !event.key.repeat)
                input->SetKey(*game, down);
            // These two keys work without an input object, unlike the game's keys above.
            if (down && !event.key.repeat && key == SDLK_F11) ToggleFullscreen();
            if (down && !event.key.repeat && key == SDLK_F3) events.toggleDebugOverlay = true;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them are skipped.
            if (!input || event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input->PressDown(
                    PointToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            else
                input->PressUp(
                    PointToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Motion is passed on whether or not a button is held; this code does not track the
            // press itself.
            if (input && event.motion.which != SDL_TOUCH_MOUSEID)
                input->MoveTo(
                    PointToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!input) break;
            Sdl().GetWindowSize(window_, &pointsWide, &pointsHigh);
            // SDL gives finger positions as shares of the window, so they are scaled to points
            // first: 0.25 across a window 400 points wide is 100.
            const Vector2 at = PointToScreen(event.tfinger.x * static_cast<float>(pointsWide),
                                             event.tfinger.y * static_cast<float>(pointsHigh));
            const auto finger = static_cast<long long>(event.tfinger.fingerId);
            // The first finger down owns the press until it lifts. While finger 7 holds it, the
            // down, motion and up of finger 8 match neither branch, and after 7 lifts, 8 has to
            // touch down anew to take over.
            if (event.type == SDL_FINGERDOWN && finger_ < 0) {
                finger_ = finger;
                input->PressDown(at);
            } else if (finger == finger_) {
                if (event.type == SDL_FINGERUP) {
                    finger_ = -1;
                    input->PressUp(at);
                } else {
                    input->MoveTo(at);
                }
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace henstorm
