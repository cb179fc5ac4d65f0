/*
 * Renders sound through VoiceMixer into memory and measures the samples, so that clicks, balance
 * and clipping can be judged without listening. Two tests use made-up waves whose exact shape is
 * known; the last mixes the game's own sounds from SoundBook. Render moves the mixer on by a
 * stretch of time, and voices are started and stopped between such calls, so the order of calls is
 * the timeline. Measure then reduces the samples to a few numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/VoiceMixer.h"
#include "platform/audio/synth/SoundBook.h"
#include "platform/base/AudioClip.h"
#include "platform/engine/RandomGenerator.h"

namespace henstorm {
namespace {

constexpr int kRate = 44100;

// A cosine begins at full swing, not at zero. Started without a ramp it would jump by its whole
// amplitude, which is just the click the test looks for.
Pcm Cosine(double seconds, double hz, float amplitude) {
    Pcm pcm;
    pcm.rate = kRate;
    pcm.samples.resize(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = amplitude * static_cast<float>(std::cos(2 * M_PI * hz * i / kRate));
    return pcm;
}

struct Level {
    float peak = 0;
    double rms = 0;
    // Largest change between two neighbouring samples of one channel.
    float largestStep = 0;
    std::size_t atFullScale = 0;
};

Level Measure(const std::vector<float>& stereo) {
    Level level;
    double sum = 0;
    for (std::size_t i = 0; i < stereo.size(); ++i) {
        const float v = std::abs(stereo[i]);
        level.peak = std::max(level.peak, v);
        sum += static_cast<double>(v) * v;
        if (v >= 0.999f) ++level.atFullScale;
        // Left and right samples alternate, so the previous one of the same channel is two places
        // back; comparing direct neighbours would measure the difference between the channels.
        if (i >= 2) level.largestStep = std::max(level.largestStep, std::abs(stereo[i] - stereo[i - 2]));
    }
    // With no samples the mean would divide by zero, so the level is 0.
    level.rms = stereo.empty() ? 0 : std::sqrt(sum / static_cast<double>(stereo.size()));
    return level;
}

std::vector<float> Render(VoiceMixer& mixer, double seconds) {
    // Two floats make one stereo frame and Mix counts frames: 0.1 s gives 4410 frames in 8820
    // floats.
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate) * 2);
    mixer.Mix(out.data(), static_cast<int>(out.size() / 2));
    return out;
}

// A cosine at full swing starts and stops mid-wave, copies past the cap are retired and a clip runs out
// mid-wave: none of it may step further between two samples than the wave itself does (plus the ramp).
TEST(MixHeadroom, VoicesStartStopAndEndWithoutClicks) {
    VoiceMixer mixer(kRate);
    AudioClip clip{"MixHeadroom.tone", 0.3f};
    const Pcm tone = Cosine(0.3, 440, 0.9f);
    // The steepest step of a wave is 2 * pi * frequency * amplitude / rate, here about 0.056,
    // scaled by the headroom the mixer applies.
    const float ownStep = static_cast<float>(2 * M_PI * 440 * 0.9 / kRate) * VoiceMixer::kHeadroom;
    std::vector<float> all;
    // All parts are joined into one signal, so a jump at the border between two renders is
    // measured too.
    auto append = [&](double seconds) {
        std::vector<float> part = Render(mixer, seconds);
        all.insert(all.end(), part.begin(), part.end());
    };
    const VoiceId first = mixer.Start({&clip, 1.0f}, &tone);
    append(0.1);
    mixer.Stop(first);
    EXPECT_FALSE(mixer.Has(first)) << "its id is stale at once";
    // Rendering goes on after Stop to catch how the voice dies away; its id is already gone.
    append(0.05);
    std::vector<VoiceId> copies;
    // Two more copies than allowed, so the first two started must make way. Their quick succession
    // has retiring and starting voices overlap.
    for (int i = 0; i < VoiceMixer::kMaxCopies + 2; ++i) {
        copies.push_back(mixer.Start({&clip, 0.2f}, &tone));
        append(0.01);
    }
    EXPECT_FALSE(mixer.Has(copies[0]));
    EXPECT_FALSE(mixer.Has(copies[1]));
    EXPECT_TRUE(mixer.Has(copies[2])) << "the newest " << VoiceMixer::kMaxCopies << " sound";
    append(0.4);  // every copy runs out
    const Level level = Measure(all);
    EXPECT_LT(level.largestStep, ownStep * 1.6f) << "a click is a step far above the wave's own";
    EXPECT_GT(level.peak, 0.3f);
}

TEST(MixHeadroom, MusicSitsUnderTheEffectsAndLoopsUnderTheHits) {
    VoiceMixer mixer(kRate);
    AudioClip clip{"MixHeadroom.flat", 1.0f};
    Pcm flat;
    flat.rate = kRate;
    flat.samples.assign(kRate, 0.5f);
    float heard[3] = {};
    for (int category = 0; category < 3; ++category) {
        const VoiceId v = mixer.Start({&clip, 1.0f, false, false, static_cast<SoundCategory>(category)}, &flat);
        // The input is constant, so a single output sample shows the gain. The last one is used
        // because the start of the voice is ramped.
        heard[category] = Render(mixer, 0.05).back();
        mixer.Stop(v);
        // Lets the stopped voice die away, so that it does not add to the next category's reading.
        Render(mixer, 0.05);
    }
    EXPECT_LT(heard[1], heard[0] * 0.7f) << "music";
    EXPECT_LT(heard[2], heard[0] * 0.7f) << "the gun's loop";
}

// A busy second of play from the game's own sounds: a play tune, the gun's loop, a boss and the ship
// exploding, and a chicken squawk, a coin or a rock every 40 ms. Nothing reaches full scale.
TEST(MixHeadroom, ABusySecondOfPlayStaysUnderTheCeiling) {
    SoundBook book;
    ASSERT_TRUE(book.Load());
    std::vector<AudioClip> clips;
    const std::vector<std::string> hits = {"chicken_death_1", "chicken_death_2", "chicken_death_3",
                                           "coin_pickup_1",   "coin_pickup_2",   "rock_hit"};
    for (const char* name : {"music_play_1", "gun_laser_loop", "boss_death_1", "player_death_1"})
        clips.push_back({name, 1});
    // All clips are in the vector before the first address is taken, since growing it could move
    // them.
    for (const std::string& name : hits) clips.push_back({name, 1});
    VoiceMixer mixer(kRate, 64);
    mixer.Start({&clips[0], 1.0f, true, false, SoundCategory::Music}, book.Find("music_play_1"));
    mixer.Start({&clips[1], 1.0f, true, false, SoundCategory::Loop}, book.Find("gun_laser_loop"));
    RandomGenerator random;
    // A fixed seed gives the same sequence of hits in each run, so the measured levels are
    // repeatable.
    random.Seed(7);
    std::vector<float> all;
    // 25 steps of 0.04 s make one second; the boss explodes at 0.4 s and the ship at 0.8 s, on top
    // of the hits.
    for (int step = 0; step < 25; ++step) {
        if (step == 10) mixer.Start({&clips[2], 1.0f}, book.Find("boss_death_1"));
        if (step == 20) mixer.Start({&clips[3], 1.0f}, book.Find("player_death_1"));
        // The first four clips are the tune, the loop and the two explosions, so a draw from 0 to
        // 5 becomes an index from 4 to 9, one of the hits.
        const std::size_t hit = 4 + static_cast<std::size_t>(random.Range(0, static_cast<int>(hits.size()) - 1));
        mixer.Start({&clips[hit], 1.0f}, book.Find(clips[hit].name));
        std::vector<float> part = Render(mixer, 0.04);
        all.insert(all.end(), part.begin(), part.end());
    }
    const Level level = Measure(all);
    EXPECT_LE(level.peak, VoiceMixer::kCeiling);
    EXPECT_EQ(level.atFullScale, 0u);
    // In decibels relative to full scale: the bounds of -30 and -8 stand for an RMS of about 0.03
    // and 0.4. The lower one catches a mixer that keeps its peaks down by making everything too
    // quiet.
    const double rmsDb = 20 * std::log10(level.rms);
    EXPECT_GT(rmsDb, -30) << "still a full mix";
    EXPECT_LT(rmsDb, -8);
}

}  // namespace
}  // namespace henstorm
