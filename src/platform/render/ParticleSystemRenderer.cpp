/*
 * Registers the component so that scene data can set its look: each of the four public members is
 * bound to a field of the same name.
 */
#include "platform/render/ParticleSystemRenderer.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_REGISTER_COMPONENT(ParticleSystemRenderer, [](ComponentDeclaration<ParticleSystemRenderer>& d) {
    d.Field("sprite", &ParticleSystemRenderer::sprite);
    d.Field("sortingOrder", &ParticleSystemRenderer::sortingOrder);
    d.Field("additive", &ParticleSystemRenderer::additive);
    d.Field("fadeOut", &ParticleSystemRenderer::fadeOut);
});

}  // namespace henstorm
