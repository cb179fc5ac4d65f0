/*
 * Describes a circle to the physics code, building the shape from the current radius on each call,
 * and registers the component's fields.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

// The box extents stay zero, as a circle is given by its radius alone.
ColliderShape CircleCollider2D::shape() const { return {ColliderShape::Kind::Circle, radius, {}}; }

HENSTORM_REGISTER_COMPONENT(CircleCollider2D, [](ComponentDeclaration<CircleCollider2D>& d) {
    d.Field("isTrigger", &CircleCollider2D::isTrigger);
    d.Field("offset", &CircleCollider2D::offset);
    d.Field("radius", &CircleCollider2D::radius);
});

}  // namespace henstorm
