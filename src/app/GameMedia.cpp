#include "app/GameMedia.h"

#include <malloc.h>

#include <chrono>

#include "platform/base/AudioClip.h"

namespace henstorm {
namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

double GameMedia::PaintArt(float pixelScale, bool pixels) {
    const auto start = std::chrono::steady_clock::now();
    ArtBookOptions options;
    options.pixelScale = pixelScale;
    options.pixels = pixels;
    art_.Load(options);
    if (pixels) {
        texturePixels_.Prepare(art_);
        art_.ReleasePixels();
        // What the painting threads freed stays in their own heaps, which the main thread never reuses:
        // handed back, it no longer counts towards the run's memory.
        malloc_trim(0);
    }
    return MillisecondsSince(start);
}

double GameMedia::LoadSounds() {
    const auto start = std::chrono::steady_clock::now();
    sounds_.Load();
    return MillisecondsSince(start);
}

PcmSource GameMedia::samples() const {
    return [this](const AudioClip& clip) -> const Pcm* {
        // A clip renders on a worker when first played; its voice picks the samples up once they exist.
        return sounds_.Request(clip.name);
    };
}

PcmSource GameMedia::renderedSamples() const {
    return [this](const AudioClip& clip) { return sounds_.Find(clip.name); };
}

}  // namespace henstorm
