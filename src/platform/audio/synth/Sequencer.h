#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/synth/ClipRecipe.h"
#include "platform/audio/synth/VoiceRenderer.h"

namespace henstorm {

/// Turns a clip's step sequence into timed notes. Expects a recipe checked by RecipeReader (every track's
/// instrument and patterns exist); anything missing is skipped.
class Sequencer {
public:
    /// Seconds per step.
    static double StepSeconds(const ClipRecipe& clip);
    /// Steps until the longest track ends; 0 without tracks.
    static std::size_t Steps(const ClipRecipe& clip);
    /// The notes `track` plays in the first `steps` steps, starting over if it is shorter.
    static std::vector<VoiceRenderer::Note> Notes(const ClipRecipe& clip, const ClipRecipe::Track& track,
                                                  std::size_t steps);
};

}  // namespace henstorm
