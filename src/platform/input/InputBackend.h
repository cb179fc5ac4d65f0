#pragma once

#include "platform/input/InputSample.h"

namespace henstorm {

/// A source of input (the SDL window, or a script for tests and the autopilot). Owned by `InputModule`.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    /// Fills `sample` with the state for the frame starting now; called once per frame, main thread.
    virtual void Poll(InputSample& sample) = 0;
};

}  // namespace henstorm
