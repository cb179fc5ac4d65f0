/*
 * Sets the look of a gift button and works out its countdown text and coin amount, keeping no
 * state between calls.
 */
#include "meta/DailyGiftButton.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Random.h"

namespace henstorm {
namespace {

void Look(Button* button, Text* label, Animator* animator, const std::string& text, bool enabled) {
    if (button) button->interactable = enabled;
    if (label) label->text = text;
    if (animator) {
        // Both flags are written on each call, so neither keeps a stale true from the previous
        // look.
        animator->SetBool("activate", enabled);
        animator->SetBool("deactivate", !enabled);
    }
}

}  // namespace

void DailyGiftButton::Enable(Button* button, Text* label, Animator* animator, const std::string& text) {
    Look(button, label, animator, text, true);
}

void DailyGiftButton::Disable(Button* button, Text* label, Animator* animator, const std::string& text) {
    Look(button, label, animator, text, false);
}

std::string DailyGiftButton::Countdown(double milliseconds) {
    // Part seconds are dropped and hours do not wrap at 24: 3725999 ms reads "01:02:05", and 100
    // hours reads "100:00:00".
    const auto seconds = static_cast<long long>(milliseconds > 0 ? milliseconds / 1000 : 0);
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

int DailyGiftButton::DrawAmount(int min, int max) {
    Random::Range(min, max);
    const int amount = Random::Range(min, max);
    // The double remainder rounds down below zero too: 23 gives 20, and -3 gives -5.
    return amount - ((amount % 5) + 5) % 5;
}

}  // namespace henstorm
