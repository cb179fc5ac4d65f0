/*
 * Holds the current scene kind in one long-lived object that static calls can reach from anywhere.
 * Reads fall back to the home scene and writes are dropped while no tracker exists, so callers
 * need no check of their own.
 */
#include "meta/TrackingSceneController.h"

#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

GameState TrackingSceneController::CurrentState() { return THIS ? THIS->gameState : GameState::HomeScene; }

void TrackingSceneController::SetCurrentState(GameState state) {
    if (THIS) THIS->gameState = state;
}

void TrackingSceneController::Awake() {
    THIS.ClaimLongLived(*this);
    // The field belongs to this object, so a later copy waking up does not reset the live
    // tracker's state.
    gameState = GameState::HomeScene;
}

void TrackingSceneController::OnDestroy() { THIS.Release(*this); }

HENSTORM_REGISTER_COMPONENT(TrackingSceneController, [](ComponentDeclaration<TrackingSceneController>& d) {
    d.Enum<GameState>({{"HomeScene", GameState::HomeScene},
                       {"AdventureScene", GameState::AdventureScene},
                       {"EndlessScene", GameState::EndlessScene},
                       {"BeforeStart", GameState::BeforeStart},
                       {"SettingPopup", GameState::SettingPopup}});
    d.Field("gameState", &TrackingSceneController::gameState);
});

}  // namespace henstorm
