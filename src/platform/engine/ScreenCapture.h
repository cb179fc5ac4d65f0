#pragma once

#include <functional>
#include <string>

#include "platform/engine/EngineModule.h"

namespace henstorm {

class World;

/// The engine's screen capture: the frame being made is drawn and written as a PNG file. The render
/// back-end adds one to the world; a world without a renderer has none. Main thread.
class ScreenCapture : public EngineModule {
public:
    /// Hears whether the file was written, with the reason when not.
    using Done = std::function<void(bool written, const std::string& error)>;

    /// Has the next frame drawn (this one, when asked before it is drawn) and written to `path` at its
    /// end, replacing any file there; `done` is called then.
    virtual void CaptureToFile(std::string path, Done done) = 0;

    /// `world`'s capture, or nullptr when nothing draws it.
    static ScreenCapture* Of(World& world);
};

}  // namespace henstorm
