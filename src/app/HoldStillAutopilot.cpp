/*
 * Answers every frame with no press, leaving the position untouched.
 */
#include "app/HoldStillAutopilot.h"

namespace henstorm {

bool HoldStillAutopilot::NextPress(World&, Vector2&) { return false; }

}  // namespace henstorm
