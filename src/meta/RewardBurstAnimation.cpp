/*
 * Restarts and withdraws the sunburst's "Running" trigger, and keeps a list of enabled bursts for
 * First. OnEnable appends and OnDisable removes, so when the front burst is disabled the next
 * oldest takes its place.
 */
#include "meta/RewardBurstAnimation.h"

#include <vector>

#include "platform/engine/ClassStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {
namespace {
// Enabled bursts in the order they were enabled, so the first is found without a scan of the scene.
std::vector<RewardBurstAnimation*> enabledBursts;
}  // namespace

HENSTORM_CLASS_STATICS(RewardBurstAnimation, [] { enabledBursts.clear(); })

RewardBurstAnimation* RewardBurstAnimation::First() { return enabledBursts.empty() ? nullptr : enabledBursts.front(); }

void RewardBurstAnimation::Awake() {
    // A reference set in the scene wins over the object's own animator.
    if (!BurstAnimator) BurstAnimator = gameObject().GetComponent<Animator>();
}

void RewardBurstAnimation::OnEnable() { enabledBursts.push_back(this); }

void RewardBurstAnimation::OnDisable() { std::erase(enabledBursts, this); }

void RewardBurstAnimation::ShowStartAnimation() {
    if (Animator* animator = BurstAnimator.Get()) {
        // Rebinding comes before the trigger, so a repeated show starts from a fresh animator
        // rather than from where the last one ended.
        animator->Rebind();
        animator->SetTrigger("Running");
    }
}

void RewardBurstAnimation::HideStartAnimation() {
    // Takes back the trigger only; neither the object nor its animator is switched off.
    if (Animator* animator = BurstAnimator.Get()) animator->ResetTrigger("Running");
}

HENSTORM_REGISTER_COMPONENT(RewardBurstAnimation, [](ComponentDeclaration<RewardBurstAnimation>& d) {
    d.Field("BurstAnimator", &RewardBurstAnimation::BurstAnimator);
    d.Method("ShowStartAnimation", &RewardBurstAnimation::ShowStartAnimation);
    d.Method("HideStartAnimation", &RewardBurstAnimation::HideStartAnimation);
});

}  // namespace henstorm
