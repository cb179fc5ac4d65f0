#pragma once

#include <cstddef>
#include <string_view>

#include "platform/audio/synth/ClipRecipe.h"
#include "platform/audio/synth/Pcm.h"

namespace henstorm {

/// Renders a whole clip recipe to PCM. Pure: the same recipe, name and rate always give the same samples.
/// Safe to call from any thread on recipes nobody is changing.
class ClipRenderer {
public:
    /// The number of frames `Render` will produce at `rate` frames per second.
    static std::size_t Frames(const ClipRecipe& clip, int rate);

    /// Renders `clip`; `name` seeds the noise together with the recipe's seed. Expects a recipe checked by
    /// RecipeReader. Looping clips come out seamless; others fade out over their last few milliseconds.
    static Pcm Render(const ClipRecipe& clip, std::string_view name, int rate);
};

}  // namespace henstorm
