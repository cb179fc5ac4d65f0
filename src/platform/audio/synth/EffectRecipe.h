#pragma once

#include <string>

#include "platform/json/JsonRecord.h"

namespace henstorm {

/// One stage of an effect chain in a recipe; each type reads only its own fields.
struct EffectRecipe {
    std::string type = "echo";  ///< "echo", "drive", "crush" or "limit"
    float delay = 0.25f;        ///< echo: seconds between repeats
    float feedback = 0.35f;     ///< echo: level of each repeat relative to the one before (< 1)
    float mix = 0.35f;          ///< echo: level of the delayed signal added to the dry one
    float amount = 2.0f;        ///< drive: input gain into the soft clipper (1 = gentle)
    int bits = 8;               ///< crush: amplitude resolution in bits
    int hold = 1;               ///< crush: keeps every n-th sample (1 = full rate)
    float threshold = 0.7f;     ///< limit: fraction of the buffer's own peak that is never exceeded
    float release = 0.1f;       ///< limit: seconds for the gain to recover after a peak
};
HENSTORM_JSON_RECORD(EffectRecipe, type, delay, feedback, mix, amount, bits, hold, threshold, release)

}  // namespace henstorm
