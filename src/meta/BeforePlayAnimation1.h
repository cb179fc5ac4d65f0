#pragma once

#include "meta/RunningAnimation.h"

namespace henstorm {

/// The pre-level shop panel's animation, the twin of `HomeAnimation`; `Show` and `Hide` are bound in
/// the scene.
class BeforePlayAnimation1 : public RunningAnimation {
public:
    /// Scene data; this object's animator when not set.
    ComponentRef<Animator> BeforeStartAnimator;

protected:
    ComponentRef<Animator>& animator() override { return BeforeStartAnimator; }
};

}  // namespace henstorm
