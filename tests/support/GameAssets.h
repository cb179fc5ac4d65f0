#pragma once

#include "platform/audio/synth/SoundBook.h"
#include "platform/physics/LayerMatrixFile.h"
#include "platform/render/paint/ArtBook.h"

namespace henstorm::test {

/// Makes the game's sprites and clips (with their sizes and lengths) as the program's art and sound
/// books do at start-up, once per process, and reads its layers as the standard world does, so the
/// game's scenes and templates, which may name only those, load in a test.
inline void MakeGameSpritesClipsAndLayers() {
    [[maybe_unused]] static const bool made = [] {
        ArtBookOptions art;
        art.pixels = false;
        art.threads = 1;
        ArtBook().Load(art);
        SoundBook().Load();
        return true;
    }();
    // Each time: a test of its own layers may have set others since.
    LayerMatrixFile::Load(HENSTORM_ASSET_DIR "/layers.json");
}

}  // namespace henstorm::test
