/*
 * Returns the object of whatever collider enters its trigger to the pool, without checking its
 * tag.
 */
#include "gameplay/OnDestroyObj.h"

#include "platform/physics/Collider2D.h"
#include "platform/pool/Pool.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void OnDestroyObj::OnTriggerEnter2D(Collider2D& other) { Pool::Release(&other.gameObject()); }

HENSTORM_REGISTER_COMPONENT(OnDestroyObj, [](ComponentDeclaration<OnDestroyObj>&) {});

}  // namespace henstorm
