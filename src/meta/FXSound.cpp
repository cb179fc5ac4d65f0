/*
 * Plays sounds through two audio sources. The static play calls go to the live player in THIS and
 * use its fxSound, so they stay silent until Start has claimed the slot and looked that source up.
 * The gun, count and win calls work on the SoundGun of the player they are called on. Gun loops
 * and the count share that source, so starting one replaces the other's clip.
 */
#include "meta/FXSound.h"

#include "meta/GameKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

// Takes the first match in the world's object order. An object already asked to be destroyed is
// passed over, so a caller is not handed a player that is about to go.
FXSound* FXSound::FindInScene() {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    for (GameObject* object : world->objects()) {
        if (!object->activeInHierarchy() || object->destroyRequested()) continue;
        if (auto* player = object->GetComponent<FXSound>(); player && player->enabled()) return player;
    }
    return nullptr;
}

// The clip is read through THIS, so the slot is tested here as well as in PlayOneShot.
void FXSound::PlayClick() { PlayOneShot(THIS ? THIS->ButtonClick : nullptr); }

void FXSound::PlayOneShot(const AudioClip* clip) {
    AudioSource* source = THIS ? THIS->fxSound.Get() : nullptr;
    if (source && clip) source->PlayOneShot(clip);
}

void FXSound::PlayAsClip(const AudioClip* clip) {
    AudioSource* source = THIS ? THIS->fxSound.Get() : nullptr;
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

void FXSound::Sound_GunStype1() { LoopOnGun(PlayerGun1); }
void FXSound::Sound_GunStype2() { LoopOnGun(PlayerGun2); }
void FXSound::Sound_GunStype3() { LoopOnGun(PlayerGun3); }

void FXSound::SoundGunStop() {
    if (SoundGun) SoundGun->Stop();
}

// Leaves the loop flag as it was: a count started after a gun loop on this source repeats until
// SoundGunStop.
void FXSound::Sound_Timecount() {
    if (!SoundGun) return;
    SoundGun->clip = FinishCountCoins;
    SoundGun->Play();
}

// Assigns no clip, so the one set by a gun loop or the count stays on SoundGun.
void FXSound::PlayerWinMethod() {
    if (SoundGun && PlayerWin) SoundGun->PlayOneShot(PlayerWin);
}

void FXSound::StopEffects() {
    // Looks the source up afresh instead of using fxSound, which is empty until Start has run.
    if (auto* source = gameObject().GetComponent<AudioSource>()) source->Stop();
}

void FXSound::LoopOnGun(const AudioClip* clip) {
    if (!SoundGun) return;
    SoundGun->clip = clip;
    SoundGun->Play();
    SoundGun->SetLoop(true);
}

void FXSound::Start() {
    THIS.ClaimLongLived(*this);  // a later copy goes at the end of the frame; the rest of this step runs
    fxSound = gameObject().GetComponent<AudioSource>();
    if (SoundGun) SoundGun->category = SoundCategory::Loop;  // the gun's loop sits under the hits
    const SettingsStore* store = SettingsStore::Current();
    // The stored switch serves directly as the volume: 0 silences the source, and 1, also the
    // value when nothing is stored, plays it at full volume. It is read once here, and SoundGun's
    // volume is not touched.
    if (fxSound && store) fxSound->SetVolume(static_cast<float>(GameKeys::Sound.Read(*store)));
}

void FXSound::OnDestroy() { THIS.Release(*this); }

// fxSound is not declared here because Start fills it in from the player's own object.
HENSTORM_REGISTER_COMPONENT(FXSound, [](ComponentDeclaration<FXSound>& d) {
    d.Field("SoundGun", &FXSound::SoundGun);
    d.Field("ButtonClick", &FXSound::ButtonClick);
    d.Field("PlayerWin", &FXSound::PlayerWin);
    d.Field("FinishCountCoins", &FXSound::FinishCountCoins);
    d.Field("PlayerGetItem", &FXSound::PlayerGetItem);
    d.Field("PlayerGun1", &FXSound::PlayerGun1);
    d.Field("PlayerGun2", &FXSound::PlayerGun2);
    d.Field("PlayerGun3", &FXSound::PlayerGun3);
    d.Field("BonusTime", &FXSound::BonusTime);
    d.Field("RandomCoins", &FXSound::RandomCoins);
    d.Field("StoneDestruction", &FXSound::StoneDestruction);
    d.Field("ChickenDie", &FXSound::ChickenDie);
    d.Field("BossDie", &FXSound::BossDie);
    d.Field("PlayerDie", &FXSound::PlayerDie);
    d.Field("coinPickup", &FXSound::coinPickup);
    d.Field("ChickenFly", &FXSound::ChickenFly);
    d.Field("SpinningSound", &FXSound::SpinningSound);
    d.Field("SpinningLose", &FXSound::SpinningLose);
    d.Field("DisActiveBtn", &FXSound::DisActiveBtn);
    d.Field("Gift1", &FXSound::Gift1);
    d.Field("Gift2", &FXSound::Gift2);
    d.Field("GiftSuccess", &FXSound::GiftSuccess);
    d.Field("none", &FXSound::none);
    d.Field("PlayerDie1", &FXSound::PlayerDie1);
    d.Field("PlayerDie2", &FXSound::PlayerDie2);
    d.Field("Camera", &FXSound::Camera);
    d.Method("Sound_GunStype1", &FXSound::Sound_GunStype1);
    d.Method("Sound_GunStype2", &FXSound::Sound_GunStype2);
    d.Method("Sound_GunStype3", &FXSound::Sound_GunStype3);
    d.Method("SoundGunStop", &FXSound::SoundGunStop);
    d.Method("Sound_Timecount", &FXSound::Sound_Timecount);
    d.Method("PlayerWinMethod", &FXSound::PlayerWinMethod);
});

}  // namespace henstorm
