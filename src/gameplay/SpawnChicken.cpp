#include "gameplay/SpawnChicken.h"

namespace henstorm {}  // namespace henstorm
namespace henstorm {
const std::vector<ObjectRef>* SpawnChicken::PathFor(int) const { return nullptr; }
Routine SpawnChicken::WaitTimeBeginWave(float) { co_return; }
Routine SpawnChicken::WaitBetween2Chicken() { co_return; }
void SpawnChicken::OnEnable() {}
void SpawnChicken::Update() {}
GameObject* SpawnChicken::Release() { return nullptr; }
void SpawnChicken::FinishWave(GameObject&) {}
}  // namespace henstorm
