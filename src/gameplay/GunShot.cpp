#include "gameplay/GunShot.h"

namespace henstorm {

void GunShot::Start() {}
void GunShot::OnEnable() {}
void GunShot::Update() {}
bool GunShot::Origin(Vector3&) const { return false; }
int GunShot::FireLevel() const { return 0; }
void GunShot::Fire(const Prefab*, Vector3, Vector3, bool) {}

}  // namespace henstorm
