#include "meta/Loading.h"

#include "meta/GameKeys.h"
#include "platform/engine/SceneManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

namespace {
constexpr double kWaitSeconds = 1.0;
}

void Loading::Start() { StartRoutine(OpenStoredScene()); }

Routine Loading::OpenStoredScene() {
    co_await WaitSeconds(kWaitSeconds);
    const SettingsStore* store = SettingsStore::Current();
    const int index = store ? GameKeys::ScenesIDLoad.Read(*store) : GameKeys::ScenesIDLoad.defaultValue;
    // A stored index the build does not have would leave the player here for good: open the first scene.
    if (!SceneManager::LoadScene(index)) SceneManager::LoadScene(0);
}

HENSTORM_REGISTER_COMPONENT(Loading, [](ComponentDeclaration<Loading>&) {});

}  // namespace henstorm
