/*
 * Registers `AnalyticManager` as a scene component without fields, since it declares none.
 */
#include "framework/analytics/AnalyticManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_REGISTER_COMPONENT(AnalyticManager, [](ComponentDeclaration<AnalyticManager>&) {})

}  // namespace henstorm
