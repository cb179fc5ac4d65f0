#pragma once

#include "platform/base/Color.h"
#include "platform/base/Sprite.h"
#include "platform/engine/Behaviour.h"

namespace henstorm {

template <class T>
class ComponentDeclaration;

/// A sprite (or a plain colour block when there is none) drawn in its object's rect, tinted by
/// `color`; a filled image shows only `fillAmount` of itself. Disabling the component hides it.
class Image final : public Behaviour {
public:
    /// Simple draws the whole image; Filled draws `fillAmount` of it, cut by `fillMethod`.
    enum class Type { Simple, Filled };
    /// How a filled image is cut. `fillOrigin` is the edge it grows from: horizontal 0 left,
    /// 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    /// Owned by the `SpriteLibrary`; nullptr draws a plain block of `color`.
    const Sprite* sprite = nullptr;
    /// Tint multiplied into the sprite (or the block colour without one).
    Color color = Color::White();
    /// Written "imageType" in files, where "type" names the component.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// The edge or corner a fill grows from (see `FillMethod`).
    int fillOrigin = 0;
    /// Direction of a radial fill.
    bool fillClockwise = true;

    /// Fraction shown when `type` is Filled, in [0, 1] (a value read from a file is clamped too).
    float fillAmount() const { return Clamp01(fillAmount_); }
    /// Clamps to [0, 1]; NaN reads as 0.
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    /// Declares the fields scene files may set (component registry, at start-up).
    static void Declare(ComponentDeclaration<Image>& declaration);

private:
    static float Clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }  // NaN fails `v > 0`

    float fillAmount_ = 1;
};

}  // namespace henstorm
