#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"

namespace henstorm {

/// Scene loading on the current world. Loads replace every object but the long-lived ones at the end
/// of the frame. Unknown names or indices are logged and return false.
class SceneManager {
public:
    /// Name compared without regard to case.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    /// Loads in the background; the swap waits while `allowSceneActivation` is false.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static const Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
};

}  // namespace henstorm
