#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace henstorm {

/// The look shared by the home screen's two gift buttons: enabled (interactable, its label, animator
/// "activate") or disabled (not interactable, its label, "deactivate"). Holds references only.
struct DailyGiftButton {
    static void Enable(Button* button, Text* label, Animator* animator, const std::string& text);
    static void Disable(Button* button, Text* label, Animator* animator, const std::string& text);
    /// The countdown text "HH:MM:SS" of `milliseconds` (not below 0).
    static std::string Countdown(double milliseconds);
    /// A random amount from `min` to `max` inclusive, rounded down to a multiple of 5 (one draw is
    /// made first and discarded, as the gifts always did).
    static int DrawAmount(int min, int max);
};

}  // namespace henstorm
