#include "gameplay/Rotate.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void Rotate::Update() {}

HENSTORM_REGISTER_COMPONENT(Rotate, [](ComponentDeclaration<Rotate>&) {});

}  // namespace henstorm
