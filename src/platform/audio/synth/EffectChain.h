#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/synth/EffectRecipe.h"
#include "platform/audio/synth/FilterRecipe.h"

namespace henstorm {

/// Runs a buffer through filters (in series) and then effects, in place.
class EffectChain {
public:
    /// Whether a recipe effect type is known ("echo", "drive", "crush", "limit").
    static bool IsKnownEffect(std::string_view type);

    /// Processes interleaved `samples` with `channels` channels at `rate` frames per second. Filter glides
    /// span the whole buffer. With `circular`, the buffer is treated as a loop: each stage first runs over it
    /// once to settle, so echoes and filter memory continue across the loop point without a seam.
    static void Apply(const std::vector<FilterRecipe>& filters, const std::vector<EffectRecipe>& effects,
                      std::span<float> samples, int channels, float rate, bool circular);
};

}  // namespace henstorm
