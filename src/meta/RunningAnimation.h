#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

/// A popup's animation, driven by its animator's parameter "Running": `Show` raises it, `Hide` clears
/// it. The settings popup's `HomeAnimation` and the shop's `BeforePlayAnimation1` are this with their own
/// field names. Without an animator set in the scene it drives the one on its own object; without any
/// animator it does nothing. Main thread.
class RunningAnimation : public Behaviour {
public:
    /// Sets the trigger "Running".
    void Show();
    /// Sets the boolean "Running" to false.
    void Hide();

    void Awake() override;

protected:
    /// The animator field of the derived component.
    virtual ComponentRef<Animator>& animator() = 0;
};

}  // namespace henstorm
