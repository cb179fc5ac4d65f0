#include "gameplay/ChickenControl.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void ChickenControl::MakeArrayWithChicken() {}
Routine ChickenControl::WaitTime() { co_return; }
void ChickenControl::Awake() {}
void ChickenControl::Start() {}
void ChickenControl::Update() {}
void ChickenControl::OrderDive() {}

HENSTORM_REGISTER_COMPONENT(ChickenControl, [](ComponentDeclaration<ChickenControl>& d) {
    d.Field("ChickenHouse", &ChickenControl::ChickenHouse);
    d.Field("ChickenStartHunt", &ChickenControl::ChickenStartHunt);
    d.Field("checkHunt", &ChickenControl::checkHunt);
    d.Field("willSpawnBullet", &ChickenControl::willSpawnBullet);
    d.Field("timeHunt", &ChickenControl::timeHunt);
    d.Field("timeBeginHunt", &ChickenControl::timeBeginHunt);
    d.Field("HeSovy", &ChickenControl::HeSovy);
    d.Field("HeSoElapse_time", &ChickenControl::HeSoElapse_time);
    d.Field("chicken", &ChickenControl::chicken);
    d.Method("MakeArrayWithChicken", &ChickenControl::MakeArrayWithChicken);
});

}  // namespace henstorm
