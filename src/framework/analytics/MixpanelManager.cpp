/*
 * Registers MixpanelManager as a component without fields; its calls do nothing.
 */
#include "framework/analytics/MixpanelManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_REGISTER_COMPONENT(MixpanelManager, [](ComponentDeclaration<MixpanelManager>&) {})

}  // namespace henstorm
