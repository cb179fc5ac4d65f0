/*
 * Drives a settings panel wired to a live music player and a live effects player, from opening it
 * through pressing its two switches to closing it. A press runs from the panel to the stored
 * value, the source's volume and the switch image, and the tests read those ends directly. Where
 * the order of a click and a volume change matters, they read a log kept by the audio output
 * instead, cleared after the panel opens so that it holds the tested action alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/FXSound.h"
#include "meta/Music.h"
#include "meta/Settings.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// The silent output, noting every voice started with its volume and every volume change in order.
class RecordingOutput : public NullAudioOutput {
public:
    struct Call {
        std::string what;  // "start <clip>" or "volume"
        float volume;
    };
    // Entries carry no voice id, so a volume change on the music looks the same as one on the
    // effects; a search has to start at the right place.
    std::vector<Call> calls;

    VoiceId StartVoice(const VoiceStart& start) override {
        calls.push_back({"start " + start.clip->name, start.volume});
        // The base still handles the call, so the mixer gets its voice id as it would without the
        // log.
        return NullAudioOutput::StartVoice(start);
    }
    void SetVoiceVolume(VoiceId voice, float volume) override {
        calls.push_back({"volume", volume});
        NullAudioOutput::SetVoiceVolume(voice, volume);
    }
};

// Both sound players started, and a settings panel with two switch images, inactive until opened.
class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() {
        auto out = std::make_unique<RecordingOutput>();
        // The raw pointer is taken before the move, because the mixer owns the output from then
        // on.
        output = out.get();
        world->AddModule(std::make_unique<AudioMixer>(std::move(out)));
        world.UseSettings(store);
        // Both switches are on before a player exists, since a player takes its volume from the
        // store.
        store.SetInt("Music", 1);
        store.SetInt("Sound", 1);

        // Built inactive so that the source has its clip and loop flag before it wakes.
        GameObject& musicObject = world->CreateObject("Music", nullptr, false);
        auto& tune = musicObject.AddComponent<AudioSource>();
        tune.clip = Clip("SettingsTest.tune", 60);
        tune.SetLoop(true);
        music = &musicObject.AddComponent<Music>();
        musicObject.SetActive(true);
        GameObject& fxObject = world->CreateObject("FXSound");
        fxObject.AddComponent<AudioSource>().playOnAwake = false;
        fx = &fxObject.AddComponent<FXSound>();
        fx->ButtonClick = Clip("SettingsTest.click", 0.2f);
        world.Step();

        // Left inactive because opening the panel writes both switches; each test chooses when
        // that happens.
        panelObject = &world->CreateObject("Settings", nullptr, false);
        panel = &panelObject->AddComponent<Settings>();
        // Off comes first and on second, the order of the stored values 0 and 1.
        panel->buttonClickSprite = {&off, &on};
        panel->buttonMusicGame = &world->CreateObject("music switch").AddComponent<Image>();
        // This image shows the effects switch, stored under "Sound"; the music's is the one above.
        panel->buttonMusicBackground = &world->CreateObject("sound switch").AddComponent<Image>();
    }
    static const AudioClip* Clip(const std::string& name, float seconds) {
        AudioClipLibrary::Instance().SetLength(name, seconds);
        return AudioClipLibrary::Instance().Find(name);
    }
    // Index in `output->calls` of the first call named `what` from `from` on, or -1.
    int CallIndex(const std::string& what, std::size_t from = 0) const {
        for (std::size_t i = from; i < output->calls.size(); ++i)
            if (output->calls[i].what == what) return static_cast<int>(i);
        // Rule this out before using the result as an index or as `from`, where -1 would become a
        // huge unsigned value.
        return -1;
    }

    SettingsStore store;  // outlives the world, whose settings it is
    TestWorld world;
    RecordingOutput* output = nullptr;
    Sprite off{"off"}, on{"on"};
    Music* music = nullptr;
    FXSound* fx = nullptr;
    GameObject* panelObject = nullptr;
    Settings* panel = nullptr;
};

TEST_F(SettingsTest, OpeningThePanelSwitchesBothOnButLeavesAMutedSourceMuted) {
    store.SetInt("Music", 0);
    store.SetInt("Sound", 0);
    // Muted by hand, so the source would reveal it if opening the panel also restored the volume.
    music->musicAudioSource->SetVolume(0);
    panelObject->SetActive(true);
    EXPECT_EQ(store.GetInt("Music"), 1);
    EXPECT_EQ(store.GetInt("Sound"), 1);
    EXPECT_EQ(panel->buttonMusicGame->sprite, &on);
    EXPECT_EQ(panel->buttonMusicBackground->sprite, &on);
    EXPECT_FLOAT_EQ(music->musicAudioSource->volume(), 0) << "until the switch is pressed";
}

TEST_F(SettingsTest, ASwitchThatWasNeverSetIsOn) {
    store.DeleteKey("Music");
    // Called on the closed panel, because opening it would store 1 and the missing key would be
    // gone.
    panel->ChangeButtonMusic();
    EXPECT_EQ(panel->buttonMusicGame->sprite, &on);
    panel->ButtonMusicClicked();
    // The default of -1 tells a stored 0 from a key that is still missing.
    EXPECT_EQ(store.GetInt("Music", -1), 0) << "the first press switches it off";
}

TEST_F(SettingsTest, EachSwitchFlipsItsStoredValueTheVolumeAndTheFace) {
    struct Case {
        const char* key;
        const char* press;  // as a scene's button calls it
        AudioSource* source;
        const ComponentRef<Image>* face;
    };
    // Opening stores 1 for both switches, so three presses of each give 0, 1, 0.
    panelObject->SetActive(true);
    for (const Case& c :
         {Case{"Music", "ButtonMusicClicked", music->musicAudioSource.Get(), &panel->buttonMusicGame},
          Case{"Sound", "ButtonBackgroundMusicClicked", fx->fxSound.Get(), &panel->buttonMusicBackground}}) {
        SCOPED_TRACE(c.key);
        for (int expected : {0, 1, 0}) {
            ASSERT_TRUE(ComponentRegistry::CallMethod(*panel, c.press));
            EXPECT_EQ(store.GetInt(c.key), expected);
            EXPECT_FLOAT_EQ(c.source->volume(), static_cast<float>(expected));
            EXPECT_EQ((*c.face)->sprite, expected ? &on : &off);
        }
    }
    // The loop left the music switch at 0, so the source is playing here at volume 0.
    EXPECT_TRUE(music->musicAudioSource->isPlaying()) << "muting does not stop the music";
}

TEST_F(SettingsTest, SwitchingEffectsOffClicksAtFullVolumeFirstAndSwitchingThemOnClicksSilently) {
    panelObject->SetActive(true);
    output->calls.clear();
    panel->ButtonBackgroundMusicClicked();
    int click = CallIndex("start SettingsTest.click");
    ASSERT_GE(click, 0);
    EXPECT_FLOAT_EQ(output->calls[click].volume, 1);
    // Searching from the click on ignores earlier volume changes; with none after it the result is
    // -1 and the next check fails.
    int mute = CallIndex("volume", click);
    ASSERT_GT(mute, click) << "the mute comes after the click";
    EXPECT_FLOAT_EQ(output->calls[mute].volume, 0);

    // Without this the search would find the first press's click again, at volume 1.
    output->calls.clear();
    panel->ButtonBackgroundMusicClicked();
    click = CallIndex("start SettingsTest.click");
    ASSERT_GE(click, 0);
    EXPECT_FLOAT_EQ(output->calls[click].volume, 0);
}

TEST_F(SettingsTest, DisableClicksAndHidesThePanel) {
    panelObject->SetActive(true);
    output->calls.clear();
    panel->Disable();
    EXPECT_FALSE(panelObject->activeSelf());
    EXPECT_GE(CallIndex("start SettingsTest.click"), 0);
}

}  // namespace
}  // namespace henstorm::test
