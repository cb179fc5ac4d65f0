#include "meta/Settings.h"

#include "meta/FXSound.h"
#include "meta/Music.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

namespace {
constexpr const char* kMusicKey = "Music";
constexpr const char* kSoundKey = "Sound";

int StoredSwitch(const char* key) {
    const SettingsStore* store = SettingsStore::Current();
    return store ? store->GetInt(key) : 0;
}

void SetVolume(const ComponentRef<AudioSource>& source, int value) {
    if (source) source->SetVolume(static_cast<float>(value));
}
}  // namespace

void Settings::ButtonMusicClicked() {
    FXSound::PlayClick();
    int on = Toggle(kMusicKey);
    if (Music::THIS) SetVolume(Music::THIS->musicAudioSource, on);
    ChangeButtonMusic();
}

void Settings::ButtonBackgroundMusicClicked() {
    FXSound::PlayClick();  // before the mute, so switching effects off still clicks
    int on = Toggle(kSoundKey);
    if (FXSound::THIS) SetVolume(FXSound::THIS->fxSound, on);
    ChangeButtonBackgroundMusic();
}

void Settings::ChangeButtonMusic() { ShowFace(buttonMusicGame, kMusicKey); }

void Settings::ChangeButtonBackgroundMusic() { ShowFace(buttonMusicBackground, kSoundKey); }

void Settings::Disable() {
    FXSound::PlayClick();
    gameObject().SetActive(false);
}

void Settings::OnEnable() {
    if (SettingsStore* store = SettingsStore::Current()) {
        store->SetInt(kMusicKey, 1);
        store->SetInt(kSoundKey, 1);
        store->Save();
    }
    ChangeButtonMusic();
    ChangeButtonBackgroundMusic();
}

int Settings::Toggle(const char* key) {
    int value = StoredSwitch(key) == 1 ? 0 : 1;
    if (SettingsStore* store = SettingsStore::Current()) {
        store->SetInt(key, value);
        store->Save();
    }
    return value;
}

void Settings::ShowFace(const ComponentRef<Image>& image, const char* key) const {
    std::size_t face = StoredSwitch(key) == 1 ? 1 : 0;
    if (image && face < buttonClickSprite.size()) image->sprite = buttonClickSprite[face];
}

HENSTORM_REGISTER_COMPONENT(Settings, [](ComponentDeclaration<Settings>& d) {
    d.Field("buttonClickSprite", &Settings::buttonClickSprite);
    d.Field("buttonMusicGame", &Settings::buttonMusicGame);
    d.Field("buttonMusicBackground", &Settings::buttonMusicBackground);
    d.Method("ButtonMusicClicked", &Settings::ButtonMusicClicked);
    d.Method("ButtonBackgroundMusicClicked", &Settings::ButtonBackgroundMusicClicked);
    d.Method("ChangeButtonMusic", &Settings::ChangeButtonMusic);
    d.Method("ChangeButtonBackgroundMusic", &Settings::ChangeButtonBackgroundMusic);
    d.Method("Disable", &Settings::Disable);
});

}  // namespace henstorm
