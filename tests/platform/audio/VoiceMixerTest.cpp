/*
 * Checks how VoiceMixer turns started voices into stereo frames. Start takes a play request and
 * the samples, null while they are not ready, and returns an id that later calls use. Mix then
 * moves time forward, so the tests step by frames and look at the last frame or at a voice's Time.
 * Each test gets its own mixer with four voices.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/VoiceMixer.h"
#include "platform/base/AudioClip.h"

namespace henstorm {
namespace {

// A 100 Hz output and clips of constant samples: a mixed frame shows who is playing how loud.
constexpr int kRate = 100;

Pcm Constant(float value, int frames, int channels = 1, int rate = kRate) {
    Pcm pcm;
    pcm.rate = rate;
    pcm.channels = channels;
    pcm.samples.assign(static_cast<std::size_t>(frames * channels), value);
    // The right channel is negated, so a stereo clip played as mono or with its sides swapped
    // shows in the sign.
    if (channels == 2)
        for (int i = 0; i < frames; ++i) pcm.samples[static_cast<std::size_t>(2 * i + 1)] = -value;
    return pcm;
}

class VoiceMixerTest : public ::testing::Test {
protected:
    /// Mixes `frames` frames and returns the left, right of the last one.
    std::pair<float, float> Mix(int frames) {
        // Filled with 9 so that a Mix that adds to the buffer or leaves its end alone shows up.
        buffer.assign(static_cast<std::size_t>(frames * 2), 9.0f);
        mixer.Mix(buffer.data(), frames);
        return {buffer[buffer.size() - 2], buffer.back()};
    }

    VoiceMixer mixer{kRate, 4};
    AudioClip clip{"voiceMixerTest", 0.5f};
    Pcm half = Constant(0.5f, 50);
    std::vector<float> buffer;
};

// Levels below come out at `kHeadroom` of the sum (0.6).
TEST_F(VoiceMixerTest, VoicesAddUpAtTheirVolumeAndTheMasterVolume) {
    EXPECT_EQ(Mix(10), (std::pair{0.0f, 0.0f})) << "silence replaces what the buffer held";
    const VoiceId a = mixer.Start({&clip, 1.0f}, &half);
    const VoiceId b = mixer.Start({&clip, 0.5f}, &half);
    // Volumes 1 and 0.5 on samples of 0.5 sum to 0.75, and 0.75 x 0.6 is 0.45. Half the master
    // volume halves that, and with b muted, a alone gives 0.5 x 0.6 = 0.3.
    auto both = Mix(10);
    EXPECT_FLOAT_EQ(both.first, 0.45f) << "mono plays on both sides";
    EXPECT_FLOAT_EQ(both.second, 0.45f);
    mixer.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(Mix(10).first, 0.225f);
    mixer.SetVolume(b, 0);
    mixer.SetMasterVolume(1);
    EXPECT_EQ(Mix(1), (std::pair{0.3f, 0.3f}));
    mixer.Stop(a);
    EXPECT_FALSE(mixer.Has(a));
    EXPECT_EQ(Mix(1), (std::pair{0.0f, 0.0f}));

    Pcm loud = Constant(0.9f, 50);
    mixer.Start({&clip, 1.0f}, &loud);
    mixer.Start({&clip, 1.0f}, &loud);
    EXPECT_FLOAT_EQ(Mix(1).first, VoiceMixer::kCeiling) << "the limiter holds the sum at the ceiling";

    Pcm stereo = Constant(0.25f, 50, 2);
    VoiceMixer other(kRate);
    other.Start({&clip, 1.0f}, &stereo);
    std::vector<float> out(2);
    other.Mix(out.data(), 1);
    EXPECT_EQ(out, (std::vector<float>{0.15f, -0.15f}));
}

TEST_F(VoiceMixerTest, ClipsEndOrLoopAndPausedVoicesHold) {
    const VoiceId once = mixer.Start({&clip, 1.0f}, &half);
    const VoiceId looped = mixer.Start({&clip, 1.0f, true}, &half);
    const VoiceId held = mixer.Start({&clip, 1.0f, false, true}, &half);
    Mix(40);
    EXPECT_NEAR(mixer.Time(once), 0.4f, 1e-4f);
    EXPECT_EQ(mixer.Time(held), 0) << "started paused";
    // 60 frames are now mixed: the one-shot of 50 is gone and the loop is 10 frames into its
    // second round, at 0.1 s.
    Mix(20);
    EXPECT_FALSE(mixer.Has(once)) << "a 0.5 s clip is over after 0.6 s";
    EXPECT_TRUE(mixer.Has(looped));
    EXPECT_NEAR(mixer.Time(looped), 0.1f, 1e-4f);
    // The voice's own pause and the mixer's are separate: this one is lifted here, yet the voice
    // moves only in the last ten frames, after the mixer resumes.
    mixer.SetPaused(held, false);
    mixer.SetPaused(true);
    EXPECT_EQ(Mix(10), (std::pair{0.0f, 0.0f})) << "all paused";
    EXPECT_NEAR(mixer.Time(looped), 0.1f, 1e-4f);
    mixer.SetPaused(false);
    Mix(10);
    EXPECT_NEAR(mixer.Time(held), 0.1f, 1e-4f);
}

TEST_F(VoiceMixerTest, AVoiceWithoutSamplesPlaysOnSilentlyUntilTheyAreReady) {
    const VoiceId voice = mixer.Start({&clip, 1.0f, true}, nullptr);
    EXPECT_TRUE(mixer.waiting());
    EXPECT_EQ(Mix(20), (std::pair{0.0f, 0.0f}));
    EXPECT_NEAR(mixer.Time(voice), 0.2f, 1e-4f) << "time goes on by the clip's length";
    mixer.AttachReady([](const AudioClip&) -> const Pcm* { return nullptr; });
    EXPECT_TRUE(mixer.waiting());
    mixer.AttachReady([this](const AudioClip&) { return &half; });
    EXPECT_FALSE(mixer.waiting());
    EXPECT_EQ(Mix(1), (std::pair{0.3f, 0.3f}));
}

TEST_F(VoiceMixerTest, SamplesAtAnotherRateKeepTheirLength) {
    Pcm slow = Constant(0.5f, 25, 1, kRate / 2);  // 0.5 s at half the output rate
    const VoiceId voice = mixer.Start({&clip, 1.0f}, &slow);
    // 25 frames at 50 Hz last as long as 50 output frames, so the voice lives after 45 and is over
    // after 55.
    Mix(45);
    EXPECT_TRUE(mixer.Has(voice));
    Mix(10);
    EXPECT_FALSE(mixer.Has(voice));
    EXPECT_EQ(mixer.Start({nullptr}, &slow), 0u) << "no clip, no voice";
    for (int i = 0; i < 4; ++i) mixer.Start({&clip, 1.0f}, &half);
    EXPECT_EQ(mixer.Start({&clip, 1.0f}, &half), 0u) << "all voices busy";
}

}  // namespace
}  // namespace henstorm
