/*
 * Plays clips through an AudioSource and checks the result both on the source and on a silent
 * output that records voices and volumes. The path runs from source to the world's AudioMixer to
 * NullAudioOutput, and stepping the world is what moves playback on. The tests cover ends and
 * loops, one-shots, volume and mute, pausing, and the mixer a world gets when it has none.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// The clip library is shared by the whole process, so the names carry the test's name to keep
// other tests from changing these lengths.
const AudioClip* ClipOf(const char* name, float seconds) {
    AudioClipLibrary::Instance().SetLength(name, seconds);
    return AudioClipLibrary::Instance().Find(name);
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto out = std::make_unique<NullAudioOutput>();
        // The mixer takes over the output, so its address is kept first. The pointer stays good as
        // long as the world that holds the mixer.
        output = out.get();
        world->AddModule(std::make_unique<AudioMixer>(std::move(out)));
        source.playOnAwake = false;
        source.clip = song;
        // Activated last, once playOnAwake is off and the clip is set, so that no test begins with
        // a sound already running.
        object.SetActive(true);
    }

    TestWorld world;
    NullAudioOutput* output = nullptr;
    const AudioClip* song = ClipOf("AudioSourceTest.song", 1);
    const AudioClip* blip = ClipOf("AudioSourceTest.blip", 0.25f);
    GameObject& object = world->CreateObject("speaker", nullptr, false);
    AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsAfterItsLength) {
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    world.StepSeconds(0.9);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.9f, 0.02f);
    world.StepSeconds(0.2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(output->voiceCount(), 0u);
}

TEST_F(AudioSourceTest, ALoopingClipPlaysOnAndWraps) {
    source.SetLoop(true);
    source.Play();
    world.StepSeconds(3.5);
    EXPECT_TRUE(source.isPlaying());
    // Three full passes of the one-second clip leave half a second.
    EXPECT_NEAR(source.time(), 0.5f, 0.02f);
    source.SetLoop(false);  // reaches the clip already playing: it ends at its next end
    world.StepSeconds(0.6);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndAfterTheirLength) {
    source.PlayOneShot(blip);
    source.PlayOneShot(blip, 0.5f);
    // A second one-shot of the same clip gets its own voice instead of restarting the first.
    EXPECT_EQ(output->voiceCount(), 2u);
    EXPECT_TRUE(source.isPlaying());
    world.StepSeconds(0.3);
    EXPECT_FALSE(source.isPlaying());

    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(blip);
    world.StepSeconds(0.3);
    // The one-shot ends after its 0.25 s although the source is set to loop; looping applies to
    // the main clip only.
    EXPECT_EQ(output->voiceCount(), 1u);
    EXPECT_TRUE(source.isPlaying()) << "the looping clip goes on";
    source.PlayOneShot(blip);
    source.Stop();
    EXPECT_EQ(output->voiceCount(), 0u) << "Stop ends the one-shots too";
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStoppingAndVolumeReachesEveryVoice) {
    source.SetVolume(0.8f);
    source.Play();
    source.PlayOneShot(blip, 0.5f);
    EXPECT_FLOAT_EQ(output->ClipVolume(song), 0.8f);
    // A one-shot's volume is its own scale times the source's: 0.5 of 0.8 is 0.4.
    EXPECT_FLOAT_EQ(output->ClipVolume(blip), 0.4f);

    source.SetMute(true);
    EXPECT_FLOAT_EQ(output->ClipVolume(song), 0);
    EXPECT_FLOAT_EQ(output->ClipVolume(blip), 0);
    world.StepSeconds(0.1);
    EXPECT_TRUE(source.isPlaying());

    source.SetMute(false);
    // Volume is held to at most 1, so 2 gives the song 1 and the one-shot 0.5. The change reaches
    // voices that already sound; the blip is only 0.1 s into its 0.25 s.
    source.SetVolume(2);
    EXPECT_FLOAT_EQ(source.volume(), 1);
    EXPECT_FLOAT_EQ(output->ClipVolume(song), 1);
    EXPECT_FLOAT_EQ(output->ClipVolume(blip), 0.5f);

    // The listener's volume goes to the output as a master level, apart from the volume of single
    // voices.
    AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(output->masterVolume(), 0.25f);
}

TEST_F(AudioSourceTest, SoundRunsOnRealTimeAndHoldsWhilePaused) {
    source.Play();
    world.StepSeconds(0.2);
    const float before = source.time();

    Time::SetTimeScale(0);
    world.StepSeconds(0.3);
    Time::SetTimeScale(1);
    EXPECT_NEAR(source.time(), before + 0.3f, 1e-3f) << "a frozen game keeps its sound going";

    // Each entry can both set and lift one kind of pause, so the three share the same check.
    const struct {
        const char* name;
        void (*hold)(World&, AudioSource&, bool);
    } holds[] = {
        {"source paused", [](World&, AudioSource& s, bool on) { on ? s.Pause() : s.UnPause(); }},
        {"listener paused", [](World&, AudioSource&, bool on) { AudioListener::SetPause(on); }},
        {"application paused", [](World& w, AudioSource&, bool on) { w.SetApplicationPaused(on); }},
    };
    for (const auto& h : holds) {
        SCOPED_TRACE(h.name);
        const float held = source.time();
        h.hold(world.world(), source, true);
        world.StepSeconds(0.2);
        EXPECT_FLOAT_EQ(source.time(), held);
        h.hold(world.world(), source, false);
        // Playback must go on from where it was held. Over the whole test the clip advances 0.2 +
        // 0.3 + 3 * 0.1 = 0.8 s, which stays within its one second.
        world.StepSeconds(0.1);
        EXPECT_NEAR(source.time(), held + 0.1f, 1e-3f);
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheObjectAndDeactivationStops) {
    source.playOnAwake = true;
    // The fixture activated the object while playOnAwake was off, so it has to go off and on again
    // for the setting to count.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(output->voiceCount(), 0u);
}

TEST(AudioMixerTest, AWorldWithoutAMixerGetsASilentOneOnFirstPlay) {
    TestWorld world;
    auto& source = world->CreateObject("speaker").AddComponent<AudioSource>();
    source.Stop();  // nothing to stop, and no mixer is made for it
    EXPECT_EQ(world->GetModule<AudioMixer>(), nullptr);
    source.clip = &AudioClipLibrary::Instance().Get("AudioMixerTest.any");
    source.Play();
    // Play has to find a mixer, so it adds one to the world. The source counts as playing even
    // though nothing can be heard.
    ASSERT_NE(world->GetModule<AudioMixer>(), nullptr);
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace henstorm::test
