#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/synth/ClipRecipe.h"

namespace henstorm {

/// Reads a recipe file: `{"instruments": {name: voice, ...}, "clips": {name: clip, ...}}`. A clip may start
/// from another clip of the same file (`"like": "other"`, its own keys patched over the other's), and its
/// instruments are patched over the file's instruments of the same name. Unknown keys, bad values and
/// dangling names are errors, so a typo never goes unheard. Never throws.
class RecipeReader {
public:
    struct Clip {
        std::string name;
        ClipRecipe recipe;
        std::string error;  ///< empty when the recipe is good
    };

    /// Every clip of the file in name order, each with its recipe or the reason it is bad. When the file as a
    /// whole has the wrong shape, returns nothing and sets `fileError`.
    static std::vector<Clip> Read(const nlohmann::json& file, std::string& fileError);
};

}  // namespace henstorm
