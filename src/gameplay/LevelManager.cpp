/*
 * Runs the level's waves in sequence. Start announces the wave count and activates the first wave
 * after a delay; Update then watches for a cleared stage, reports the next wave number and starts
 * the delayed change. The flags spawnedAll and count keep one clearing from being handled twice.
 */
#include "gameplay/LevelManager.h"

#include "gameplay/GameManagerBehavior.h"
#include "platform/anim/Animator.h"
#include "platform/engine/ClassStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

namespace {
constexpr double kTurnSeconds = 3.0;
}

// Clears spawnedAll along with the switch, because the old wave's flag would make the new wave
// look finished before its spawners are done.
void LevelManager::NextLevel() {
    if (GameObject* current = WaveAt(level_current)) current->SetActive(false);
    level_current += 1;
    if (GameObject* next = WaveAt(level_current)) next->SetActive(true);
    spawnedAll = false;
}

Routine LevelManager::WaitFirstTurn() {
    co_await WaitSeconds(kTurnSeconds);
    if (GameObject* first = WaveAt(level_current)) first->SetActive(true);
}

Routine LevelManager::Wait2TurnSpawn() {
    co_await WaitSeconds(kTurnSeconds);
    NextLevel();
    // Watching resumes after NextLevel has run, so Update can't judge the old wave again during
    // the delay.
    count = 0;
}

void LevelManager::Awake() { gameManager = GameManagerBehavior::Find(); }

void LevelManager::Start() {
    // A manager listed after this driver in the scene file was not active yet at Awake.
    if (!gameManager) gameManager = GameManagerBehavior::Find();
    if (GameManagerBehavior* manager = gameManager.Get()) {
        manager->SetMaxWave(static_cast<int>(Level.size()));
        manager->SetWave(level_current);
    }
    StartRoutine(WaitFirstTurn());
}

void LevelManager::Update() {
    // An empty stage isn't enough: between two spawns there may be no enemy left, so spawnedAll
    // must be set as well.
    if (count != 0 || !spawnedAll || WaveStillOpen()) return;
    // The counter goes one past the last index at the end: with 5 waves, clearing index 4 reports
    // 5, no routine starts, and count stays 1.
    if (GameManagerBehavior* manager = gameManager.Get()) manager->SetWave(level_current + 1);
    if (level_current < static_cast<int>(Level.size()) - 1) StartRoutine(Wait2TurnSpawn());
    if (GameObject* house = GameObject::Find("ChickenHouse"))
        if (auto* animator = house->GetComponent<Animator>()) animator->SetBool("move", false);
    count = 1;
}

GameObject* LevelManager::WaveAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Level.size())) return nullptr;
    return Level[index].Get();
}

// A missing ship keeps the wave open, so it can't be cleared while the player is gone.
bool LevelManager::WaveStillOpen() {
    return GameObject::FindWithTag("enemy") || GameObject::FindWithTag("boss") || !GameObject::Find("Player");
}

HENSTORM_CLASS_STATICS(LevelManager, [] { LevelManager::CheckBuyHeath = 0; })

HENSTORM_REGISTER_COMPONENT(LevelManager, [](ComponentDeclaration<LevelManager>& d) {
    d.Field("Level", &LevelManager::Level);
    d.Field("level_current", &LevelManager::level_current);
    d.Field("spawnedAll", &LevelManager::spawnedAll);
    d.Method("NextLevel", &LevelManager::NextLevel);
});

}  // namespace henstorm
