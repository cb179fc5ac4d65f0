#pragma once

#include <memory>

#include "app/Autopilot.h"

namespace henstorm {

class MergedInput;
class ScriptedInput;
class World;

/// Hands an autopilot's answers to a scripted input back-end, once per frame: presses, moves the
/// held press, lifts it. When that input is the second half of a `MergedInput` whose other half took
/// the press, it lifts and lets the autopilot start a fresh press once the other lets go. Owns the
/// autopilot, not the inputs (the world's input module owns them).
class AutopilotDriver {
public:
    AutopilotDriver(std::unique_ptr<Autopilot> autopilot, ScriptedInput& input)
        : autopilot_(std::move(autopilot)), input_(input) {}

    /// Gives the press up whenever `merged` (whose secondary is this driver's input) cuts it.
    void YieldTo(const MergedInput& merged) { merged_ = &merged; }

    /// Asks the autopilot for the coming frame's press and scripts it.
    void BeforeFrame(World& world);

private:
    std::unique_ptr<Autopilot> autopilot_;
    ScriptedInput& input_;
    const MergedInput* merged_ = nullptr;
    bool held_ = false;
};

}  // namespace henstorm
