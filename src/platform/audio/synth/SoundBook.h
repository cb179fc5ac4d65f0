#pragma once

#include <future>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/synth/Pcm.h"
#include "platform/audio/synth/RecipeReader.h"

namespace henstorm {

/// Where the recipes are and how to render them.
struct SoundBookOptions {
    std::string directory = HENSTORM_ASSET_DIR "/audio";  ///< every *.json file in it is a recipe file
    int rate = 44100;                                     ///< frames per second of every clip
};

/// Every game sound, synthesised from the recipe files (see docs/audio.md and RecipeReader) when it is
/// first asked for, so a sound nobody plays (every sound of a headless run) is never rendered. Owns the
/// samples. Load on the main thread; Request, Find and IsReady from any thread once Load has returned.
class SoundBook {
public:
    SoundBook() = default;
    SoundBook(const SoundBook&) = delete;
    SoundBook& operator=(const SoundBook&) = delete;
    /// Waits for clips still rendering.
    ~SoundBook();

    /// Replaces what was loaded with the clips of every recipe file in the directory (files in name order),
    /// rendering none of them. Sets every clip's length in `AudioClipLibrary`. A bad file or clip logs one
    /// error line naming the file and the clip; a bad clip becomes a short silent buffer. Returns false if
    /// anything was bad.
    bool Load(const SoundBookOptions& options = {});

    /// The samples of clip `name` if they are rendered; otherwise starts rendering them on a worker thread
    /// (once) and returns null. Null too if no recipe has that name. Never waits.
    const Pcm* Request(std::string_view name) const;
    /// The samples of clip `name`, or null if no recipe has that name; renders them on the calling thread
    /// or waits for the worker rendering them. Valid until the next Load or until the book is destroyed.
    const Pcm* Find(std::string_view name) const;
    /// Whether `name` is known and rendered, so Find would not wait.
    bool IsReady(std::string_view name) const;
    /// Every clip name, sorted.
    std::vector<std::string> Names() const;

private:
    struct Entry {
        RecipeReader::Clip recipe;  ///< rendered into `pcm` when first asked for
        Pcm pcm;
        std::shared_future<void> rendering;  ///< valid once rendering has been asked for
        bool background = false;             ///< `rendering` runs on a worker thread
    };

    /// The rendering of `entry`, started (on a worker or, deferred, for the first waiter) if it was not.
    std::shared_future<void> Rendering(Entry& entry, bool background) const;
    void WaitForWorkers() const;

    int rate_ = 44100;
    mutable std::mutex mutex_;  // guards every `rendering`
    mutable std::map<std::string, Entry, std::less<>> clips_;
};

}  // namespace henstorm
