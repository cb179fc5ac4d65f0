#pragma once

#include <cstdint>

#include "platform/base/Vector3.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnabledComponents.h"

namespace henstorm {

/// An orthographic camera looking down -z at the x/y plane from its transform's world position
/// (rotation is ignored). The view is a 9:16 field `2 × orthographicSize` units high, fitted into the
/// screen and centred: on a wider screen bars appear left and right, on a taller one above and below.
/// Pixels in the bars map on at the same scale, to points beyond the field's edges. Screen points are
/// pixels with the origin at the BOTTOM-left (as `Input::mousePosition`). Main thread.
class Camera : public Behaviour {
public:
    /// Width / height of the visible field.
    static constexpr float kFieldAspect = 9.0f / 16.0f;

    /// Half the field's height in world units; values <= 0 are treated as a tiny positive size.
    float orthographicSize = 5;

    /// The first enabled camera of the current world on an object tagged "MainCamera", else the
    /// first enabled camera; nullptr when there is none. Valid for the current call only.
    static Camera* main();

    /// Screen pixels per world unit at the current screen size.
    float pixelsPerUnit() const;
    /// Screen pixel to world point; z is the camera's z plus `pixels.z` (the distance in front of it).
    Vector3 ScreenToWorldPoint(Vector3 pixels) const;
    /// World point to screen pixel; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;

    /// Enabled cameras are listed in their world for `main`, which prefers the earliest enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    EnabledComponents<Camera>* list_ = nullptr;
    std::uint32_t slot_ = EnabledComponents<Camera>::kUnlisted;
    std::uint64_t enabledAt_ = 0;  // when it was enabled, counted over the process
};

}  // namespace henstorm
