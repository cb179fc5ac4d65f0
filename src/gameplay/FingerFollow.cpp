/*
 * Moves a transform to the world point under the touch or pointer, converting screen coordinates
 * through the main camera.
 */
#include "gameplay/FingerFollow.h"

#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace henstorm {

namespace {
void PlaceUnder(const Camera& camera, Vector3 screenPoint, Transform& target) {
    Vector3 world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // The converted depth is dropped, so the ship keeps its draw depth wherever the camera stands.
    target.SetPosition({world.x, world.y, FingerFollow::kShipDepth});
}
}  // namespace

void FingerFollow::MoveToFinger(Transform& target) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    if (Input::touchCount() > 0) PlaceUnder(*camera, Input::GetTouch(0).position, target);
    PlaceUnder(*camera, Input::mousePosition(), target);
}

}  // namespace henstorm
