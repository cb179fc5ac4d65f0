#pragma once

#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnabledComponents.h"

namespace henstorm {

/// Draws a sprite in the world at its object's transform (position, z rotation, scale), placed by the
/// sprite's pivot and tinted by `color`. Draw order: `sortingOrder` first (higher on top), then the
/// world z (nearer the camera, i.e. smaller z, on top), then the order renderers were enabled.
/// Disabling the component or deactivating the object hides it. Main thread.
class SpriteRenderer final : public Behaviour {
public:
    /// Owned by the `SpriteLibrary`; nullptr draws nothing.
    const Sprite* sprite = nullptr;
    /// Tint multiplied into the sprite's pixels (straight alpha).
    Color color = Color::White();
    /// Mirrors the picture left-right / upside down about the pivot.
    bool flipX = false;
    bool flipY = false;
    /// Higher values draw on top of lower ones, whatever their z.
    int sortingOrder = 0;

    /// Listed for the renderer while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    EnabledComponents<SpriteRenderer>* list_ = nullptr;
    std::uint32_t slot_ = EnabledComponents<SpriteRenderer>::kUnlisted;
};

}  // namespace henstorm
