#pragma once

#include "platform/base/Color.h"
#include "platform/base/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ButtonClickEvent.h"

namespace henstorm {

/// A clickable UI element. It styles the `Image` on its object: the renderer multiplies that image's
/// colour by `tint()` and draws `SpriteFor(image.sprite)`. The input back-end reports presses
/// through `PointerDown` / `PointerUp`; the game or a test clicks with `Press`.
class Button : public Behaviour {
public:
    /// How the button shows its state: not at all, by tinting its image, or by swapping its sprite.
    enum class Transition { None, ColorTint, SpriteSwap };

    /// A button that is not interactable ignores presses and shows its disabled look.
    bool interactable = true;
    /// The confirm key (Return, a controller's A) clicks the topmost shown, interactable button that
    /// has this set: the panel's main action ("Resume", "Next", "Start").
    bool submit = false;
    Transition transition = Transition::ColorTint;
    /// Tints for `Transition::ColorTint`.
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    /// Sprites for `Transition::SpriteSwap`; nullptr keeps the image's own sprite.
    const Sprite* pressedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;
    /// Runs on every click: scene-bound calls, then code listeners.
    ButtonClickEvent onClick;

    /// A click: raises `onClick` unless the button is not interactable or not active and enabled.
    void Press();
    /// The press started on this button (input back-end).
    void PointerDown();
    /// The press ended; released over the button it counts as a click (input back-end).
    void PointerUp(bool releasedInside);
    /// True when a press would be accepted: interactable, active and enabled.
    bool accepts() const { return interactable && isActiveAndEnabled(); }
    /// True between an accepted `PointerDown` and the matching `PointerUp`.
    bool pressed() const { return pressed_; }

    /// Colour the image is multiplied by for the current state.
    Color tint() const;
    /// The sprite to draw for the current state, given the image's own sprite.
    const Sprite* SpriteFor(const Sprite* imageSprite) const;

    /// A press in progress is dropped.
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace henstorm
