#include "gameplay/GameManagerBehavior.h"

namespace henstorm {}  // namespace henstorm
namespace henstorm {
GameManagerBehavior* GameManagerBehavior::Find() { return nullptr; }
void GameManagerBehavior::SetScore(int v) { score = v; }
void GameManagerBehavior::SetPower(int v) { power = v; }
void GameManagerBehavior::SetWave(int v) { wave = v; }
void GameManagerBehavior::SetMaxWave(int v) { maxwave = v; }
void GameManagerBehavior::SetHealth(int v) { health = v; }
void GameManagerBehavior::Victory() {}
void GameManagerBehavior::LevelFailedUIController() {}
Routine GameManagerBehavior::UnHideWave() { co_return; }
Routine GameManagerBehavior::WaitVictory() { co_return; }
Routine GameManagerBehavior::WaitLevelFailedUIController() { co_return; }
GameManagerBehavior::RunResult GameManagerBehavior::runResult() const { return RunResult::Running; }
void GameManagerBehavior::OnEnable() {}
void GameManagerBehavior::Start() {}
void GameManagerBehavior::Update() {}
bool GameManagerBehavior::PlayRandomTune() { return false; }
void GameManagerBehavior::ShowLabel(const ComponentRef<Text>&, bool) {}
}  // namespace henstorm
