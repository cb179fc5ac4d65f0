/*
 * Registers AppLovinManager as a scene component with a callback that declares nothing.
 */
#include "framework/ads/AppLovinManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_REGISTER_COMPONENT(AppLovinManager, [](ComponentDeclaration<AppLovinManager>&) {})

}  // namespace henstorm
