#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTarget.h"
#include "platform/audio/synth/SoundBook.h"

namespace henstorm {

// One sound recipe file, read as the sound book does and every clip of it rendered.
HENSTORM_FUZZ_TARGET(AudioRecipe) {
    const auto& folder = fuzz::FuzzFolder::Get("audio");
    fuzz::FuzzFolder::Write(folder, "recipe.json", input);
    SoundBook book;
    book.Load({.directory = folder.string(), .rate = 8000});
    for (const std::string& name : book.Names()) book.Find(name);
}

}  // namespace henstorm
