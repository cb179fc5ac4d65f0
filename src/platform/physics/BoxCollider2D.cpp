/*
 * Describes a box to the physics code, building the shape from the current size on each call, and
 * registers the component's fields.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

ColliderShape BoxCollider2D::shape() const { return {ColliderShape::Kind::Box, 0, size}; }

HENSTORM_REGISTER_COMPONENT(BoxCollider2D, [](ComponentDeclaration<BoxCollider2D>& d) {
    // isTrigger and offset are inherited, yet each collider type lists them in its own
    // registration.
    d.Field("isTrigger", &BoxCollider2D::isTrigger);
    d.Field("offset", &BoxCollider2D::offset);
    d.Field("size", &BoxCollider2D::size);
});

}  // namespace henstorm
