#pragma once

namespace henstorm {

/// What an animation track drives on its target object.
enum class AnimatedProperty {
    /// Local position (x, y, z); the anchored position (x, y) on a UI object with a RectTransform.
    Position,
    /// Local scale (x, y, z).
    Scale,
    /// Local z rotation in degrees.
    RotationZ,
    /// Colour (r, g, b, a) of the object's image, text or sprite (see `ColorTarget`).
    Color,
    /// Active state: a value of 0.5 or more is active; steps, never blends.
    Active,
};

}  // namespace henstorm
