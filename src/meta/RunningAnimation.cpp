/*
 * Plays and stops a popup's animation through one animator parameter, falling back to an animator
 * on the same object when none is assigned.
 */
#include "meta/RunningAnimation.h"

#include "platform/engine/GameObject.h"

namespace henstorm {

namespace {
constexpr const char* kRunning = "Running";
}

void RunningAnimation::Show() {
    if (Animator* a = animator().Get()) a->SetTrigger(kRunning);
}

void RunningAnimation::Hide() {
    if (Animator* a = animator().Get()) a->SetBool(kRunning, false);
}

void RunningAnimation::Awake() {
    if (!animator()) animator() = gameObject().GetComponent<Animator>();
}

}  // namespace henstorm
