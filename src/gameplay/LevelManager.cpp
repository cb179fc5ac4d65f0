#include "gameplay/LevelManager.h"

namespace henstorm {}  // namespace henstorm
namespace henstorm {
void LevelManager::NextLevel() {}
Routine LevelManager::WaitFirstTurn() { co_return; }
Routine LevelManager::Wait2TurnSpawn() { co_return; }
void LevelManager::Awake() {}
void LevelManager::Start() {}
void LevelManager::Update() {}
GameObject* LevelManager::WaveAt(int) const { return nullptr; }
bool LevelManager::WaveStillOpen() { return false; }
}  // namespace henstorm
