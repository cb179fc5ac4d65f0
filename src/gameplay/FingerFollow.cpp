#include "gameplay/FingerFollow.h"

#include "platform/engine/Transform.h"

namespace henstorm {

void FingerFollow::MoveToFinger(Transform&) {}

}  // namespace henstorm
