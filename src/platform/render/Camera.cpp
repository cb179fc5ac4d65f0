#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {
namespace {

constexpr float kSmallestSize = 1e-3f;

// Enabled cameras of every world, in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Vector3 ScreenCentre() {
    return {static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, 0};
}

}  // namespace

HENSTORM_REGISTER_COMPONENT(Camera, [](ComponentDeclaration<Camera>& d) {
    d.Field("orthographicSize", &Camera::orthographicSize);
});

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::main() {
    const World* world = World::TryCurrent();
    Camera* first = nullptr;
    for (Camera* camera : EnabledCameras()) {
        if (&camera->gameObject().world() != world) continue;
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

float Camera::pixelsPerUnit() const {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    const float fieldPixelsHigh = std::min(height, width / kFieldAspect);
    return fieldPixelsHigh / (2 * std::max(orthographicSize, kSmallestSize));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 pixels) const {
    const Vector3 offset = (pixels - ScreenCentre()) / pixelsPerUnit();
    const Vector3 eye = transform().position();
    return {eye.x + offset.x, eye.y + offset.y, eye.z + pixels.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    const Vector3 pixels = ScreenCentre() + Vector3{world.x - eye.x, world.y - eye.y, 0} * pixelsPerUnit();
    return {pixels.x, pixels.y, world.z - eye.z};
}

}  // namespace henstorm
