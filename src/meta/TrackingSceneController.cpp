#include "meta/TrackingSceneController.h"

namespace henstorm {}  // namespace henstorm
namespace henstorm {
GameState TrackingSceneController::CurrentState() { return GameState::HomeScene; }
void TrackingSceneController::Awake() {}
void TrackingSceneController::OnDestroy() {}
}  // namespace henstorm
