/*
 * Plays music and effects by name, keeps the sound, music and vibration switches and drives the
 * haptics. Initialization reads the stored switches and applies them through the setters, which
 * also write the value back and raise a change event. One-shot effects share sfxSource, while a
 * looping effect gets a child source of its own, kept in dicSfxLoop under the clip's name. Named
 * music plays on musicSource in Single mode, or on one source per layer in Mix mode.
 * SetupAudioSource rebuilds the effect and music sources from nothing.
 */
#include "meta/AudioManager.h"

#include "framework/core/VoskMobileUtils.h"
#include "platform/engine/ClassStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/sdk/SdkServices.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {
namespace {

// A switch counts as on when there is no store or the key was never written; any stored value but
// 0 is on.
bool StoredSwitch(const char* key) {
    const SettingsStore* store = SettingsStore::Current();
    return store ? store->GetInt(key, 1) != 0 : true;
}

// Without a store the choice is not written anywhere and lasts only as long as the manager's own
// field.
void StoreSwitch(const char* key, bool on) {
    if (SettingsStore* store = SettingsStore::Current()) store->SetInt(key, on ? 1 : 0);
}

// The first match wins when two clips share a name, and empty list entries are skipped.
const AudioClip* Named(const std::vector<const AudioClip*>& clips, const std::string& name) {
    for (const AudioClip* clip : clips)
        if (clip && clip->name == name) return clip;
    return nullptr;
}

}  // namespace

HENSTORM_CLASS_STATICS(AudioManager, [] {
    AudioManager::OnChangeSfxValue.Clear();
    AudioManager::OnChangeMusicValue.Clear();
    AudioManager::OnChangeVibrate.Clear();
})

void AudioManager::Initialization() {
    RefreshAudio();
    // Each layer's volume key is built from its position: layer 0 of the second mix gets
    // "Volume_1_0". Reordering mixes or layers therefore changes which stored volume a layer uses.
    for (std::size_t i = 0; i < _listMixAudioClip.size(); ++i) {
        auto& layers = _listMixAudioClip[i]._listAudioClip;
        for (std::size_t j = 0; j < layers.size(); ++j)
            layers[j].KeyVolumeAudio = "Volume_" + std::to_string(i) + "_" + std::to_string(j);
    }
}

// --- switches ------------------------------------------------------------------------------------

void AudioManager::RefreshAudio() {
    // The order matters when isOneButtonSelect is on: this call also stores the effects value
    // under the music key, and the next line reads it back. Stored effects 0 and music 1 thus end
    // with both off.
    SetEnableSfx(StoredSwitch(VoskMobileUtils::KeySfx));
    SetEnableMusic(StoredSwitch(VoskMobileUtils::KeyMusic));
    // Only the sources of the chosen mode are active: the single source in Single mode, the layer
    // sources in Mix mode.
    if (AudioSource* music = musicSource.Get()) music->gameObject().SetActive(_typeAudio == ETypeAudio::Single);
    for (VoskMixAudioSourceModel& model : _listMixMusicSource) model.SetActive(_typeAudio == ETypeAudio::Mix);
    SetEnableVibrate(StoredSwitch(VoskMobileUtils::KeyVibrate));
}

void AudioManager::SetEnableSfx(bool enable) {
    isEnableSfx_ = enable;
    if (AudioSource* sfx = sfxSource.Get()) sfx->SetMute(!enable);
    // With a single button for both, the music follows the effects switch. The reverse does not
    // hold: SetEnableMusic leaves the effects alone.
    if (isOneButtonSelect) SetEnableMusic(enable);
    StoreSwitch(VoskMobileUtils::KeySfx, enable);
    OnChangeSfxValue(sfxReachedEventArgs);
}

void AudioManager::SetEnableMusic(bool enable) {
    isEnableMusic_ = enable;
    // Sources are muted rather than stopped, so switching the music back on needs no new Play
    // call.
    if (AudioSource* music = musicSource.Get()) music->SetMute(!enable);
    for (VoskMixAudioSourceModel& model : _listMixMusicSource) model.SetMute(!enable);
    // Written before the event is raised, so a listener that reads the store sees the new value.
    StoreSwitch(VoskMobileUtils::KeyMusic, enable);
    OnChangeMusicValue(musicReachedEventArgs);
}

void AudioManager::SetEnableVibrate(bool enable) {
    isEnableVibrate_ = enable;
    StoreSwitch(VoskMobileUtils::KeyVibrate, enable);
    OnChangeVibrate(vibrateReachedEventArgs);
}

// The switch is flipped before the images are drawn, so they show the new state. Only the images
// passed in are updated; null entries are skipped.
void AudioManager::SwitchSfxVolume(const std::vector<Image*>& images) {
    SwitchSfxVolume();
    ShowFace(images, isEnableSfx_, sfxReachedEventArgs);
}

void AudioManager::SwitchMusicVolume(const std::vector<Image*>& images) {
    SwitchMusicVolume();
    ShowFace(images, isEnableMusic_, musicReachedEventArgs);
}

void AudioManager::ShowFace(const std::vector<Image*>& images, bool on, const AudioReachedEventArgs& faces) {
    for (Image* image : images)
        if (image) image->sprite = on ? faces.spriteOn : faces.spriteOff;
}

// --- effects -------------------------------------------------------------------------------------

void AudioManager::PlaySfx(const std::string& sfxName, float volume, bool isOneShot) {
    // The flat list is searched before the grouped ones, and the loop stops at the first hit. A
    // name found nowhere leaves the clip null, and the overload below then returns without a
    // sound.
    const AudioClip* clip = Named(listSfx, sfxName);
    for (std::size_t i = 0; !clip && i < _listAudioSoundInfo.size(); ++i)
        clip = Named(_listAudioSoundInfo[i]._listAudioClip, sfxName);
    PlaySfx(clip, volume, isOneShot);
}

void AudioManager::PlaySfx(const AudioClip* clip, float volume, bool isOneShot) {
    if (!clip) return;
    if (isOneShot) {
        AudioSource* sfx = sfxSource.Get();
        if (!sfx) return;
        sfx->SetVolume(volume);
        sfx->SetLoop(false);
        sfx->PlayOneShot(clip);
        return;
    }
    // The lookup inserts an empty reference for a new name. A child source is created when the
    // reference is empty, so playing the same loop again reuses its source.
    ComponentRef<AudioSource>& loop = dicSfxLoop[clip->name];
    if (!loop) loop = &AddNewAudioSource(clip->name);
    loop->clip = clip;
    loop->SetLoop(true);
    loop->Play();
}

// The stopped source stays in the map for the next play; unknown names are ignored.
void AudioManager::StopSfx(const std::string& sfxName) {
    auto found = dicSfxLoop.find(sfxName);
    if (found != dicSfxLoop.end() && found->second) found->second->Stop();
}

AudioSource& AudioManager::AddNewAudioSource(const std::string& nameSfx) {
    GameObject& child = gameObject().world().CreateObject(nameSfx, &gameObject(), false);
    auto& source = child.AddComponent<AudioSource>();
    // Set while the child is still inactive, so the source does not start by itself when the child
    // is activated below.
    source.playOnAwake = false;
    child.SetActive(true);
    return source;
}

// --- music ---------------------------------------------------------------------------------------

void AudioManager::PlayMusic(float volume, bool isLoop) {
    AudioSource* music = musicSource.Get();
    if (!music || listMusic.empty()) return;
    // The empty list was ruled out above, since its upper bound would be -1. With four clips the
    // bounds are 0 and 3.
    const AudioClip* clip = listMusic[static_cast<std::size_t>(Random::Range(0, static_cast<int>(listMusic.size()) - 1))];
    // Drawing the clip that is already set neither restarts it nor applies isLoop; only the volume
    // can change.
    if (music->clip != clip) {
        music->clip = clip;
        music->SetLoop(isLoop);
        music->Play();
    }
    // A negative volume means "leave it as it is".
    if (volume >= 0) music->SetVolume(volume);
}

void AudioManager::PlayMusic(const std::string& musicName, float volume, bool isLoop, bool isContinue,
                             VoskMixAudioClipModel* mixAudio) {
    if (_typeAudio == ETypeAudio::Mix) {
        // In Mix mode the mix object decides what plays; musicName, volume and isLoop are not
        // used. Asking for the current mix with isContinue keeps it running untouched.
        if (!mixAudio || (mixAudio == _mixAudioCurrent && isContinue)) return;
        _mixAudioCurrent = mixAudio;
        // Layers are matched to sources by index: a mix of two layers on three sources sets up 0
        // and 1 and stops 2. Layers beyond the number of sources are not played.
        for (std::size_t i = 0; i < _listMixMusicSource.size(); ++i) {
            if (i < mixAudio->_listAudioClip.size())
                _listMixMusicSource[i].Setup(mixAudio->_listAudioClip[i]);
            else
                _listMixMusicSource[i].Stop();  // a layer of the previous mix this one does not have
        }
        return;
    }
    AudioSource* music = musicSource.Get();
    if (!music) return;
    if (music->clip && isContinue && music->clip->name == musicName) return;
    // Stopped before the lookup, so an unknown name ends the current music and leaves silence.
    music->Stop();
    const AudioClip* clip = Named(listMusic, musicName);
    if (!clip) return;
    music->clip = clip;
    music->SetLoop(isLoop);
    music->Play();
    if (volume >= 0) music->SetVolume(volume);
}

void AudioManager::PauseMusic() {
    if (AudioSource* music = musicSource.Get()) music->Pause();
}

void AudioManager::StopMusic() {
    if (AudioSource* music = musicSource.Get()) music->Stop();
}

void AudioManager::SetPitchMusic(float) {
    // Shared by all calls, so a caller that sets the pitch every frame logs a single warning.
    static bool warned = false;
    if (!warned) Log::Warning("AudioManager: the sound back-end has no pitch; SetPitchMusic changes nothing");
    warned = true;
}

void AudioManager::SetVolumeMusic(float volume) {
    if (AudioSource* music = musicSource.Get()) music->SetVolume(volume);
}

float AudioManager::GetVolumeMusic() const {
    const AudioSource* music = musicSource.Get();
    return music ? music->volume() : 0.0f;
}

bool AudioManager::IsPlayMusic() const {
    const AudioSource* music = musicSource.Get();
    return music && music->isPlaying();
}

float AudioManager::GetTimeMusicCurrent() const {
    const AudioSource* music = musicSource.Get();
    return music ? music->time() : 0.0f;
}

const AudioClip* AudioManager::GetAudioMusic(const std::string& musicName) const { return Named(listMusic, musicName); }

float AudioManager::GetLenghtMusic(const std::string& musicName) const {
    const AudioClip* clip = GetAudioMusic(musicName);
    // -1 marks an unknown name, which keeps it apart from a clip of length 0.
    return clip ? clip->length : -1.0f;
}

// Duplicates are not filtered: a clip added twice takes two places in the random draw, while a
// search by name still returns the first.
void AudioManager::AddAudioClipMusic(const AudioClip* clip) {
    if (clip) listMusic.push_back(clip);
}

// --- haptics -------------------------------------------------------------------------------------

Haptics& AudioManager::haptics() { return SdkServices::Of(gameObject().world()).haptics(); }

void AudioManager::PlayVibrate(int type) {
    if (!isEnableVibrate_) return;
    // One special number asks for the plain device vibration; other numbers are checked against
    // the haptic types before the cast, and those out of range do nothing.
    if (type == kDeviceVibration)
        haptics().Vibrate();
    else if (type >= 0 && type < static_cast<int>(kHapticTypeCount))
        haptics().Play(static_cast<HapticType>(type));
}

void AudioManager::TriggerDefault() { haptics().Vibrate(); }

// The library's plain vibration is the device's on every back-end here.
void AudioManager::TriggerVibrate() { haptics().Vibrate(); }

void AudioManager::PlayHaptic(HapticType type) { haptics().Play(type); }

// --- set-up --------------------------------------------------------------------------------------

void AudioManager::SetupAudioSource() {
    World& world = gameObject().world();
    // The children to remove are collected first, because destroying them during the walk would
    // change the list being walked.
    std::vector<GameObject*> carriers;
    for (Transform* child : gameObject().transform().children())
        if (child->gameObject().GetComponentInChildren<AudioSource>()) carriers.push_back(&child->gameObject());
    for (GameObject* carrier : carriers) world.DestroyImmediate(*carrier);
    // A source on this very object can't be removed along with a child, so it is only disabled.
    if (auto* own = gameObject().GetComponent<AudioSource>()) own->SetEnabled(false);
    // The looping sources were children and have just been destroyed, so their entries go too;
    // later loops create new ones.
    dicSfxLoop.clear();
    sfxSource = &AddNewAudioSource("sfx");
    musicSource = &AddNewAudioSource("music");
}

void AudioManager::Declare(ComponentDeclaration<AudioManager>& d) {
    d.Enum<ETypeAudio>({{"Single", ETypeAudio::Single}, {"Mix", ETypeAudio::Mix}});
    d.Field("listSfx", &AudioManager::listSfx);
    d.Field("_listAudioSoundInfo", &AudioManager::_listAudioSoundInfo);
    d.Field("listMusic", &AudioManager::listMusic);
    d.Field("_listMixAudioClip", &AudioManager::_listMixAudioClip);
    d.Field("sfxSource", &AudioManager::sfxSource);
    d.Field("musicSource", &AudioManager::musicSource);
    d.Field("_listMixMusicSource", &AudioManager::_listMixMusicSource);
    d.Field("_typeAudio", &AudioManager::_typeAudio);
    d.Field("isOneButtonSelect", &AudioManager::isOneButtonSelect);
    d.Field("sfxReachedEventArgs", &AudioManager::sfxReachedEventArgs);
    d.Field("musicReachedEventArgs", &AudioManager::musicReachedEventArgs);
    d.Field("vibrateReachedEventArgs", &AudioManager::vibrateReachedEventArgs);
    // The cast picks the overload without arguments, as the name alone would be ambiguous.
    d.Method("SwitchSfxVolume", static_cast<void (AudioManager::*)()>(&AudioManager::SwitchSfxVolume));
    d.Method("SwitchMusicVolume", static_cast<void (AudioManager::*)()>(&AudioManager::SwitchMusicVolume));
    d.Method("SwitchVibrate", &AudioManager::SwitchVibrate);
    d.Method("PlayVibrate", &AudioManager::PlayVibrate);
    d.Method("TriggerDefault", &AudioManager::TriggerDefault);
    d.Method("TriggerVibrate", &AudioManager::TriggerVibrate);
    d.Method("TriggerSelection", &AudioManager::TriggerSelection);
    d.Method("TriggerSuccess", &AudioManager::TriggerSuccess);
    d.Method("TriggerWarning", &AudioManager::TriggerWarning);
    d.Method("TriggerFailure", &AudioManager::TriggerFailure);
    d.Method("TriggerLightImpact", &AudioManager::TriggerLightImpact);
    d.Method("TriggerMediumImpact", &AudioManager::TriggerMediumImpact);
    d.Method("TriggerHeavyImpact", &AudioManager::TriggerHeavyImpact);
    d.Method("StopMusic", &AudioManager::StopMusic);
    d.Method("PauseMusic", &AudioManager::PauseMusic);
}

HENSTORM_REGISTER_COMPONENT(AudioManager, &AudioManager::Declare);

}  // namespace henstorm
