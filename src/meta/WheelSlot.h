#pragma once

#include <vector>

#include "platform/scene/MethodCall.h"

namespace henstorm {

/// One slot of the lucky wheel: its weight in the draw and the calls its prize runs. Scene data.
struct WheelSlot {
    float weight = 1;
    std::vector<MethodCall> onReward;
};

}  // namespace henstorm
