/*
 * Answers the home screen's buttons. Each handler plays the click and then acts through a static
 * service: the scene manager, the store bridge or the application. Those that change what the
 * player is looking at also report the new state to TrackingSceneController, after asking for the
 * change. The handlers keep no state of their own, so they can run in whatever order the buttons
 * are pressed.
 */
#include "meta/Main.h"

#include "meta/BridgeCalls.h"
#include "meta/FXSound.h"
#include "meta/HomeAnimation.h"
#include "meta/TrackingSceneController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void Main::OnClick_Exit() {
    FXSound::PlayClick();
    Application::Quit();
}

void Main::OnClick_Setting() {
    // Looked up on each press; without a HomeAnimation the panels below still open.
    if (HomeAnimation* animation = HomeAnimation::FirstFound()) animation->Show();
    FXSound::PlayClick();
    panel_Setting1.SetActive(true);
    panel_Setting2.SetActive(true);
    TrackingSceneController::SetCurrentState(GameState::SettingPopup);
}

void Main::OnClick_CloseSetting() {
    FXSound::PlayClick();
    if (HomeAnimation* animation = HomeAnimation::FirstFound()) animation->Hide();
    TrackingSceneController::SetCurrentState(GameState::HomeScene);
}

void Main::OnClick_Start() {
    FXSound::PlayClick();
    SceneManager::LoadScene("Map_level");  // scene names are matched without regard to case
    TrackingSceneController::SetCurrentState(GameState::BeforeStart);
}

void Main::OnClick_StartEndless() {
    // The banner goes and the interstitial is requested before the scene load is asked for.
    BridgeCalls::HideBanner();
    BridgeCalls::ShowInterstitials();
    FXSound::PlayClick();
    SceneManager::LoadScene("Endless");
    TrackingSceneController::SetCurrentState(GameState::EndlessScene);
}

void Main::OnClick_LeaderBoard() {
    FXSound::PlayClick();
    BridgeCalls::ShowLeaderboardUI();
    Log::Info("Clicked Leaderboard");
}

void Main::OnClick_FreeCoins() { FXSound::PlayClick(); }

// The quoted names are separate from the C++ identifiers, so renaming a method here does not
// rename what it is declared as.
HENSTORM_REGISTER_COMPONENT(Main, [](ComponentDeclaration<Main>& d) {
    d.Field("panel_Setting1", &Main::panel_Setting1);
    d.Field("panel_Setting2", &Main::panel_Setting2);
    d.Method("OnClick_Exit", &Main::OnClick_Exit);
    d.Method("OnClick_Setting", &Main::OnClick_Setting);
    d.Method("OnClick_CloseSetting", &Main::OnClick_CloseSetting);
    d.Method("OnClick_Start", &Main::OnClick_Start);
    d.Method("OnClick_StartEndless", &Main::OnClick_StartEndless);
    d.Method("OnClick_LeaderBoard", &Main::OnClick_LeaderBoard);
    d.Method("OnClick_FreeCoins", &Main::OnClick_FreeCoins);
});

}  // namespace henstorm
