/*
 * Start launches a routine that waits kDelaySeconds and then activates the shotBoss object; the
 * reference is read after the wait, and an empty one is skipped.
 */
#include "gameplay/WaitBossBeginGun.h"

#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void WaitBossBeginGun::Start() { StartRoutine(WaitThenArm()); }

Routine WaitBossBeginGun::WaitThenArm() {
    co_await WaitSeconds(kDelaySeconds);
    if (GameObject* controller = shotBoss.Get()) controller->SetActive(true);
}

HENSTORM_REGISTER_COMPONENT(WaitBossBeginGun, [](ComponentDeclaration<WaitBossBeginGun>& d) {
    d.Field("shotBoss", &WaitBossBeginGun::shotBoss);
});

}  // namespace henstorm
