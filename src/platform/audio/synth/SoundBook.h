#pragma once

#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/synth/Pcm.h"

namespace henstorm {

/// Where the recipes are and how to render them.
struct SoundBookOptions {
    std::string directory = HENSTORM_ASSET_DIR "/audio";  ///< every *.json file in it is a recipe file
    int rate = 44100;                                     ///< frames per second of every clip
    float backgroundSeconds = 6.0f;  ///< clips at least this long (music) render on worker threads
};

/// Every game sound, synthesised at start-up from the recipe files (see docs/audio.md and RecipeReader).
/// Owns the samples. Load on the main thread; Find from any thread once Load has returned.
class SoundBook {
public:
    SoundBook() = default;
    SoundBook(const SoundBook&) = delete;
    SoundBook& operator=(const SoundBook&) = delete;
    /// Waits for clips still rendering.
    ~SoundBook();

    /// Replaces what was loaded with the clips of every recipe file in the directory (files in name order).
    /// Short clips are rendered before it returns, long ones on worker threads. Sets every clip's length in
    /// `AudioClipLibrary` straight away. A bad file or clip logs one error line naming the file and the clip;
    /// a bad clip becomes a short silent buffer. Returns false if anything was bad.
    bool Load(const SoundBookOptions& options = {});

    /// The samples of clip `name`, or null if no recipe has that name. Waits while the clip is still
    /// rendering in the background. Valid until the next Load or until the book is destroyed.
    const Pcm* Find(std::string_view name) const;
    /// Whether `name` is known and rendered, so Find would not wait.
    bool IsReady(std::string_view name) const;
    /// Every clip name, sorted.
    std::vector<std::string> Names() const;

private:
    struct Entry {
        Pcm pcm;
        std::shared_future<void> rendering;  ///< valid while a worker may still write `pcm`
    };

    void WaitForAll() const;

    std::map<std::string, Entry, std::less<>> clips_;
};

}  // namespace henstorm
