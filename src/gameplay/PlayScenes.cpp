/*
 * Freezes the running scene behind a pause panel and handles the ship's return and its gun
 * cycling. Clicks and keys share one path: Update presses the buttons rather than calling
 * PauseGame, so the button's own listener does the work. CheckPaused is shared with Player, which
 * reads it before it touches the time scale. This code sets the flag to 1, and resuming goes
 * through the panel's resume button.
 */
#include "gameplay/PlayScenes.h"

#include "gameplay/GunShot.h"
#include "gameplay/PauseInGame.h"
#include "gameplay/Player.h"
#include "meta/FXSound.h"
#include "meta/Music.h"
#include "platform/engine/ClassStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

// The click comes after the StopEffects calls so that they cannot cut it off. Setting the flag
// makes a finger release in Player::FollowFingerState write a time scale of 0 instead of its slow
// motion.
void PlayScenes::PauseGame() {
    CheckPaused = 1;
    Music::StopTune();
    if (FXSound::THIS) FXSound::THIS->StopEffects();
    if (FXSound* inScene = FXSound::FindInScene()) inScene->StopEffects();
    // The gun's loop is on its own source; it must not play on over the pause panel.
    if (Player* ship = Player::instance)
        if (GunShot* gun = ship->MountedGun()) gun->StopLoopSound();
    FXSound::PlayClick();
    Time::SetTimeScale(0);
    if (GameObject* panel = panel_Pause.Get()) panel->SetActive(true);
}

void PlayScenes::UpLevel() {
    GameObject* ship = Player_Ingame.Get();
    if (!ship) return;
    // Moved before it is shown, so the ship does not appear for a moment at its old place.
    ship->transform().SetPosition({0, -3, 0});
    ship->SetActive(true);
}

// The requested type always differs from the mounted one, so ChangeStypeGun swaps guns here and
// never takes its upgrade branch. A type outside 0 to 2 is left alone.
void PlayScenes::ChangeStype() {
    Player* ship = Player::instance;
    if (!ship) return;
    switch (ship->numberStypeLast) {
        case 0:
            ship->ChangeStypeGun(1);
            break;
        case 1:
            ship->ChangeStypeGun(2);
            break;
        case 2:
            ship->ChangeStypeGun(0);
            break;
        default:
            break;
    }
}

void PlayScenes::Update() {
    const bool pauseKey = Input::GetKeyDown(KeyCode::P) || Input::GetKeyDown(KeyCode::Escape);
    // One branch at most runs per frame, so the key press that pauses cannot also resume. Focus
    // loss only pauses; coming back needs a key or the resume button.
    if (CheckPaused == 0 && (pauseKey || Input::focusLost())) {
        if (btn_Pause) btn_Pause->Press();
    } else if (CheckPaused != 0 && pauseKey) {
        const PauseInGame* panel = panel_Pause ? panel_Pause->GetComponent<PauseInGame>() : nullptr;
        if (panel && panel->btn_Resume) panel->btn_Resume->Press();
    }
}

void PlayScenes::Start() {
    if (!btn_Pause) return;
    // The listener holds a ComponentRef and resolves it on each click, so a button that outlives
    // this component finds null instead of a dangling pointer.
    btn_Pause->onClick.AddListener([self = ComponentRef<PlayScenes>(this)] {
        if (PlayScenes* buttons = self.Get()) buttons->PauseGame();
    });
}

// The flag is static and belongs to no single scene object, so it needs its own reset to 0.
HENSTORM_CLASS_STATICS(PlayScenes, [] { PlayScenes::CheckPaused = 0; })

HENSTORM_REGISTER_COMPONENT(PlayScenes, [](ComponentDeclaration<PlayScenes>& d) {
    d.Field("btn_Pause", &PlayScenes::btn_Pause);
    d.Field("Player_Ingame", &PlayScenes::Player_Ingame);
    d.Field("panel_Pause", &PlayScenes::panel_Pause);
    d.Method("PauseGame", &PlayScenes::PauseGame);
    d.Method("UpLevel", &PlayScenes::UpLevel);
    d.Method("ChangeStype", &PlayScenes::ChangeStype);
});

}  // namespace henstorm
