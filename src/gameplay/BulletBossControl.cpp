/*
 * Steps a boss through its list of attacks by switching one object off and the next one on. Update
 * waits for spawnedAll, then starts Wait2TurnSpawn, and count blocks Update during the pause so
 * that one finished attack starts one pause.
 */
#include "gameplay/BulletBossControl.h"

#include "meta/Music.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void BulletBossControl::NextLevel() {
    const int last = static_cast<int>(Level.size()) - 1;
    // With three entries the index runs 0, 1, 2, 0. An empty list gives last = -1 and index 0, for
    // which AttackAt returns null.
    level_current = level_current >= last ? 0 : level_current + 1;
    if (GameObject* attack = AttackAt(level_current)) attack->SetActive(true);
    spawnedAll = false;
}

Routine BulletBossControl::Wait2TurnSpawn() {
    co_await WaitSeconds(kPauseSeconds);
    NextLevel();
    // Update is let in again with spawnedAll already cleared; otherwise it would take the new
    // attack off at once.
    count = 0;
}

void BulletBossControl::OnEnable() {
    Music::PlayTune(kBossTune);
    if (GameObject* attack = AttackAt(level_current)) attack->SetActive(true);
}

void BulletBossControl::Update() {
    if (count != 0 || !spawnedAll || !GameObject::FindWithTag("Player")) return;
    if (GameObject* attack = AttackAt(level_current)) attack->SetActive(false);
    StartRoutine(Wait2TurnSpawn());
    count = 1;
}

GameObject* BulletBossControl::AttackAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Level.size())) return nullptr;
    return Level[static_cast<std::size_t>(index)].Get();
}

HENSTORM_REGISTER_COMPONENT(BulletBossControl, [](ComponentDeclaration<BulletBossControl>& d) {
    d.Field("Level", &BulletBossControl::Level);
    d.Field("level_current", &BulletBossControl::level_current);
    d.Field("spawnedAll", &BulletBossControl::spawnedAll);
    d.Method("NextLevel", &BulletBossControl::NextLevel);
});

}  // namespace henstorm
