#pragma once

namespace henstorm {

class World;

/// A subsystem that plugs into the world's frame (physics, input, tweens, rendering, the store).
/// Hooks run in the order modules were added; each phase is named after its place in the frame.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    /// Step 1: poll input.
    virtual void PollInput(World&) {}
    /// Step 2, once per fixed step after `FixedUpdate`: physics and trigger callbacks.
    virtual void FixedStep(World&, float /*fixedDeltaTime*/) {}
    /// Step 3, after `Update`: per-press callbacks such as drags.
    virtual void AfterUpdate(World&) {}
    /// Step 5, after `LateUpdate`: tweens, delayed calls, animation, audio state.
    virtual void LateTick(World&) {}
    /// Step 6: draw the frame.
    virtual void Render(World&) {}
    /// Step 6, after destroys and scene changes: commits and clean-up.
    virtual void EndOfFrame(World&) {}
    virtual void ApplicationPause(World&, bool /*paused*/) {}
    virtual void ApplicationQuit(World&) {}
};

}  // namespace henstorm
