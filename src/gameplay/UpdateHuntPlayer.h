#pragma once

#include "platform/engine/Behaviour.h"

namespace henstorm {

/// A marker component some enemy templates carry; it has no behaviour of its own.
class UpdateHuntPlayer : public Behaviour {};

}  // namespace henstorm
