#include "gameplay/GunShotStype2.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void GunShotStype2::Shoot() {}
void GunShotStype2::InstantiateBullet(float, float) {}


HENSTORM_REGISTER_COMPONENT(GunShotStype2, &GunShotStype2::DeclareShared<GunShotStype2>);

}  // namespace henstorm
