#pragma once

#include <string>

namespace henstorm {

/// A named sound. Samples come from the audio back-end; the model keeps the name and the length in
/// seconds, which is what the headless back-end uses to end a playing clip. Owned by `AudioClipLibrary`.
struct AudioClip {
    std::string name;
    float length = 1.0f;
};

}  // namespace henstorm
