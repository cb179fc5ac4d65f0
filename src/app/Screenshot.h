#pragma once

#include <optional>
#include <string>

#include "platform/render/paint/Image32.h"

namespace henstorm {

struct Clock;
class FrameRenderer;
class RenderModule;
class RenderSurface;
class World;

/// Takes the `--screenshot` of a run: has the render module capture the frame that reaches
/// `--screenshot-at` seconds (or, headless, the last frame) and writes that picture as a PNG. A run
/// that ends before (a quit, zero frames, a closed window) is drawn once more as it ended. The parts
/// are not owned. Main thread.
class Screenshot {
public:
    Screenshot(std::string path, std::optional<double> at, RenderModule& module, FrameRenderer& renderer,
               RenderSurface& surface)
        : path_(std::move(path)), at_(at), module_(module), renderer_(renderer), surface_(surface) {}

    /// Before a frame of `frameSeconds`: has it captured when it is the one to keep (`lastFrame`: the run
    /// ends with it).
    void BeforeFrame(const Clock& clock, float frameSeconds, bool lastFrame);
    /// After the frame: writes the picture if the frame was captured for it; false with `error` on failure.
    bool AfterFrame(std::string& error);
    /// At the end of the run: draws and writes the final state if no frame was kept yet.
    bool Finish(World& world, std::string& error);

private:
    bool Save(std::string& error);

    std::string path_;
    std::optional<double> at_;
    RenderModule& module_;
    FrameRenderer& renderer_;
    RenderSurface& surface_;
    Image32 picture_;
    bool pending_ = false;
    bool taken_ = false;
};

}  // namespace henstorm
