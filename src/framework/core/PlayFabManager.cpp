/*
 * Registers the component type with the scene registry, declaring no fields or methods.
 */
#include "framework/core/PlayFabManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_REGISTER_COMPONENT(PlayFabManager, [](ComponentDeclaration<PlayFabManager>&) {})

}  // namespace henstorm
