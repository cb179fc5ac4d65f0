#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "app/RunLimit.h"

namespace henstorm {

class AutopilotDriver;
class InputRecording;
class RunWatch;
class Screenshot;
class World;

/// The headless frame loop: fixed 1/60 s frames as fast as the machine allows, until the run limit or
/// a quit request; the autopilot and the screenshot (both optional, not owned) hook into each frame.
/// While a web request is in flight the loop keeps to real time, so a network wait costs the game time it
/// would on a phone and a short run sees a local answer arrive; a run that asks nothing of the network
/// never waits and replays exactly from its seed.
class HeadlessLoop {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    /// `watch` (optional, not owned) ends the run a second after a play scene's run was won or lost;
    /// `replay` (optional, not owned) gives the frame times of the run it recorded.
    HeadlessLoop(World& world, RunLimit limit, AutopilotDriver* autopilot, Screenshot* screenshot,
                 RunWatch* watch = nullptr, const InputRecording* replay = nullptr)
        : world_(world),
          limit_(limit),
          autopilot_(autopilot),
          screenshot_(screenshot),
          watch_(watch),
          replay_(replay) {}

    /// Runs to the end, calling `afterFirstFrame` once after the first frame; false with `error` when
    /// the screenshot cannot be written.
    bool Run(std::string& error, const std::function<void()>& afterFirstFrame);

private:
    /// Sleeps while the game runs ahead of the wall clock with a request in flight.
    void KeepToRealTime();

    World& world_;
    RunLimit limit_;
    AutopilotDriver* autopilot_;
    Screenshot* screenshot_;
    RunWatch* watch_;
    const InputRecording* replay_;
    bool pacing_ = false;
    std::chrono::steady_clock::time_point paceStart_;
    double paceGameStart_ = 0;
};

}  // namespace henstorm
