#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/base/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

/// The long-lived sound-effect player: `fxSound` for one-shots, `SoundGun` for gun loops and the
/// counting sound, and every named clip (owned by the clip library, set in the scene). The first
/// player to start becomes `THIS` and survives scene loads; a later copy removes itself. Main thread.
class FXSound : public Behaviour {
public:
    /// The live player, or nullptr until the first one has started (cleared when it is destroyed).
    static inline InstanceSlot<FXSound> THIS;
    /// The first audio source on the player's own object, taken on the first frame; one-shots.
    ComponentRef<AudioSource> fxSound;
    /// Gun loops and the counting sound; never muted by the switches. Scene data.
    ComponentRef<AudioSource> SoundGun;

    const AudioClip* ButtonClick = nullptr;
    const AudioClip* PlayerWin = nullptr;
    const AudioClip* FinishCountCoins = nullptr;
    const AudioClip* PlayerGetItem = nullptr;
    const AudioClip* PlayerGun1 = nullptr;
    const AudioClip* PlayerGun2 = nullptr;
    const AudioClip* PlayerGun3 = nullptr;
    const AudioClip* BonusTime = nullptr;
    std::vector<const AudioClip*> RandomCoins;
    const AudioClip* StoneDestruction = nullptr;
    std::vector<const AudioClip*> ChickenDie;
    std::vector<const AudioClip*> BossDie;
    std::vector<const AudioClip*> PlayerDie;
    std::vector<const AudioClip*> coinPickup;
    const AudioClip* ChickenFly = nullptr;
    const AudioClip* SpinningSound = nullptr;
    const AudioClip* SpinningLose = nullptr;
    const AudioClip* DisActiveBtn = nullptr;
    const AudioClip* Gift1 = nullptr;
    const AudioClip* Gift2 = nullptr;
    const AudioClip* GiftSuccess = nullptr;
    /// Held for the scenes; no component plays these.
    const AudioClip* none = nullptr;
    const AudioClip* PlayerDie1 = nullptr;
    const AudioClip* PlayerDie2 = nullptr;
    const AudioClip* Camera = nullptr;

    /// The first enabled sound-effect player on an active object (`THIS` or another), or nullptr. For
    /// the current call only; it walks every object, so not for per-frame use.
    static FXSound* FindInScene();
    /// Plays `ButtonClick` once on the live player's `fxSound`; nothing without a live player.
    static void PlayClick();
    /// Plays `clip` once on the live player's `fxSound`; nothing without a live player or clip.
    static void PlayOneShot(const AudioClip* clip);
    /// Puts `clip` on the live player's `fxSound` as its clip and plays it (replacing the one it had, so a
    /// wheel's ticking stops when its prize sounds); nothing without a live player or clip.
    static void PlayAsClip(const AudioClip* clip);

    /// Loops the gun sound of gun type 1 (2, 3) on `SoundGun`.
    void Sound_GunStype1();
    void Sound_GunStype2();
    void Sound_GunStype3();
    /// Stops `SoundGun`.
    void SoundGunStop();
    /// Plays `FinishCountCoins` on `SoundGun`.
    void Sound_Timecount();
    /// Plays `PlayerWin` once on `SoundGun`.
    void PlayerWinMethod();
    /// Stops the audio source on this player's own object (the effect source), also before `Start`.
    void StopEffects();

    void Start() override;
    void OnDestroy() override;

private:
    /// Puts `clip` on `SoundGun`, plays it and loops it.
    void LoopOnGun(const AudioClip* clip);
};

}  // namespace henstorm
