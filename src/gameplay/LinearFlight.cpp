#include "gameplay/LinearFlight.h"

namespace henstorm {

Vector3 LinearFlight::PositionAt(Vector3, Vector3 target, float, float, float, float) { return target; }

}  // namespace henstorm
