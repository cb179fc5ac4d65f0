#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/SingletonMonoDontDestroy.h"
#include "meta/AudioReachedEventArgs.h"
#include "meta/ETypeAudio.h"
#include "meta/VoskListAudioClipInfo.h"
#include "meta/VoskMixAudioClipModel.h"
#include "meta/VoskMixAudioSourceModel.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/sdk/Haptics.h"
#include "platform/ui/Image.h"

namespace henstorm {

template <class T>
class ComponentDeclaration;

/// The framework's audio manager, for screens that use it (the game plays through `Music` and
/// `FXSound`): named effects, music from a list or as a mix of layers each looped on its own pair of
/// sources with its stored volume, the three stored switches ("KeySfx", "KeyMusic", "KeyVibrate") with
/// their events, and haptics. Long-lived single instance. Main thread.
class AudioManager : public SingletonMonoDontDestroy<AudioManager> {
public:
    /// `PlayVibrate`'s type for the device's vibration; 0 to 6 are the haptics library's patterns.
    static constexpr int kDeviceVibration = 7;

    static inline Event<const AudioReachedEventArgs&> OnChangeSfxValue;
    static inline Event<const AudioReachedEventArgs&> OnChangeMusicValue;
    static inline Event<const AudioReachedEventArgs&> OnChangeVibrate;

    std::vector<const AudioClip*> listSfx;
    std::vector<VoskListAudioClipInfo> _listAudioSoundInfo;
    std::vector<const AudioClip*> listMusic;
    std::vector<VoskMixAudioClipModel> _listMixAudioClip;
    /// The mix playing, or nullptr. Points into `_listMixAudioClip`.
    VoskMixAudioClipModel* _mixAudioCurrent = nullptr;
    ComponentRef<AudioSource> sfxSource;
    ComponentRef<AudioSource> musicSource;
    /// One per layer of the largest mix.
    std::vector<VoskMixAudioSourceModel> _listMixMusicSource;
    ETypeAudio _typeAudio = ETypeAudio::Single;
    /// One switch drives both effects and music.
    bool isOneButtonSelect = false;
    AudioReachedEventArgs sfxReachedEventArgs;
    AudioReachedEventArgs musicReachedEventArgs;
    AudioReachedEventArgs vibrateReachedEventArgs;
    /// Looping effects by clip name.
    std::map<std::string, ComponentRef<AudioSource>> dicSfxLoop;

    // --- switches
    bool IsEnableSfx() const { return isEnableSfx_; }
    void SetEnableSfx(bool enable);
    bool IsEnableMusic() const { return isEnableMusic_; }
    void SetEnableMusic(bool enable);
    bool IsEnableVibrate() const { return isEnableVibrate_; }
    void SetEnableVibrate(bool enable);
    void SwitchSfxVolume() { SetEnableSfx(!isEnableSfx_); }
    void SwitchMusicVolume() { SetEnableMusic(!isEnableMusic_); }
    void SwitchVibrate() { SetEnableVibrate(!isEnableVibrate_); }
    /// Toggles and shows the switch's face on each image.
    void SwitchSfxVolume(const std::vector<Image*>& images);
    void SwitchMusicVolume(const std::vector<Image*>& images);
    /// Reads the stored switches and activates the sources of the music mode.
    void RefreshAudio();

    // --- effects
    void PlaySfx(const std::string& sfxName, float volume, bool isOneShot);
    void PlaySfx(const std::string& sfxName, bool isOneShot) { PlaySfx(sfxName, 1.0f, isOneShot); }
    void PlaySfx(const AudioClip* clip, float volume, bool isOneShot);
    void StopSfx(const std::string& sfxName);
    /// A new child object `nameSfx` with a source that does not play on creation.
    AudioSource& AddNewAudioSource(const std::string& nameSfx);

    // --- music
    /// A random clip of `listMusic`; a volume below 0 keeps the source's.
    void PlayMusic(float volume, bool isLoop);
    void PlayMusic(const std::string& musicName, float volume, bool isLoop, bool isContinue,
                   VoskMixAudioClipModel* mixAudio);
    void PauseMusic();
    void StopMusic();
    void SetPitchMusic(float pitch);
    void SetVolumeMusic(float volume);
    float GetVolumeMusic() const;
    bool IsPlayMusic() const;
    float GetTimeMusicCurrent() const;
    const AudioClip* GetAudioMusic(const std::string& musicName) const;
    bool IsReadyMusic(const std::string& musicName) const { return GetAudioMusic(musicName) != nullptr; }
    /// Seconds; −1 when no clip has that name.
    float GetLenghtMusic(const std::string& musicName) const;
    void AddAudioClipMusic(const AudioClip* clip);
    std::vector<VoskMixAudioClipModel>& ListMixAudioClip() { return _listMixAudioClip; }

    // --- haptics
    /// Nothing while vibration is off; 7 vibrates the device, 0 to 6 play the library's patterns.
    void PlayVibrate(int type);
    void TriggerDefault();
    void TriggerVibrate();
    void TriggerSelection() { PlayHaptic(HapticType::Selection); }
    void TriggerSuccess() { PlayHaptic(HapticType::Success); }
    void TriggerWarning() { PlayHaptic(HapticType::Warning); }
    void TriggerFailure() { PlayHaptic(HapticType::Failure); }
    void TriggerLightImpact() { PlayHaptic(HapticType::LightImpact); }
    void TriggerMediumImpact() { PlayHaptic(HapticType::MediumImpact); }
    void TriggerHeavyImpact() { PlayHaptic(HapticType::HeavyImpact); }

    /// Replaces every source under the manager with two new children "sfx" and "music".
    void SetupAudioSource();
    void ReloadAudio() {}

    static void Declare(ComponentDeclaration<AudioManager>& declaration);

protected:
    void Initialization() override;

private:
    void PlayHaptic(HapticType type);
    Haptics& haptics();
    void ShowFace(const std::vector<Image*>& images, bool on, const AudioReachedEventArgs& faces);

    bool isEnableSfx_ = true;
    bool isEnableMusic_ = true;
    bool isEnableVibrate_ = true;
};

}  // namespace henstorm
