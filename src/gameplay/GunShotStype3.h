#pragma once

#include <vector>

#include "gameplay/GunShot.h"

namespace henstorm {

class Prefab;

/// Gun type 2: a centre bullet and an angled pair whose bullet templates grow with the level.
class GunShotStype3 : public GunShot {
public:
    /// The bullets, indexed 0 to 3 (scene, not owned). A missing entry fires nothing.
    std::vector<const Prefab*> bulletTemplate;

    GunShotStype3() : GunShot(3) {}

    void Shoot() override;
    /// One straight bullet of `bulletTemplate[bullet]` from (P.x, P.y + y) to (P.x + x, P.y + 10.5).
    void InstantiateBullet(float x, float y, int bullet);
    /// One angled bullet of `bulletTemplate[bullet]` from (P.x + z, P.y + y) to (P.x + x, P.y + 10.5).
    void InstantiateBulletRotate(float x, float y, float z, int bullet);

private:
    const Prefab* Template(int bullet) const;
};

}  // namespace henstorm
