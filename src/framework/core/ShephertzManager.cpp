/*
 * Registers the component type with the scene registry; it declares no fields or methods.
 */
#include "framework/core/ShephertzManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_REGISTER_COMPONENT(ShephertzManager, [](ComponentDeclaration<ShephertzManager>&) {})

}  // namespace henstorm
