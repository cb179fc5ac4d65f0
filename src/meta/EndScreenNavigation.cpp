/*
 * Carries out the end panels' shared button actions without keeping any state of its own: what a
 * press does depends on the scene tracker's current state. Back also moves that state on to match
 * the scene it loads, while Replay leaves it alone.
 */
#include "meta/EndScreenNavigation.h"

#include "meta/BridgeCalls.h"
#include "meta/FXSound.h"
#include "meta/TrackingSceneController.h"
#include "platform/engine/SceneManager.h"

namespace henstorm {

void EndScreenNavigation::StopEffectAudio() {
    if (FXSound::THIS) FXSound::THIS->StopEffects();
}

void EndScreenNavigation::ShowInterstitial() { BridgeCalls::ShowInterstitials(); }

void EndScreenNavigation::Back(int randomuniads) {
    if (randomuniads == 1) ShowInterstitial();
    // The effect audio stops before the click rather than after it, so the click is heard.
    StopEffectAudio();
    FXSound::PlayClick();
    const GameState state = TrackingSceneController::CurrentState();
    if (state == GameState::AdventureScene) {
        SceneManager::LoadScene("Map_Level");
        TrackingSceneController::SetCurrentState(GameState::BeforeStart);
    } else if (state == GameState::EndlessScene) {
        SceneManager::LoadScene("Main");
        TrackingSceneController::SetCurrentState(GameState::HomeScene);
    } else {
        // Leaves before the banner; the audio stop, the click and a possible interstitial have
        // already happened by now.
        return;
    }
    BridgeCalls::ShowBanner();
}

bool EndScreenNavigation::Replay(const ObjectRef& panel, const ObjectRef& shop) {
    switch (TrackingSceneController::CurrentState()) {
        case GameState::EndlessScene:
            SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
            return true;
        case GameState::AdventureScene:
            // No scene loads in this branch: the shop simply takes the panel's place.
            panel.SetActive(false);
            shop.SetActive(true);
            return true;
        default:
            return false;
    }
}

}  // namespace henstorm
