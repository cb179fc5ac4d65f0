/*
 * Converts between screen pixels and world points and picks the main camera. Each enabling stamps
 * the camera from a process-wide counter and lists it in its world; main compares the stamps, so
 * the list's order does not matter. Both conversions measure from the screen centre, where the
 * camera's position lies, and share one scale, which makes them inverses.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {
namespace {

// Keeps the scale's divisor above zero when a camera's size is zero or negative.
constexpr float kSmallestSize = 1e-3f;

std::uint64_t enablings = 0;

Vector3 ScreenCentre() {
    return {static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, 0};
}

}  // namespace

HENSTORM_REGISTER_COMPONENT(Camera, [](ComponentDeclaration<Camera>& d) {
    d.Field("orthographicSize", &Camera::orthographicSize);
});

void Camera::OnEnable() {
    // Enabling a camera again gives it a later number, so it loses its precedence in main.
    enabledAt_ = ++enablings;
    list_ = &EnabledComponents<Camera>::Of(gameObject().world());
    list_->Add(*this, slot_);
}

void Camera::OnDisable() { list_->Remove(slot_); }

Camera* Camera::main() {
    const World* world = World::TryCurrent();
    const auto* cameras = world ? world->GetModule<EnabledComponents<Camera>>() : nullptr;
    if (!cameras) return nullptr;
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (const auto& entry : cameras->entries()) {
        Camera* camera = entry.component;
        if (!first || camera->enabledAt_ < first->enabledAt_) first = camera;
        if (camera->gameObject().CompareTag("MainCamera") &&
            (!tagged || camera->enabledAt_ < tagged->enabledAt_))
            tagged = camera;
    }
    return tagged ? tagged : first;
}

float Camera::pixelsPerUnit() const {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    // The tighter direction decides. At size 5, a 1920x1080 screen is limited by its height,
    // giving 108 pixels per unit; 1080x2400 is limited by its width, giving 1920 / 10 = 192.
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
