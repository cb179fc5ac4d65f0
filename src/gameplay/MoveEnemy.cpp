#include "gameplay/MoveEnemy.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void MoveEnemy::moveparabol(Vector3, Vector3, float) {}
void MoveEnemy::ScoreAdd() {}
void MoveEnemy::Start() {}
void MoveEnemy::Update() {}
void MoveEnemy::OnTriggerEnter2D(Collider2D&) {}
void MoveEnemy::OnDestroy() {}
void MoveEnemy::FollowPath() {}
void MoveEnemy::StartDiveWhenCentred() {}
void MoveEnemy::Dive() {}
void MoveEnemy::ReturnToFormation() {}
void MoveEnemy::PlanLoneDive() {}

HENSTORM_REGISTER_COMPONENT(MoveEnemy, [](ComponentDeclaration<MoveEnemy>& d) {
    d.Field("waypoints", &MoveEnemy::waypoints);
    d.Field("currentWaypoint", &MoveEnemy::currentWaypoint);
    d.Field("scoreBonus", &MoveEnemy::scoreBonus);
    d.Field("ChickenHouse", &MoveEnemy::ChickenHouse);
    d.Field("ChickenStartHunt", &MoveEnemy::ChickenStartHunt);
    d.Field("EF_PlayerDie", &MoveEnemy::EF_PlayerDie);
    d.Field("Heath", &MoveEnemy::Heath);
    d.Field("ChickenValue", &MoveEnemy::ChickenValue);
    d.Field("HeSovy", &MoveEnemy::HeSovy);
    d.Field("HeSoelapse_time", &MoveEnemy::HeSoelapse_time);
    d.Field("lastSpawnChicken", &MoveEnemy::lastSpawnChicken);
    d.Field("beginMove", &MoveEnemy::beginMove);
    d.Field("loop", &MoveEnemy::loop);
    d.Field("huntAlone", &MoveEnemy::huntAlone);
    d.Field("speed", &MoveEnemy::speed);
    d.Field("timeHunt", &MoveEnemy::timeHunt);
    d.Method("ScoreAdd", &MoveEnemy::ScoreAdd);
});

}  // namespace henstorm
