#pragma once

#include "gameplay/GunShot.h"

namespace henstorm {

class Prefab;

/// Gun type 1: straight bullets only; higher levels fire faster (each volley sets the next interval).
class GunShotStype2 : public GunShot {
public:
    /// The bullet (scene, not owned).
    const Prefab* bulletTemplate = nullptr;

    GunShotStype2() : GunShot(2) {}

    void Shoot() override;
    /// One straight bullet from (P.x + x, P.y + y) to (P.x + x, P.y + 10.5).
    void InstantiateBullet(float x, float y);
};

}  // namespace henstorm
