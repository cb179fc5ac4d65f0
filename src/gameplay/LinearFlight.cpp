#include "gameplay/LinearFlight.h"

#include <algorithm>

namespace henstorm {

Vector3 LinearFlight::PositionAt(Vector3 start, Vector3 target, float distance, float startTime, float speed,
                                 float now) {
    if (distance <= 0) return target;
    const float f = std::clamp((now - startTime) * speed / distance, 0.0f, 1.0f);
    // The end point is returned as given so that arrival can be tested exactly.
    return f >= 1.0f ? target : start + (target - start) * f;
}

}  // namespace henstorm
