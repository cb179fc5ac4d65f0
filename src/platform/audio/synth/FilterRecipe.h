#pragma once

#include <string>

#include "platform/json/JsonRecord.h"

namespace henstorm {

/// A resonant filter in a recipe. The cutoff glides exponentially from `cutoff` to `cutoffEnd` over the
/// note's held part (or the whole clip, for a clip's own filters); `cutoffEnd` 0 keeps it still.
struct FilterRecipe {
    std::string type = "lowpass";  ///< "lowpass", "highpass" or "bandpass"
    float cutoff = 1000.0f;        ///< Hz
    float cutoffEnd = 0.0f;        ///< Hz; 0 = no sweep
    float q = 0.707f;              ///< resonance; 0.707 is flat, higher rings
    float gain = 1.0f;             ///< output level, used to balance parallel formants
};
HENSTORM_JSON_RECORD(FilterRecipe, type, cutoff, cutoffEnd, q, gain)

}  // namespace henstorm
