#pragma once

#include <cstdint>

#include "meta/RunningAnimation.h"
#include "platform/engine/EnabledComponents.h"

namespace henstorm {

/// The settings popup's animation on the home screen (`Show` when it opens, `Hide` when it closes).
class HomeAnimation : public RunningAnimation {
public:
    /// Scene data; this object's animator when not set.
    ComponentRef<Animator> HomeAnimator;

    /// An enabled one in the current world (the home screen has one), or nullptr. For the current call.
    static HomeAnimation* FirstFound();

    void OnEnable() override;
    void OnDisable() override;

protected:
    ComponentRef<Animator>& animator() override { return HomeAnimator; }

private:
    EnabledComponents<HomeAnimation>* list_ = nullptr;
    std::uint32_t slot_ = EnabledComponents<HomeAnimation>::kUnlisted;
};

}  // namespace henstorm
