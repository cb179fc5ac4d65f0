/*
 * Tests the audio manager by its component state and by the sound it really produces, which a
 * captured output records as samples. Rebuild sets up a fresh world and its clips, and Make puts a
 * configured manager into that world. The settings store belongs to the fixture and outlives the
 * worlds, so calling both again stands for a restart of the program. Times given to the measuring
 * helpers count from the start of the current recording.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "meta/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/StandardWorld.h"
#include "platform/sdk/CountingHaptics.h"
#include "platform/sdk/SdkServices.h"
#include "platform/store/SettingsModule.h"
#include "platform/store/SettingsStore.h"
#include "support/CapturedAudio.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// A cosine starts at full amplitude, so a voice that starts or ends without a ramp clicks.
Pcm Cosine(double seconds, double hz, float amplitude) {
    // Sine supplies the length and format, and the loop then replaces each value. At i = 0 the
    // cosine is 1, so a clip of amplitude 0.3 begins with a jump of 0.3 from silence, far over the
    // 0.08 that the seam test allows.
    Pcm pcm = CapturedAudio::Sine(seconds, hz, amplitude);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = amplitude * static_cast<float>(std::cos(2 * M_PI * hz * i / CapturedAudio::kRate));
    return pcm;
}

// The framework audio in a world whose sound is captured, as a scene would set it up: effect and music
// sources, a mix of two layers on two pairs of sources.
class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() { Rebuild(); }

    // Everything tied to the old world is replaced here, so the manager, the clips and `audio`
    // from before the call must not be used afterwards.
    void Rebuild() {
        manager = nullptr;
        test = std::make_unique<TestWorld>();
        auto output = std::make_unique<CapturedAudio>();
        // The plain pointer has to be taken before the output is moved into the options, because
        // `output` is empty from then on.
        audio = output.get();
        StandardWorldOptions options;
        options.audio = std::move(output);
        options.settings = &store;
        options.pool = false;
        InstallStandardModules(test->world(), std::move(options));
        layer0 = audio->Add("AudioManagerTest.layer0", Cosine(10.0, 437.3, 0.3f));
        layer1 = audio->Add("AudioManagerTest.layer1", Cosine(5.0, 220.7, 0.2f));
        hit = audio->Add("AudioManagerTest.hit", CapturedAudio::Sine(0.2, 880));
        extra = audio->Add("AudioManagerTest.extra", CapturedAudio::Sine(0.2, 660));
        tune = audio->Add("AudioManagerTest.tune", CapturedAudio::Sine(3.0, 330));
    }

    // The object stays inactive until its sources and lists are filled, so that the manager finds
    // them when it comes alive. The clip `hit` is in the main effect list while `extra` is only in
    // a further list, which lets a test tell whether the search goes beyond the first.
    AudioManager& Make(ETypeAudio type, bool oneButton = false) {
        World& world = test->world();
        GameObject& object = world.CreateObject("AudioManager", nullptr, false);
        auto source = [&](const char* name) -> AudioSource* {
            auto& s = world.CreateObject(name, &object).AddComponent<AudioSource>();
            s.playOnAwake = false;
            return &s;
        };
        auto& m = object.AddComponent<AudioManager>();
        m._typeAudio = type;
        m.isOneButtonSelect = oneButton;
        m.sfxSource = source("sfx");
        m.musicSource = source("music");
        m.listSfx = {hit};
        m._listAudioSoundInfo = {{"more", true, {extra}}};
        m.listMusic = {tune};
        VoskMixAudioClipModel mix;
        mix._nameMixAudio = "calm";
        mix._listAudioClip.resize(2);
        mix._listAudioClip[0]._audioClip = layer0;
        mix._listAudioClip[1]._audioClip = layer1;
        m._listMixAudioClip = {mix};
        // Each layer needs two sources, because a new copy of its clip starts while the old one is
        // still playing out.
        m._listMixMusicSource.resize(2);
        for (int i = 0; i < 2; ++i)
            for (const char* name : {"a", "b"})
                m._listMixMusicSource[i]._listAudioSources.push_back(
                    source((std::string("mix") + std::to_string(i) + name).c_str()));
        object.SetActive(true);
        manager = &m;
        return m;
    }
    // Casting to a reference throws std::bad_cast if the world has another kind of haptics, so a
    // wrong set-up fails at once instead of counting nothing.
    CountingHaptics& Haptics() {
        return dynamic_cast<CountingHaptics&>(SdkServices::Of(test->world()).haptics());
    }
    // Samples are interleaved in two channels, hence the factor 2 between frame and index. A span
    // that has not been recorded gives 0, so a check for sound fails there, while a check for
    // silence passes.
    float Peak(double from, double to) const {
        float peak = 0;
        for (std::size_t i = Frame(from) * 2; i < Frame(to) * 2 && i < audio->samples().size(); ++i)
            peak = std::max(peak, std::abs(audio->samples()[i]));
        return peak;
    }
    // The largest step between neighbouring samples of one channel.
    float LargestStep(double from, double to) const {
        // The start is moved on by one frame so that i - 2, the previous sample of the same
        // channel, lies inside the span. An unrecorded span gives 0 here too, so a test must step
        // past a seam before it measures it.
        float step = 0;
        for (std::size_t i = Frame(from) * 2 + 2; i < Frame(to) * 2 && i < audio->samples().size(); ++i)
            step = std::max(step, std::abs(audio->samples()[i] - audio->samples()[i - 2]));
        return step;
    }
    static std::size_t Frame(double seconds) { return static_cast<std::size_t>(seconds * CapturedAudio::kRate); }

    SettingsStore store;
    std::unique_ptr<TestWorld> test;
    CapturedAudio* audio = nullptr;
    AudioManager* manager = nullptr;
    const AudioClip *layer0, *layer1, *hit, *extra, *tune;
};

TEST_F(AudioManagerTest, TheSwitchesAreStoredRaiseTheirEventsAndOneButtonDrivesBoth) {
    int sfxEvents = 0, musicEvents = 0;
    EventToken a = AudioManager::OnChangeSfxValue.Subscribe([&](const AudioReachedEventArgs&) { ++sfxEvents; });
    EventToken b = AudioManager::OnChangeMusicValue.Subscribe([&](const AudioReachedEventArgs&) { ++musicEvents; });
    AudioManager& m = Make(ETypeAudio::Single, true);
    EXPECT_TRUE(m.IsEnableSfx());
    EXPECT_TRUE(m.IsEnableMusic());
    EXPECT_TRUE(m.IsEnableVibrate());
    // The counters are cleared because making the manager may already have raised the events; only
    // the switches below should count.
    sfxEvents = musicEvents = 0;

    m.SwitchSfxVolume();
    EXPECT_FALSE(m.IsEnableMusic()) << "one button switches music too";
    // The fallback 1 differs from the expected 0, so a key that was never written fails the check.
    EXPECT_EQ(store.GetInt("KeySfx", 1), 0);
    EXPECT_EQ(store.GetInt("KeyMusic", 1), 0);
    EXPECT_EQ(sfxEvents, 1);
    EXPECT_EQ(musicEvents, 1);
    EXPECT_TRUE(m.sfxSource->mute());
    EXPECT_TRUE(m._listMixMusicSource[1]._listAudioSources[0]->mute());

    Sprite on, off;
    m.musicReachedEventArgs = {&on, &off};
    auto& face = test->world().CreateObject("face").AddComponent<Image>();
    // The link between the switches runs one way: this turns music back on but leaves effects off,
    // even in one-button mode. The image passed in takes the "on" sprite.
    m.SwitchMusicVolume({&face});
    EXPECT_EQ(face.sprite, &on);
    EXPECT_TRUE(m.IsEnableMusic());
    EXPECT_FALSE(m.IsEnableSfx());
}

// With true as its last argument PlaySfx sounds through the shared sfxSource. With false it gives
// the clip a looping source of its own, filed in dicSfxLoop under the clip's name, which is how
// StopSfx finds it again.
TEST_F(AudioManagerTest, EffectsAreFoundByNameInEveryListAndLoopsStopByName) {
    AudioManager& m = Make(ETypeAudio::Single);
    m.PlaySfx("AudioManagerTest.nothing", true);
    test->Step();
    EXPECT_EQ(Peak(0, 1), 0.0f) << "an unknown name plays nothing";
    m.PlaySfx("AudioManagerTest.extra", 0.5f, true);
    EXPECT_TRUE(m.sfxSource->isPlaying()) << "found in the further lists";
    m.PlaySfx("AudioManagerTest.hit", false);
    ASSERT_TRUE(m.dicSfxLoop.count("AudioManagerTest.hit"));
    AudioSource* loop = m.dicSfxLoop["AudioManagerTest.hit"].Get();
    EXPECT_EQ(loop->gameObject().name(), "AudioManagerTest.hit");
    test->StepSeconds(0.5);
    EXPECT_TRUE(loop->isPlaying()) << "looping past its 0.2 s";
    m.StopSfx("AudioManagerTest.hit");
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(m.GetLenghtMusic("AudioManagerTest.nothing"), -1.0f);
    EXPECT_FLOAT_EQ(m.GetLenghtMusic("AudioManagerTest.tune"), 3.0f);
}

// A 10 s layer restarts on its other source after 8 s; the mix never has a gap or a click at the seam,
// and the layer's volume is stored across a restart of the program.
TEST_F(AudioManagerTest, EachLayerLoopsSeamlesslyOnItsPairAndKeepsItsStoredVolume) {
    AudioManager& m = Make(ETypeAudio::Mix);
    // The key is built from the positions in the lists, mix 0 and layer 1, so reordering mixes or
    // layers would attach stored volumes to other clips.
    EXPECT_EQ(m._listMixAudioClip[0]._listAudioClip[1].KeyVolumeAudio, "Volume_0_1");
    m.PlayMusic("", 1, true, true, &m._listMixAudioClip[0]);
    AudioSource& first = *m._listMixMusicSource[0]._listAudioSources[0].Get();
    AudioSource& second = *m._listMixMusicSource[0]._listAudioSources[1].Get();
    // Copies of the 10-second layer start at 0, 8 and 16 seconds and end at 10, 18 and 26. The
    // checks fall at 7.95 (first source only), 8.05 (both), 10.05 (second only) and 22.05 (first
    // again, in the third copy).
    test->StepSeconds(7.95);
    EXPECT_TRUE(first.isPlaying());
    EXPECT_FALSE(second.isPlaying());
    test->StepSeconds(0.1);
    EXPECT_TRUE(second.isPlaying()) << "the other source took over 2 s before the end";
    test->StepSeconds(2.0);
    EXPECT_FALSE(first.isPlaying()) << "the first copy has run out";
    test->StepSeconds(12.0);
    EXPECT_TRUE(first.isPlaying()) << "and is back for the third round";

    // The 5-second layer overlaps by 2 seconds as well, so its second copy starts at 3 and its
    // first ends at 5; the other four times are the seams of the 10-second layer. A window of 5 ms
    // holds about 2.2 periods of the 437.3 Hz layer and 1.1 of the 220.7 Hz one, so a dip below
    // 0.05 means missing sound and not a zero crossing.
    for (double seam : {3.0, 5.0, 8.0, 10.0, 16.0, 18.0}) {
        SCOPED_TRACE(seam);
        EXPECT_LT(LargestStep(seam - 0.05, seam + 0.05), 0.08f) << "no click where a copy starts or ends";
        for (double t = seam - 0.05; t < seam + 0.05; t += 0.005) EXPECT_GT(Peak(t, t + 0.005), 0.05f) << t;
    }

    m._listMixAudioClip[0]._listAudioClip[0].SetVolumeAudio(0.25f);
    EXPECT_FLOAT_EQ(m._listMixMusicSource[0]._listAudioSources[0]->volume(), 0.25f);
    // Only the store survives this, so the 0.25 read below must come from it. The second layer was
    // never changed and stays at 1.
    Rebuild();
    AudioManager& again = Make(ETypeAudio::Mix);
    again.PlayMusic("", 1, true, false, &again._listMixAudioClip[0]);
    EXPECT_FLOAT_EQ(again._listMixMusicSource[0]._listAudioSources[0]->volume(), 0.25f);
    EXPECT_FLOAT_EQ(again._listMixMusicSource[1]._listAudioSources[0]->volume(), 1.0f);
}

// PlayVibrate picks the effect by number: 7 is a plain vibration and 2 a warning. It obeys the
// switch, whereas the Trigger methods go straight to the haptics, so TriggerDefault raises the
// count from 1 to 2 although vibration is off.
TEST_F(AudioManagerTest, HapticsFollowTheSwitchButTheTriggersDoNot) {
    AudioManager& m = Make(ETypeAudio::Single);
    m.PlayVibrate(7);
    m.PlayVibrate(2);
    EXPECT_EQ(Haptics().vibrations(), 1);
    EXPECT_EQ(Haptics().played(HapticType::Warning), 1);
    m.SwitchVibrate();
    EXPECT_EQ(store.GetInt("KeyVibrate", 1), 0);
    m.PlayVibrate(7);
    m.PlayVibrate(6);
    EXPECT_EQ(Haptics().vibrations(), 1) << "nothing while vibration is off";
    m.TriggerHeavyImpact();
    m.TriggerSelection();
    m.TriggerDefault();
    EXPECT_EQ(Haptics().played(HapticType::HeavyImpact), 1);
    EXPECT_EQ(Haptics().played(HapticType::Selection), 1);
    EXPECT_EQ(Haptics().vibrations(), 2);
}

}  // namespace
}  // namespace henstorm::test
