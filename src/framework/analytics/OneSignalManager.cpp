/*
 * Registers OneSignalManager with its two identifier fields, which start as placeholder texts;
 * InitOneSignal does not read them.
 */
#include "framework/analytics/OneSignalManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_REGISTER_COMPONENT(OneSignalManager, [](ComponentDeclaration<OneSignalManager>& d) {
    d.Field("oneSignalID", &OneSignalManager::oneSignalID);
    d.Field("oneSignalProjectNumber", &OneSignalManager::oneSignalProjectNumber);
})

}  // namespace henstorm
