#pragma once

#include "platform/engine/Behaviour.h"

namespace henstorm {

/// A spinner: turns its object about the screen's normal axis.
class Rotate : public Behaviour {
public:
    /// Counter-clockwise turn rate, degrees per second of game time.
    static constexpr float kDegreesPerSecond = 100.0f;

    /// Turns by `kDegreesPerSecond` × frame time.
    void Update() override;
};

}  // namespace henstorm
