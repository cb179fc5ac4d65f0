#include <filesystem>

#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTarget.h"
#include "platform/render/paint/ArtBook.h"

namespace henstorm {

// One art recipe file beside the game's palette, read and painted as the art book does at start-up.
HENSTORM_FUZZ_TARGET(ArtRecipe) {
    const auto& folder = fuzz::FuzzFolder::Get("art");
    if (!std::filesystem::exists(folder / "palette.json"))
        std::filesystem::copy_file(HENSTORM_ASSET_DIR "/art/palette.json", folder / "palette.json");
    fuzz::FuzzFolder::Write(folder, "recipe.json", input);
    ArtBook book;
    book.Load({.folder = folder.string(), .pixelScale = 1, .threads = 1, .pixels = true});
}

}  // namespace henstorm
