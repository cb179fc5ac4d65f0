#pragma once

#include "gameplay/GunShot.h"

namespace henstorm {

class Prefab;

/// Gun type 0 (the class names count from 1): volleys of up to 14 straight and angled bullets.
class GunShotStype1 : public GunShot {
public:
    /// The bullet (scene, not owned).
    const Prefab* bulletTemplate = nullptr;

    GunShotStype1() : GunShot(1) {}

    void Shoot() override;
    /// One straight bullet from (P.x + x, P.y + y + 0.1) to (P.x + x, P.y + 10.5).
    void InstantiateBullet(float x, float y);
    /// One angled bullet from (P.x + z, P.y + y + 0.1) to (P.x + x, P.y + 10.5).
    void InstantiateBulletRotate(float x, float y, float z);
};

}  // namespace henstorm
