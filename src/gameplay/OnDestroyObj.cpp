#include "gameplay/OnDestroyObj.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void OnDestroyObj::OnTriggerEnter2D(Collider2D&) {}

HENSTORM_REGISTER_COMPONENT(OnDestroyObj, [](ComponentDeclaration<OnDestroyObj>&) {});

}  // namespace henstorm
