#include "gameplay/GunShotStype3.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void GunShotStype3::Shoot() {}
void GunShotStype3::InstantiateBullet(float, float, int) {}
void GunShotStype3::InstantiateBulletRotate(float, float, float, int) {}

HENSTORM_REGISTER_COMPONENT(GunShotStype3, &GunShotStype3::DeclareShared<GunShotStype3>);

}  // namespace henstorm
