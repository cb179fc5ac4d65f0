#pragma once

#include "platform/audio/synth/SoundBook.h"
#include "platform/render/paint/ArtBook.h"

namespace henstorm::test {

/// Makes the game's sprites and clips (with their sizes and lengths) as the program's art and sound
/// books do at start-up, once per process, so the game's scenes and templates, which may name only
/// those, load in a test.
inline void MakeGameSpritesAndClips() {
    [[maybe_unused]] static const bool made = [] {
        ArtBookOptions art;
        art.pixels = false;
        art.threads = 1;
        ArtBook().Load(art);
        SoundBook().Load();
        return true;
    }();
}

}  // namespace henstorm::test
