#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

/// The sunburst behind a paid gift: its animator runs "Running" when the pop-up pays. Main thread.
class RewardBurstAnimation : public Behaviour {
public:
    /// Its own object's animator when not set. Scene data.
    ComponentRef<Animator> BurstAnimator;

    /// The first enabled burst on an active object, or nullptr (for the current call only).
    static RewardBurstAnimation* First();

    void ShowStartAnimation();
    void HideStartAnimation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace henstorm
