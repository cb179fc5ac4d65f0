/*
 * Turns pointer presses into clicks and picks the look that shows the button's state. A press
 * accepted on the way down is kept in `pressed_` and becomes a click through `Press` if it is
 * released inside. Tint and sprite are worked out from the current fields at each call, so a
 * changed field needs no refresh.
 */
#include "platform/ui/Button.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/ButtonClickEventCodec.h"

namespace henstorm {

void Button::Press() {
    if (accepts()) onClick.Invoke();
}

void Button::PointerDown() { pressed_ = accepts(); }

void Button::PointerUp(bool releasedInside) {
    // Cleared before the click runs, so listeners already see the button as released.
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && releasedInside) Press();
}

Color Button::tint() const {
    if (transition != Transition::ColorTint) return Color::White();
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

const Sprite* Button::SpriteFor(const Sprite* imageSprite) const {
    if (transition != Transition::SpriteSwap) return imageSprite;
    // Without a disabled sprite this falls through, so a button disabled in mid-press can still
    // show its pressed sprite.
    if (!interactable && disabledSprite) return disabledSprite;
    if (pressed_ && pressedSprite) return pressedSprite;
    return imageSprite;
}

HENSTORM_REGISTER_COMPONENT(Button, [](ComponentDeclaration<Button>& d) {
    d.Enum<Button::Transition>({{"None", Button::Transition::None},
                                {"ColorTint", Button::Transition::ColorTint},
                                {"SpriteSwap", Button::Transition::SpriteSwap}});
    d.Field("interactable", &Button::interactable);
    d.Field("submit", &Button::submit);
    d.Field("transition", &Button::transition);
    d.Field("normalColor", &Button::normalColor);
    d.Field("pressedColor", &Button::pressedColor);
    d.Field("disabledColor", &Button::disabledColor);
    d.Field("pressedSprite", &Button::pressedSprite);
    d.Field("disabledSprite", &Button::disabledSprite);
    d.Field("onClick", &Button::onClick);
    d.Method("Press", &Button::Press);
});

}  // namespace henstorm
