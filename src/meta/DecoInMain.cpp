/*
 * Sets up the home screen once and then keeps its labels in step with the stored progress. Start
 * fixes the endless lock for the whole visit and begins a chain of routines, each revealing one
 * decoration and starting the next. Update reads the coins and the vibration switch every frame,
 * so changes made elsewhere show without an event. The switch is a static value shared by the
 * whole program.
 */
#include "meta/DecoInMain.h"

#include <string>

#include "meta/BridgeCalls.h"
#include "meta/FXSound.h"
#include "meta/Music.h"
#include "meta/StoredProgress.h"
#include "platform/engine/Application.h"
#include "platform/engine/ClassStatics.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

namespace {
constexpr int kHomeTune = 0;
constexpr double kDecorationSeconds = 0.05;
}  // namespace

void DecoInMain::Start() {
    // Sets normal speed whatever time scale the previous screen left behind.
    Time::SetTimeScale(1);
    CheckVibrate = 1;
    checklevelUnlock = StoredProgress::Current().LevelCompleted();
    // Winning level 3 leaves the button locked and winning level 4 opens it. The lock overlay
    // takes the opposite value, so the two always agree.
    const bool open = checklevelUnlock >= kEndlessUnlockLevel;
    if (EndlessBtn) EndlessBtn->interactable = open;
    UnlockGameObj.SetActive(!open);
    Music::PlayTune(kHomeTune);
    // ShowDecoration indexes the list without a check of its own, so an empty list must not start
    // the chain.
    if (!enemy_deco.empty()) StartRoutine(ShowDecoration(0));
}

void DecoInMain::Update() {
    const int gold = StoredProgress::Current().Coins();
    // The label starts from -1, so the first frame writes the text even with zero coins.
    if (GoldText && gold != shownGold_) {
        GoldText->text = "GOLD: " + std::to_string(gold);
        shownGold_ = gold;
    }
    // Any value other than 1 shows the off face.
    ShowVibrateFace(CheckVibrate == 1);
}

Routine DecoInMain::ShowDecoration(int index) {
    FXSound::PlayOneShot(FXSound::THIS ? FXSound::THIS->ChickenFly : nullptr);
    co_await WaitSeconds(kDecorationSeconds);
    // The sound comes first and the decoration 0.05 s later, so the fifth one appears after about
    // 0.25 s. The list must not shrink while the chain runs, because the index was checked before
    // the wait.
    enemy_deco[index].SetActive(true);
    if (index + 1 < static_cast<int>(enemy_deco.size())) StartRoutine(ShowDecoration(index + 1));
}

void DecoInMain::OpenSpinWheel() {
    FXSound::PlayClick();
    SpinWheelObj.SetActive(true);
}

void DecoInMain::CloseSpinWheel() {
    FXSound::PlayClick();
    SpinWheelObj.SetActive(false);
}

void DecoInMain::ShowLB() {
    FXSound::PlayClick();
    BridgeCalls::ShowLeaderboardUI();
}

void DecoInMain::QuitGame() { Application::Quit(); }

void DecoInMain::VibrateOn() {
    FXSound::PlayClick();
    // Switches the face at once instead of waiting for the next Update, which then draws the same
    // face from CheckVibrate.
    ShowVibrateFace(true);
    CheckVibrate = 1;
}

void DecoInMain::VibrateOff() {
    FXSound::PlayClick();
    ShowVibrateFace(false);
    CheckVibrate = 0;
}

void DecoInMain::ShowVibrateFace(bool on) const {
    // The two faces are set as opposites, so exactly one is switched on.
    VibrateOnObj.SetActive(on);
    VibrateOffObj.SetActive(!on);
}

// Being static, the switch keeps its value across scenes, though Start turns it on again at each
// visit.
HENSTORM_CLASS_STATICS(DecoInMain, [] { DecoInMain::CheckVibrate = 0; })

HENSTORM_REGISTER_COMPONENT(DecoInMain, [](ComponentDeclaration<DecoInMain>& d) {
    d.Field("enemy_deco", &DecoInMain::enemy_deco);
    d.Field("EndlessBtn", &DecoInMain::EndlessBtn);
    d.Field("UnlockGameObj", &DecoInMain::UnlockGameObj);
    d.Field("SpinWheelObj", &DecoInMain::SpinWheelObj);
    d.Field("GoldText", &DecoInMain::GoldText);
    d.Field("VibrateOnObj", &DecoInMain::VibrateOnObj);
    d.Field("VibrateOffObj", &DecoInMain::VibrateOffObj);
    // These strings are the names the methods are declared under, so renaming one also affects the
    // scene bindings that use it.
    d.Method("OpenSpinWheel", &DecoInMain::OpenSpinWheel);
    d.Method("CloseSpinWheel", &DecoInMain::CloseSpinWheel);
    d.Method("ShowLB", &DecoInMain::ShowLB);
    d.Method("QuitGame", &DecoInMain::QuitGame);
    d.Method("VibrateOn", &DecoInMain::VibrateOn);
    d.Method("VibrateOff", &DecoInMain::VibrateOff);
});

}  // namespace henstorm
