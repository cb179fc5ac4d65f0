/*
 * Reaches the transform through the owner, so the component must already be attached.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace henstorm {

Transform& Component::transform() const { return owner_->transform(); }

}  // namespace henstorm
