#pragma once

#include <cstddef>
#include <vector>

namespace henstorm {

/// A rendered sound: interleaved float samples in [-1, 1] at `rate` frames per second. Owned by whoever
/// rendered it (the `SoundBook` for game clips); read-only once published.
struct Pcm {
    std::vector<float> samples;
    int rate = 44100;
    int channels = 1;

    /// Frames (one sample per channel each).
    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    /// Length in seconds.
    float Seconds() const {
        return rate > 0 ? static_cast<float>(Frames()) / static_cast<float>(rate) : 0.0f;
    }
};

}  // namespace henstorm
