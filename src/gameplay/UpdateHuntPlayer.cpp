/*
 * Registers the marker component with no fields or methods.
 */
#include "gameplay/UpdateHuntPlayer.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_REGISTER_COMPONENT(UpdateHuntPlayer, [](ComponentDeclaration<UpdateHuntPlayer>&) {});

}  // namespace henstorm
