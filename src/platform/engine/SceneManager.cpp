/*
 * Passes scene requests to whichever world is current at the call and keeps no state of its own,
 * so a current world must exist first.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/World.h"

namespace henstorm {

bool SceneManager::LoadScene(std::string_view name) { return World::Current().LoadScene(name); }
bool SceneManager::LoadScene(int buildIndex) { return World::Current().LoadScene(buildIndex); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return World::Current().LoadSceneAsync(name);
}
const Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }
int SceneManager::sceneCountInBuildSettings() {
    SceneSource* source = World::Current().sceneSource();
    // A world without a scene source counts as having no scenes.
    return source ? source->sceneCount() : 0;
}

}  // namespace henstorm
