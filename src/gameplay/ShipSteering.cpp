/*
 * Moves a transform by direction, speed and time, then clamps it to a rectangle centred on the
 * camera's current position.
 */
#include "gameplay/ShipSteering.h"

#include <algorithm>

#include "gameplay/FingerFollow.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace henstorm {

void ShipSteering::Steer(Transform& target, Vector2 direction, float seconds) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector3 centre = camera->transform().position();
    // With an orthographicSize of 5 the centre may go 4.55 units up or down. Both half extents
    // must stay at or above 0, because std::clamp needs its low bound not to exceed its high one.
    const float halfHeight = camera->orthographicSize - kEdgeMargin;
    const float halfWidth = camera->orthographicSize * Camera::kFieldAspect - kEdgeMargin;
    const Vector3 from = target.position();
    const Vector2 to = Vector2{from.x, from.y} + direction * (kSpeed * seconds);
    // A target that starts outside the field is pulled back to its edge, even with no direction
    // given.
    target.SetPosition({std::clamp(to.x, centre.x - halfWidth, centre.x + halfWidth),
                        std::clamp(to.y, centre.y - halfHeight, centre.y + halfHeight),
                        FingerFollow::kShipDepth});
}

}  // namespace henstorm
