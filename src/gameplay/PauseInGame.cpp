/*
 * Handles the buttons of the pause panel: resume the run, leave for another scene, or show the
 * leaderboard. Start wires each button to its handler through Bind. The ways out of the pause
 * share two pieces of global state, the time scale and PlayScenes::CheckPaused, and must restore
 * both. Leave records the scene change so that OnDestroy can set the time scale once more.
 */
#include "gameplay/PauseInGame.h"

#include "gameplay/GunShot.h"
#include "gameplay/PlayScenes.h"
#include "gameplay/Player.h"
#include "meta/BridgeCalls.h"
#include "meta/FXSound.h"
#include "meta/Music.h"
#include "meta/TrackingSceneController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {
namespace {

// The static player and the one found in the scene may be different objects, so both are silenced.
void StopEffects() {
    if (FXSound::THIS) FXSound::THIS->StopEffects();
    if (FXSound* inScene = FXSound::FindInScene()) inScene->StopEffects();
}

void PlayEffectSource(FXSound* player) {
    if (player && player->fxSound) player->fxSound->Play();
}

// The pause stopped the mounted gun's loop; it sounds again while the gun fires.
void ResumeGunSound() {
    Player* ship = Player::instance;
    // A ship that is gone or inactive must not start its gun loop again.
    if (!ship || !ship->gameObject().activeInHierarchy()) return;
    if (GunShot* gun = ship->MountedGun()) gun->StartLoopSound();
}

void Bind(ComponentRef<Button>& button, PauseInGame& panel, void (*handler)(PauseInGame&)) {
    if (!button) return;
    // The listener holds a component reference instead of a raw pointer, so a click that arrives
    // after the panel is gone does nothing. The handler is a plain function pointer, which means
    // the lambdas passed in can't capture anything.
    button->onClick.AddListener([self = ComponentRef<PauseInGame>(&panel), handler] {
        if (PauseInGame* p = self.Get()) handler(*p);
    });
}

}  // namespace

void PauseInGame::Start() {
    StopEffects();
    Bind(btn_Resume, *this, [](PauseInGame& p) { p.OnClick_Resume(); });
    Bind(btn_Home, *this, [](PauseInGame& p) { p.OnClick_Home(); });
    Bind(btn_Quit, *this, [](PauseInGame& p) { p.OnClick_Quit(); });
    Bind(btn_BackHome, *this, [](PauseInGame& p) { p.OnClick_BackHome(); });
}

// Undoes the pause piece by piece: flag, time scale, music, both effect players, then the gun
// loop. The panel is hidden last.
void PauseInGame::OnClick_Resume() {
    PlayScenes::CheckPaused = 0;
    FXSound::PlayClick();
    Time::SetTimeScale(1);
    if (Music::THIS && Music::THIS->musicAudioSource) Music::THIS->musicAudioSource->Play();
    PlayEffectSource(FXSound::THIS);
    PlayEffectSource(FXSound::FindInScene());
    ResumeGunSound();
    if (GameObject* panel = panel_Pause.Get()) panel->SetActive(false);
}

void PauseInGame::OnClick_Home() {
    Time::SetTimeScale(1);
    PlayScenes::CheckPaused = 0;
    FXSound::PlayClick();
    TrackingSceneController* tracker = TrackingSceneController::THIS;
    if (!tracker) return;
    // The tracker's state decides the destination: an endless run goes back to Main, an adventure
    // level to the map. In other states no scene is loaded.
    if (tracker->gameState == GameState::EndlessScene) {
        Leave("Main");
        tracker->gameState = GameState::HomeScene;
        StopEffects();
    } else if (tracker->gameState == GameState::AdventureScene) {
        Leave("Map_Level");
        tracker->gameState = GameState::BeforeStart;
        StopEffects();
    }
}

// Leaves the time scale and CheckPaused alone, so the run stays paused behind the leaderboard.
void PauseInGame::OnClick_Quit() {
    FXSound::PlayClick();
    BridgeCalls::ShowLeaderboardUI();
    Log::Info(" Clicked Ranking");
}

// Goes to Main without consulting the tracker, unlike OnClick_Home.
void PauseInGame::OnClick_BackHome() {
    FXSound::PlayClick();
    Time::SetTimeScale(1);
    PlayScenes::CheckPaused = 0;
    Leave("Main");
}

// Keeps the result of LoadScene, which OnDestroy tests; a panel destroyed for another reason
// leaves the time scale untouched.
void PauseInGame::Leave(const char* scene) { leaving_ = SceneManager::LoadScene(scene); }

void PauseInGame::OnDestroy() {
    // The finger lifted off the button slows the ship's game to half speed in this same frame; the
    // next scene starts at full speed all the same.
    if (leaving_) Time::SetTimeScale(1);
}

HENSTORM_REGISTER_COMPONENT(PauseInGame, [](ComponentDeclaration<PauseInGame>& d) {
    d.Field("btn_Resume", &PauseInGame::btn_Resume);
    d.Field("btn_Home", &PauseInGame::btn_Home);
    d.Field("btn_Quit", &PauseInGame::btn_Quit);
    d.Field("btn_BackHome", &PauseInGame::btn_BackHome);
    d.Field("panel_Pause", &PauseInGame::panel_Pause);
    d.Method("OnClick_Resume", &PauseInGame::OnClick_Resume);
    d.Method("OnClick_Home", &PauseInGame::OnClick_Home);
    d.Method("OnClick_Quit", &PauseInGame::OnClick_Quit);
    d.Method("OnClick_BackHome", &PauseInGame::OnClick_BackHome);
});

}  // namespace henstorm
