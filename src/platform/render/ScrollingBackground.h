#pragma once

#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/Sprite.h"
#include "platform/base/Vector2.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnabledComponents.h"

namespace henstorm {

/// A tileable sprite repeated over the whole camera view and drifting at `speed` (a star field).
/// Tiles are the sprite's world size times the transform's scale, laid out from the transform's
/// position plus `offset()`; the offset moves in game time, so the drift stops while the game is paused.
/// Drawn like a `SpriteRenderer` of the same `sortingOrder` and z. Main thread.
class ScrollingBackground : public Behaviour {
public:
    /// Owned by the `SpriteLibrary`; nullptr draws nothing.
    const Sprite* sprite = nullptr;
    /// Tint multiplied into the sprite.
    Color color = Color::White();
    /// Drift in world units per second (negative y scrolls downwards).
    Vector2 speed{0, -0.5f};
    /// Like `SpriteRenderer::sortingOrder`.
    int sortingOrder = -100;

    /// How far the tiles have drifted, wrapped to within one tile (world units).
    Vector2 offset() const { return offset_; }

    /// Moves the offset on by `speed` times the frame's game time.
    void Update() override;
    /// Listed for the renderer while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 offset_;
    EnabledComponents<ScrollingBackground>* list_ = nullptr;
    std::uint32_t slot_ = EnabledComponents<ScrollingBackground>::kUnlisted;
};

}  // namespace henstorm
