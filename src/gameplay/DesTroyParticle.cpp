#include "gameplay/DesTroyParticle.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void DesTroyParticle::Destroy() {}
void DesTroyParticle::Awake() {}
void DesTroyParticle::OnEnable() {}
void DesTroyParticle::Update() {}

HENSTORM_REGISTER_COMPONENT(DesTroyParticle, [](ComponentDeclaration<DesTroyParticle>& d) {
    d.Field("particle", &DesTroyParticle::particle);
    d.Field("place", &DesTroyParticle::place);
    d.Method("Destroy", &DesTroyParticle::Destroy);
});

}  // namespace henstorm
