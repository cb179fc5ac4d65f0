/*
 * Turns the autopilot's answer for each frame into a press, move or lift, with held_ carrying the
 * press state between frames.
 */
#include "app/AutopilotDriver.h"

#include "platform/input/MergedInput.h"
#include "platform/input/ScriptedInput.h"

namespace henstorm {

void AutopilotDriver::BeforeFrame(World& world) {
    if (merged_ && merged_->secondaryCut()) {
        if (held_) input_.Lift();
        // Once this is cleared, the next wanted press goes out through Press, not MoveTo.
        held_ = false;
        autopilot_->PressLost();
        return;
    }
    Vector2 pixels;
    const bool press = autopilot_->NextPress(world, pixels);
    if (press && held_)
        input_.MoveTo(pixels);
    else if (press)
        input_.Press(pixels);
    else if (held_)
        input_.Lift();
    held_ = press;
}

}  // namespace henstorm
