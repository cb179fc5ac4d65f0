#pragma once

#include <memory>

#include "app/Autopilot.h"

namespace henstorm {

class ScriptedInput;
class World;

/// Hands an autopilot's answers to a scripted input back-end, once per frame: presses, moves the
/// held press, lifts it. Owns the autopilot, not the input (the world's input module owns that).
class AutopilotDriver {
public:
    AutopilotDriver(std::unique_ptr<Autopilot> autopilot, ScriptedInput& input)
        : autopilot_(std::move(autopilot)), input_(input) {}

    /// Asks the autopilot for the coming frame's press and scripts it.
    void BeforeFrame(World& world);

private:
    std::unique_ptr<Autopilot> autopilot_;
    ScriptedInput& input_;
    bool held_ = false;
};

}  // namespace henstorm
