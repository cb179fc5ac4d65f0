/*
 * Adds the turn rate times scaled frame time to the local z angle, so a 0.02 s frame turns 2
 * degrees and a time scale of 0 stops the spin.
 */
#include "gameplay/Rotate.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void Rotate::Update() {
    Transform& t = transform();
    t.SetLocalRotationZ(t.localRotationZ() + kDegreesPerSecond * Time::deltaTime());
}

HENSTORM_REGISTER_COMPONENT(Rotate, [](ComponentDeclaration<Rotate>&) {});

}  // namespace henstorm
