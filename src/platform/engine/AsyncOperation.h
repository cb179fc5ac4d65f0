#pragma once

namespace henstorm {

/// Progress of a background scene load. While activation is held, progress stops at 0.9.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    /// Set to true to let the loaded scene replace the current one at the end of a frame.
    bool allowSceneActivation = true;
};

}  // namespace henstorm
