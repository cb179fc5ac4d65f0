#pragma once

#include <optional>
#include <string>

namespace henstorm {

struct Clock;
class FrameRenderer;
class OffscreenSurface;
class RenderModule;
class World;

/// Takes the `--screenshot` of a headless run: asks the render module to draw the frame that reaches
/// `--screenshot-at` seconds (or the last frame) and writes that picture as a PNG. A run that ends
/// before (a quit, zero frames) is drawn once more as it ended. The parts are not owned. Main thread.
class Screenshot {
public:
    Screenshot(std::string path, std::optional<double> at, RenderModule& module, FrameRenderer& renderer,
               OffscreenSurface& surface)
        : path_(std::move(path)), at_(at), module_(module), renderer_(renderer), surface_(surface) {}

    /// Before a frame of `frameSeconds`: has it drawn when it is the one to keep (`lastFrame`: the run
    /// ends with it).
    void BeforeFrame(const Clock& clock, float frameSeconds, bool lastFrame);
    /// After the frame: writes the picture if the frame was drawn for it; false with `error` on failure.
    bool AfterFrame(std::string& error);
    /// At the end of the run: draws and writes the final state if no frame was kept yet.
    bool Finish(const World& world, std::string& error);

private:
    bool Save(std::string& error);

    std::string path_;
    std::optional<double> at_;
    RenderModule& module_;
    FrameRenderer& renderer_;
    OffscreenSurface& surface_;
    bool pending_ = false;
    bool taken_ = false;
};

}  // namespace henstorm
