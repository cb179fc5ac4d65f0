#pragma once

#include <functional>
#include <memory>

#include "platform/engine/EngineModule.h"
#include "platform/tween/RotateOptions.h"
#include "platform/tween/TweenHandle.h"

namespace henstorm {

class Transform;
class TweenTable;

/// Runs one world's tweens and delayed calls once per frame after `LateUpdate` (add it with
/// `World::AddModule`; `Tween` is its facade). Scaled tweens advance by game time and stand still
/// while the time scale is 0; unscaled ones advance by real frame time. Main thread.
class TweenRunner : public EngineModule {
public:
    /// Runs the tweens of `world`, which owns the runner.
    explicit TweenRunner(const World& world);
    ~TweenRunner() override;  // handles outliving the runner read as inactive

    /// Calls `fn` once `seconds` from now, in the first tween step that reaches that time (0 or less:
    /// the next tween step, which is this frame's when called before it).
    TweenHandle DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);
    /// Turns `target`'s local z rotation to `degreesZ` (see `RotateOptions`) over `seconds`. Stops
    /// silently if the target's object is destroyed or released to the pool.
    TweenHandle Rotate(Transform& target, float degreesZ, float seconds, RotateOptions options = {});

    /// Frame step 5: advances every tween to the world's clock.
    void LateTick(World& world) override;

private:
    double Now(bool unscaled) const;

    const World& world_;
    std::shared_ptr<TweenTable> table_;
};

}  // namespace henstorm
