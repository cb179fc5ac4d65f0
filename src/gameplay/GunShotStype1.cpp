#include "gameplay/GunShotStype1.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void GunShotStype1::Shoot() {}
void GunShotStype1::InstantiateBullet(float, float) {}
void GunShotStype1::InstantiateBulletRotate(float, float, float) {}

HENSTORM_REGISTER_COMPONENT(GunShotStype1, &GunShotStype1::DeclareShared<GunShotStype1>);

}  // namespace henstorm
