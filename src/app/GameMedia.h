#pragma once

#include "platform/audio/VoiceMixer.h"
#include "platform/audio/synth/SoundBook.h"
#include "platform/render/paint/ArtBook.h"
#include "platform/render/sdl/TexturePixels.h"

namespace henstorm {

/// The program's pictures and sounds: the art book, painted at a scale that suits the output, and
/// the sound book, whose clips render in the background when first played (until then their voices
/// play silently). Both load before the first scene, whose files may name only what they make; the
/// sound recipes are read on the main thread while the art paints. Owns both books; main thread.
class GameMedia {
public:
    /// Paints every sprite at `pixelScale` times the recipes' sizes and prepares its texture pixels, which
    /// are then the only copy of the pictures (without `pixels`, for a run that draws nothing, reads only
    /// their sizes); returns the
    /// milliseconds taken. May run on a worker while the main thread does other work.
    double PaintArt(float pixelScale, bool pixels = true);
    /// Reads the sound recipes (making every clip, with its length), rendering nothing; before anything
    /// asks for samples. Returns the milliseconds the reading took.
    double LoadSounds();

    const ArtBook& art() const { return art_; }
    const TexturePixels& texturePixels() const { return texturePixels_; }
    /// Samples for the sound device: a clip's once it has rendered, else nullptr.
    PcmSource samples() const;
    /// Samples rendered on demand: a clip's, rendered here the first time it is asked for (a capture of
    /// the mix waits for every sound, so it hears what a player would).
    PcmSource renderedSamples() const;

private:
    ArtBook art_;
    TexturePixels texturePixels_;
    SoundBook sounds_;
};

}  // namespace henstorm
