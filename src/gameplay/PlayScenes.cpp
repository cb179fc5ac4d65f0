#include "gameplay/PlayScenes.h"

namespace henstorm {}  // namespace henstorm
namespace henstorm {
void PlayScenes::PauseGame() {}
void PlayScenes::UpLevel() {}
void PlayScenes::ChangeStype() {}
void PlayScenes::Start() {}
}  // namespace henstorm
