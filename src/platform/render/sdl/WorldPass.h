#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Affine2.h"
#include "platform/base/Letterbox.h"
#include "platform/render/sdl/SpriteTextures.h"

namespace henstorm {

class Behaviour;
class DrawDevice;
class ParticleSystem;
class ScrollingBackground;
class SpriteRenderer;
class SpriteTextures;
class World;

/// Draws what the main camera sees of a world: sprite renderers, particle systems and scrolling
/// backgrounds, ordered by sorting order (lower first), then by z (farther first, i.e. larger z),
/// then by when their components were made. Nothing is drawn without a camera. Keeps its buffers
/// between frames. Main thread.
class WorldPass {
public:
    WorldPass(DrawDevice& device, SpriteTextures& textures) : device_(device), textures_(textures) {}

    /// Draws `world` into the play field `box` (the device's clip is set to it by the caller), on black
    /// unless the first picture drawn covers the whole field with opaque pixels.
    void Draw(const World& world, const Letterbox& box);
    /// Sprites, particles and background tiles drawn in the last `Draw`.
    int drawnCount() const { return drawn_; }

    /// World units to output pixels for the main camera in `box`; false without a camera.
    static bool WorldToOutput(const Letterbox& box, Affine2& out);

private:
    enum class Kind : std::uint8_t { Sprite, Particles, Background };
    struct Item {
        const Behaviour* component;
        Kind kind;
        int sortingOrder;
        float z;
        std::uint32_t tie;
    };

    void Add(const Behaviour& component, Kind kind, int sortingOrder);
    void Collect(const World& world);
    bool FirstCoversField(const Affine2& worldToOutput, const Letterbox& box);
    static Affine2 SpriteQuad(const SpriteRenderer& renderer, const SpriteTextures::Entry& entry,
                              const Affine2& worldToOutput);
    void DrawSprite(const SpriteRenderer& sprite, const Affine2& worldToOutput);
    void DrawParticles(const ParticleSystem& system, const Affine2& worldToOutput);
    void DrawBackground(const ScrollingBackground& background, const Affine2& worldToOutput,
                        const Letterbox& box);

    DrawDevice& device_;
    SpriteTextures& textures_;
    std::vector<Item> items_;
    int drawn_ = 0;
};

}  // namespace henstorm
