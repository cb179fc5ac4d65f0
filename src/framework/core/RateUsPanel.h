#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace henstorm {

/// The rating panel on its own object: shown until the player has tapped its rate button once, on this
/// device ("RateUs" in the settings store). Main thread.
class RateUsPanel : public Behaviour {
public:
    static constexpr const char* kKeyRateUs = "RateUs";

    /// Raised when the player taps the rate button.
    static inline Event<> OnRateUs;
    /// Scene text; the code does not write it.
    ComponentRef<Text> textDescription;

    /// Shows the panel unless the player has rated already.
    void ShowPanel();
    void HidePanel();
    /// The rate button: opens the game's store page, raises `OnRateUs`, remembers the rating, hides.
    void HandleBtnRateUs_Click();
};

}  // namespace henstorm
