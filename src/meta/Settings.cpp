/*
 * Keeps two on/off switches in the settings store and mirrors them in audio volumes and button
 * images. A press goes through `Toggle`, which stores the flipped value; that value becomes the
 * source's volume, and the image is then redrawn from the store. Enabling the panel writes both
 * switches as on before it draws them.
 */
#include "meta/Settings.h"

#include "meta/FXSound.h"
#include "meta/GameKeys.h"
#include "meta/Music.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

namespace {
// Without a store the key's declared default stands in, so the faces can still be drawn.
int StoredSwitch(const IntSetting& key) {
    const SettingsStore* store = SettingsStore::Current();
    return store ? key.Read(*store) : key.defaultValue;
}

// The switch value doubles as the volume: 0 is silent and 1 is full. An unset source is left
// alone.
void SetVolume(const ComponentRef<AudioSource>& source, int value) {
    if (source) source->SetVolume(static_cast<float>(value));
}
}  // namespace

void Settings::ButtonMusicClicked() {
    FXSound::PlayClick();
    int on = Toggle(GameKeys::Music);
    // The player may not exist; the stored switch and its face change all the same.
    if (Music::THIS) SetVolume(Music::THIS->musicAudioSource, on);
    ChangeButtonMusic();
}

void Settings::ButtonBackgroundMusicClicked() {
    FXSound::PlayClick();  // before the mute, so switching effects off still clicks
    int on = Toggle(GameKeys::Sound);
    if (FXSound::THIS) SetVolume(FXSound::THIS->fxSound, on);
    ChangeButtonBackgroundMusic();
}

void Settings::ChangeButtonMusic() { ShowFace(buttonMusicGame, GameKeys::Music); }

void Settings::ChangeButtonBackgroundMusic() { ShowFace(buttonMusicBackground, GameKeys::Sound); }

void Settings::Disable() {
    FXSound::PlayClick();
    gameObject().SetActive(false);
}

void Settings::OnEnable() {
    if (SettingsStore* store = SettingsStore::Current()) {
        GameKeys::Music.Write(*store, 1);
        GameKeys::Sound.Write(*store, 1);
        store->Save();
    }
    // Both faces are read back from the store, so they are drawn after the writes above.
    ChangeButtonMusic();
    ChangeButtonBackgroundMusic();
}

int Settings::Toggle(const IntSetting& key) {
    // A stored value other than 1 counts as off and flips to 1, so the result is 0 or 1 whatever
    // was stored.
    int value = StoredSwitch(key) == 1 ? 0 : 1;
    if (SettingsStore* store = SettingsStore::Current()) {
        key.Write(*store, value);
        store->Save();
    }
    return value;
}

void Settings::ShowFace(const ComponentRef<Image>& image, const IntSetting& key) const {
    std::size_t face = StoredSwitch(key) == 1 ? 1 : 0;
    // The bounds check keeps the present sprite when the scene supplies fewer than two faces.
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
