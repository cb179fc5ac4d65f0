#pragma once

#include "platform/base/Sprite.h"
#include "platform/engine/Behaviour.h"

namespace henstorm {

/// How the `ParticleSystem` on the same object is drawn. Without one, its particles are soft round
/// dots at sorting order 0. Every particle is the sprite (or the dot) at the particle's size, tinted by
/// its colour. Disabling it hides the particles.
class ParticleSystemRenderer : public Behaviour {
public:
    /// Owned by the `SpriteLibrary`; nullptr draws soft round dots.
    const Sprite* sprite = nullptr;
    /// Like `SpriteRenderer::sortingOrder`; the system's transform z breaks ties.
    int sortingOrder = 0;
    /// Light adds up (sparks, glows) instead of covering what is below.
    bool additive = false;
    /// Particles fade out over their lifetime instead of vanishing at its end.
    bool fadeOut = true;
};

}  // namespace henstorm
