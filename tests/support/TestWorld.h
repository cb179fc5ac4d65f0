#pragma once

#include <cstdint>

#include "platform/engine/World.h"

namespace henstorm::test {

/// A world for one test: current while it lives, seeded, stepped with a fixed frame time.
class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1, float frameSeconds = 1.0f / 60.0f) : frame_(frameSeconds) {
        world_.MakeCurrent();
        world_.random().Seed(seed);
    }

    World& world() { return world_; }
    World* operator->() { return &world_; }
    float frameSeconds() const { return frame_; }

    /// Runs `frames` frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world_.Step(frame_);
    }
    /// Runs whole frames until at least `seconds` of real time have passed.
    void StepSeconds(double seconds) {
        int frames = static_cast<int>(seconds / frame_ + 0.5);
        Step(frames > 0 ? frames : 1);
    }

private:
    World world_;
    float frame_;
};

}  // namespace henstorm::test
