#pragma once

#include <memory>

#include "platform/engine/EngineModule.h"
#include "platform/engine/ObjectRef.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputState.h"

namespace henstorm {

class GameObject;

/// Turns a back-end's per-frame levels into the frame's input (press and key edges, touch phase, pixels
/// with the origin at the bottom-left, the move direction of keys and stick, focus loss) at the start of
/// the frame, and delivers drags after `Update`: while a
/// press that began on a collider (the world's `PhysicsWorld2D::OverlapPoint` under the main camera)
/// is held, every enabled behaviour of that collider's object gets `OnMouseDrag` once per frame, from
/// the frame after the press began to the last frame it is held.
/// Add it with `World::AddModule`; `Input` is its facade. Main thread.
class InputModule : public EngineModule {
public:
    /// Takes ownership of the back-end.
    explicit InputModule(std::unique_ptr<InputBackend> backend);

    /// This frame's input (valid from the input step on).
    const InputState& state() const { return state_; }

    /// A view of the platform's own over the game (the game services' screen) takes the keys while
    /// `holder` lives: `Input` reports none to the game meanwhile, as a phone's back key reaches only the
    /// topmost screen. The holder reads `state()`.
    void CaptureKeys(const GameObject& holder) { keyHolder_ = holder; }
    bool keysCaptured() const { return static_cast<bool>(keyHolder_); }

    /// Frame step 1: polls the back-end and derives edges, phase and bottom-left pixels.
    void PollInput(World& world) override;
    /// Frame step 3: finds the object under a new press; sends drags while one is held.
    void AfterUpdate(World& world) override;

private:
    static GameObject* ObjectUnderPress(World& world, Vector2 pixels);
    static void SendDrag(GameObject& target);

    std::unique_ptr<InputBackend> backend_;
    InputSample sample_;
    InputState state_;
    ObjectRef dragTarget_;
    ObjectRef keyHolder_;
};

}  // namespace henstorm
