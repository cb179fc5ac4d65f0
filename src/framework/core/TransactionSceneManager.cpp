/*
 * Registers the component with the scene system and binds its one field to the name "nameScene".
 */
#include "framework/core/TransactionSceneManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_REGISTER_COMPONENT(TransactionSceneManager, [](ComponentDeclaration<TransactionSceneManager>& d) {
    d.Field("nameScene", &TransactionSceneManager::nameScene);
})

}  // namespace henstorm
