/*
 * Checks the way from JSON sound recipes to samples: RecipeReader turns parsed text into clips,
 * ClipRenderer turns one recipe into a Pcm, and SoundBook loads a folder of recipe files and
 * renders its clips on request. The shipped recipes are loaded once into a book shared by their
 * tests. The rendering tests go through RenderText without a book, while the loading tests write
 * small files to a temporary folder and read the errors back through LogCapture. Clip lengths are
 * read from the shared AudioClipLibrary, which knows them before a clip is rendered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/synth/ClipRenderer.h"
#include "platform/audio/synth/RecipeReader.h"
#include "platform/audio/synth/SoundBook.h"
#include "platform/engine/Log.h"

namespace henstorm {
namespace {

namespace fs = std::filesystem;

float Peak(const Pcm& pcm) {
    float peak = 0.0f;
    for (float sample : pcm.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Upward zero crossings per second on channel 0: the pitch of a plain tone.
double CrossingsPerSecond(const Pcm& pcm) {
    int crossings = 0;
    // Starts at 1 because each frame is compared with the one before. A tone that begins at zero
    // has no negative sample ahead of it, so its first rise is not counted: a 440 Hz sine of one
    // second can come out as 439.
    for (std::size_t i = 1; i < pcm.Frames(); ++i)
        crossings += pcm.samples[(i - 1) * pcm.channels] < 0 && pcm.samples[i * pcm.channels] >= 0;
    return crossings / pcm.Seconds();
}

// Wraps the text as the only clip of a recipe file and renders it at 44100 Hz. The name goes to
// the renderer as well as into the JSON, so two calls that differ only in name can be compared.
Pcm RenderText(const std::string& clipJson, const std::string& name = "probe") {
    std::string fileError;
    const auto clips = RecipeReader::Read(
        nlohmann::json::parse(R"({"clips": {")" + name + R"(": )" + clipJson + "}}"), fileError);
    EXPECT_EQ(fileError, "");
    EXPECT_EQ(clips.size(), 1u);
    // The ASSERT macros return without a value and do not compile in a function that returns a
    // Pcm, so the count is checked again by hand before clips[0] is touched.
    if (clips.size() != 1) return {};
    EXPECT_EQ(clips[0].error, "");
    return ClipRenderer::Render(clips[0].recipe, name, 44100);
}

// Captures log lines for one test.
class LogCapture {
public:
    LogCapture() {
        // The sink holds this object's address, so it must not outlive the capture; the destructor
        // takes it out again. That installs an empty sink rather than the one before, so captures
        // cannot be nested.
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    ~LogCapture() { Log::SetSink({}); }
    std::vector<std::string> errors;
};

// A folder of recipe files made by the test, removed afterwards.
class RecipeFolder {
public:
    // The process id keeps test programs that run side by side apart. Within one process the path
    // is the same for each instance, so only one may exist at a time; clearing it first drops what
    // a stopped run left behind.
    RecipeFolder() : path_(fs::temp_directory_path() / ("henstorm-audio-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~RecipeFolder() { fs::remove_all(path_); }
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(path_ / file) << text;
    }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

// ---- the shipped recipes ----

class ShippedSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        LogCapture log;
        book_ = std::make_unique<SoundBook>();
        loadedCleanly_ = book_->Load();
        // Every clip renders on a worker at once, as a game playing them all would; Find then waits.
        for (const std::string& name : book_->Names()) book_->Request(name);
        errors_ = log.errors;
    }
    static void TearDownTestSuite() { book_.reset(); }

    static inline std::unique_ptr<SoundBook> book_;
    static inline bool loadedCleanly_ = false;
    static inline std::vector<std::string> errors_;
};

TEST_F(ShippedSounds, EveryClipTheGamePlaysExists) {
    EXPECT_TRUE(loadedCleanly_);
    EXPECT_EQ(errors_, std::vector<std::string>{});
    for (const char* name :
         {"button_click",    "win_jingle",     "count_tick",     "pickup_gun",      "pickup_upgrade",
          "pickup_power",    "pickup_item",    "gun_laser_loop", "gun_plasma_loop", "gun_heavy_loop",
          "bonus",           "coin_rain_1",    "coin_rain_2",    "coin_rain_3",     "coin_rain_4",
          "coin_rain_5",     "rock_hit",       "rock_break",     "chicken_death_1", "chicken_death_2",
          "chicken_death_3", "boss_death_1",   "boss_death_2",   "boss_death_3",    "boss_death_4",
          "player_death_1",  "player_death_2", "player_death_3", "coin_pickup_1",   "coin_pickup_2",
          "chicken_fly",     "spinning",       "lose",           "refused",         "gift_open",
          "gift_reward",     "gift_sparkle",   "music_home",     "music_map",       "music_play_1",
          "music_play_2",    "music_play_3",   "music_boss"}) {
        EXPECT_NE(book_->Find(name), nullptr) << name;
    }
}

TEST_F(ShippedSounds, EveryClipIsAudibleFiniteWithinFullScaleAndAsLongAsTheModelThinks) {
    for (const std::string& name : book_->Names()) {
        SCOPED_TRACE(name);
        const Pcm& pcm = *book_->Find(name);
        ASSERT_GT(pcm.Frames(), 0u);
        EXPECT_EQ(pcm.rate, 44100);
        EXPECT_TRUE(
            std::all_of(pcm.samples.begin(), pcm.samples.end(), [](float s) { return std::isfinite(s); }));
        EXPECT_LE(Peak(pcm), 1.0f);
        // A clip that cannot be read is replaced by silence with a peak of 0, so the lower bound
        // also catches a broken recipe that still has a length.
        EXPECT_GT(Peak(pcm), 0.1f);
        EXPECT_NEAR(AudioClipLibrary::Instance().Get(name).length, pcm.Seconds(), 1.0f / pcm.rate);
        EXPECT_LE(pcm.Seconds(), 20.0f);
    }
}

TEST_F(ShippedSounds, LoopsJoinWithoutAJumpAndMusicRunsEightToTwentySeconds) {
    for (const char* name :
         {"music_home", "music_map", "music_play_1", "music_play_2", "music_play_3", "music_boss",
          "gun_laser_loop", "gun_plasma_loop", "gun_heavy_loop", "chicken_fly"}) {
        SCOPED_TRACE(name);
        const Pcm& pcm = *book_->Find(name);
        if (std::string_view(name).starts_with("music_")) {
            EXPECT_EQ(pcm.channels, 2);
            EXPECT_GE(pcm.Seconds(), 8.0f);
            EXPECT_LE(pcm.Seconds(), 20.0f);
        }
        const std::size_t frames = pcm.Frames();
        for (int channel = 0; channel < pcm.channels; ++channel) {
            const auto at = [&](std::size_t frame) { return pcm.samples[frame * pcm.channels + channel]; };
            std::vector<float> jumps;
            for (std::size_t i = 1; i < frames; ++i) jumps.push_back(std::abs(at(i) - at(i - 1)));
            // Finds the 99th percentile of the clip's own steps between neighbouring frames
            // without a full sort. One second at 44100 Hz has 44099 steps, so index 43658 is used
            // and 440 steps rank above it. The seam from the last frame to the first is held to
            // that value, so a harsh loop may have a larger seam than a soft one.
            std::nth_element(jumps.begin(), jumps.begin() + jumps.size() * 99 / 100, jumps.end());
            EXPECT_LE(std::abs(at(0) - at(frames - 1)), jumps[jumps.size() * 99 / 100])
                << "channel " << channel;
        }
    }
}

TEST_F(ShippedSounds, RenderingAgainGivesTheSameSamples) {
    // Reads and renders without the book, then compares sample for sample with no tolerance. Rate
    // and name must match the book's, since the name takes part in the random variation of a clip.
    std::ifstream in(fs::path(HENSTORM_ASSET_DIR) / "audio" / "sfx.json");
    std::string fileError;
    const auto clips = RecipeReader::Read(nlohmann::json::parse(in), fileError);
    for (const RecipeReader::Clip& clip : clips) {
        if (clip.name != "coin_rain_3" && clip.name != "boss_death_1" && clip.name != "chicken_death_2")
            continue;
        EXPECT_EQ(ClipRenderer::Render(clip.recipe, clip.name, 44100).samples,
                  book_->Find(clip.name)->samples)
            << clip.name;
    }
}

// ---- rendering ----

TEST(ClipRenderer, LengthsFollowTheRecipe) {
    struct Case {
        const char* recipe;
        std::size_t frames;
    };
    // At 44100 frames a second, 0.5 s gives 22050, and speed 2 halves 1 s to the same number.
    // Sixteen steps of 0.125 s last 2 s, hence 88200. In the last case the stated length of 3 s
    // wins over its one-step pattern: 132300.
    const Case cases[] = {
        {R"({"length": 0.5, "layers": [{"wave": "sine"}]})", 22050},
        {R"({"length": 1.0, "speed": 2, "layers": [{"wave": "sine"}]})", 22050},
        // 16 steps of a sixteenth at 120 beats a minute; the shorter track starts over.
        {R"({"tempo": 120, "patterns": {"a": "C4 - - - | . . . . | E4 . . . | G4 - - -", "b": "X . . ."},
             "instruments": {"i": {}}, "tracks": [{"instrument": "i", "patterns": ["a"]},
                                                 {"instrument": "i", "patterns": ["b"]}]})",
         88200},
        {R"({"length": 3, "tempo": 120, "patterns": {"a": "C4"}, "instruments": {"i": {}},
             "tracks": [{"instrument": "i", "patterns": ["a"]}]})",
         132300},
    };
    for (const Case& test : cases) EXPECT_EQ(RenderText(test.recipe).Frames(), test.frames) << test.recipe;
}

TEST(ClipRenderer, PitchFollowsNotesFrequencyAndSpeed) {
    struct Case {
        const char* recipe;
        double hertz;
    };
    // Speed 2 turns 300 Hz into 600, a slide of 12 semitones at both ends lifts 220 Hz by a steady
    // octave to 440, and A3, which is 220 Hz, reaches 440 by a transpose of 12. One step at tempo
    // 60 lasts a full second, so that tone is long enough to count.
    const Case cases[] = {
        {R"({"length": 1, "peak": 0.5, "layers": [{"wave": "sine", "freq": 440, "length": 1}]})", 440},
        {R"({"length": 1, "speed": 2, "layers": [{"wave": "sine", "freq": 300, "length": 1}]})", 600},
        {R"({"length": 1, "layers": [{"wave": "sine", "freq": 220, "slideFrom": 12, "slideTo": 12, "length": 1}]})",
         440},
        {R"({"tempo": 60, "stepsPerBeat": 1, "patterns": {"a": "A3"}, "instruments": {"i": {"wave": "sine"}},
             "tracks": [{"instrument": "i", "patterns": ["a"], "transpose": 12}]})",
         440},
    };
    // The speed 2 clip lasts only 0.5 s, where one crossing missed at an edge moves the result by
    // 2 Hz; the tolerance of 3 covers that.
    for (const Case& test : cases)
        EXPECT_NEAR(CrossingsPerSecond(RenderText(test.recipe)), test.hertz, 3) << test.recipe;
}

TEST(ClipRenderer, SameRecipeSameSamplesAndTheSeedVariesThem) {
    const std::string recipe =
        R"({"length": 0.4, "layers": [{"wave": "crunch", "freq": 3000, "noise": 0.3, "length": 0.1,
        "repeat": {"count": 5, "interval": 0.05, "timeJitter": 0.02, "pitchJitter": 5}}],
        "effects": [{"type": "echo", "delay": 0.05}]})";
    const Pcm first = RenderText(recipe);
    EXPECT_EQ(RenderText(recipe).samples, first.samples);
    EXPECT_NE(RenderText(recipe, "other_name").samples, first.samples);
    // Cuts the closing brace off, appends the seed and closes the object again, so the recipe text
    // must end in that brace.
    EXPECT_NE(RenderText(recipe.substr(0, recipe.size() - 1) + R"(, "seed": 9})").samples, first.samples);
}

TEST(ClipRenderer, LoopsCarryTheirTailsToTheStartAndOneShotsEndSilent) {
    // A note that starts near the end rings on past it.
    const std::string late =
        R"("layers": [{"wave": "triangle", "at": 0.45, "length": 0.02, "release": 0.2}]})";
    // The shared text lacks its opening brace, which each of these two lines supplies. Its note
    // starts at 0.45 s and with its release would reach 0.67 s, 0.17 s past the end. Sample 400
    // lies 9 ms in: the loop has the wrapped tail there, the one-shot nothing.
    const Pcm loop = RenderText(R"({"length": 0.5, "loop": true, )" + late);
    const Pcm once = RenderText(R"({"length": 0.5, )" + late);
    EXPECT_GT(std::abs(loop.samples[400]), 0.01f);
    EXPECT_EQ(once.samples[400], 0.0f);
    EXPECT_EQ(once.samples.back(), 0.0f);
}

TEST(ClipRenderer, PanPlacesATrackBetweenTheChannels) {
    const Pcm pcm = RenderText(
        R"({"length": 0.2, "stereo": true, "layers": [{"wave": "sine", "length": 0.2, "pan": -1}]})");
    ASSERT_EQ(pcm.channels, 2);
    float left = 0, right = 0;
    for (std::size_t i = 0; i < pcm.Frames(); ++i) {
        left = std::max(left, std::abs(pcm.samples[2 * i]));
        right = std::max(right, std::abs(pcm.samples[2 * i + 1]));
    }
    EXPECT_GT(left, 0.5f);
    EXPECT_LT(right, 1e-4f);
}

// ---- loading ----

TEST(SoundBook, ABadClipLogsOneLineNamingFileAndClipAndTurnsSilent) {
    struct Case {
        const char* clip;
        const char* problem;
    };
    // Each problem is only a part of the logged line. Paths count from 0, so layers[1] is the
    // second layer. The layer of 9 s repeated 50 times asks for at least 450 voice-seconds in a
    // clip of 1 s, and the clip that is like test_bad refers to itself.
    const Case cases[] = {
        {R"({"length": 1, "layers": [{"wave": "sine", "frequency": 440}]})",
         "unknown key 'layers[0].frequency'"},
        {R"({"length": 1, "volume": 1})", "unknown key 'volume'"},
        {R"({"length": 1, "layers": [{}, {"repeat": {"times": 2}}]})", "unknown key 'layers[1].repeat.times'"},
        {R"({"length": 1, "layers": [{"filters": [{"type": "lowpass", "freq": 200}]}]})",
         "unknown key 'layers[0].filters[0].freq'"},
        {R"({"like": "test_good", "layers": [{"wave": "sine", "pitch": 2}]})", "unknown key 'layers[0].pitch'"},
        {R"({"patterns": {"a": "C4"}, "instruments": {"i": {"volume": 1}}, "tracks": [{"instrument": "i", "patterns": ["a"]}]})",
         "unknown key 'instruments.i.volume'"},
        {R"({"patterns": {"a": "C4"}, "instruments": {"i": {}}, "tracks": [{"instrument": "i", "patterns": ["a"], "octave": 1}]})",
         "unknown key 'tracks[0].octave'"},
        {R"({"length": 1, "layers": [{"wave": "kazoo"}]})", "unknown wave 'kazoo'"},
        {R"({"length": 1, "layers": [{"freq": -5}]})", "layers[0].freq must be between"},
        {R"({"length": "long", "layers": []})", "length"},
        {R"({"layers": [{"wave": "sine"}]})", "needs a length or a sequence"},
        {R"({"patterns": {"a": "C4 H9"}, "tracks": []})", "bad step 'H9'"},
        {R"({"patterns": {"a": "C4"}, "tracks": [{"instrument": "nobody", "patterns": ["a"]}]})",
         "unknown instrument 'nobody'"},
        {R"({"patterns": {"a": "C4"}, "instruments": {"i": {}}, "tracks": [{"instrument": "i", "patterns": ["b"]}]})",
         "unknown pattern 'b'"},
        {R"({"length": 1, "effects": [{"type": "reverb"}]})", "unknown effect type 'reverb'"},
        {R"({"length": 1, "effects": [{"type": "echo", "feedback": 1.5}]})",
         "effects[0].feedback must be between"},
        {R"({"length": 1, "layers": [{"length": 9, "release": 9, "repeat": {"count": 50}}]})",
         "voice-seconds"},
        {R"({"like": "missing"})", "like: no clip named \"missing\""},
        {R"({"like": "test_bad"})", "like: chain too long or circular"},
        {R"([1, 2])", "a clip must be an object"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.clip);
        RecipeFolder folder;
        // The raw string stops where the value of test_bad belongs; the case supplies it, and the
        // two braces close the clip list and the file.
        folder.Write("broken.json", std::string(R"({"clips": {"test_good": {"length": 0.1, "layers": [{}]},
                                                             "test_bad": )") +
                                        test.clip + "}}");
        LogCapture log;
        SoundBook book;
        EXPECT_FALSE(book.Load({.directory = folder.path()}));
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("broken.json: clip 'test_bad': "), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find(test.problem), std::string::npos) << log.errors[0];
        // A bad clip is still found and has a length, so code that plays or times it needs no
        // special case; only its samples are zero.
        const Pcm* bad = book.Find("test_bad");
        ASSERT_NE(bad, nullptr);
        EXPECT_GT(bad->Frames(), 0u);
        EXPECT_EQ(Peak(*bad), 0.0f);
        EXPECT_FLOAT_EQ(AudioClipLibrary::Instance().Get("test_bad").length, bad->Seconds());
        EXPECT_GT(Peak(*book.Find("test_good")), 0.5f);
    }
}

TEST(SoundBook, ABadFileIsOneErrorAndTheOtherFilesStillLoad) {
    RecipeFolder folder;
    folder.Write("a_broken.json", R"({"clips": {"test_lost": )");
    // 200000 nested brackets are well-formed JSON, so it is the depth limit that refuses them;
    // walking such a value recursively could use up the stack.
    folder.Write("a_deep.json",
                 R"({"clips": {"test_deep": )" + std::string(200000, '[') + std::string(200000, ']') + "}}");
    folder.Write("b_wrong_shape.json", R"({"sounds": {}})");
    folder.Write("c_good.json", R"({"clips": {"test_kept": {"length": 0.1, "layers": [{}]}}})");
    folder.Write("notes.txt", "not a recipe");
    LogCapture log;
    SoundBook book;
    EXPECT_FALSE(book.Load({.directory = folder.path()}));
    // Three errors for five files: notes.txt is passed over without a message, and the lines come
    // in the order of the file names, which the indexes below rely on.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[0].find("a_broken.json: not valid JSON"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[1].find("a_deep.json: refused: the JSON nests deeper than 64 levels"),
              std::string::npos)
        << log.errors[1];
    EXPECT_NE(log.errors[2].find("b_wrong_shape.json: expected an object with \"clips\""), std::string::npos)
        << log.errors[2];
    EXPECT_EQ(book.Names(), std::vector<std::string>{"test_kept"});
    EXPECT_EQ(book.Find("test_lost"), nullptr);
}

TEST(SoundBook, AMissingFolderOrImpossibleRateIsAnErrorNotACrash) {
    LogCapture log;
    SoundBook book;
    EXPECT_FALSE(book.Load({.directory = "/nonexistent/henstorm-audio"}));
    EXPECT_FALSE(book.Load({.rate = 0}));
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(book.Names().empty());
}

TEST(SoundBook, ClipsRenderOnlyWhenAskedForOnAWorkerOrHere) {
    RecipeFolder folder;
    folder.Write("long.json", R"({"clips": {
        "test_long": {"length": 2, "loop": true, "layers": [{"wave": "saw", "length": 2}]},
        "test_short": {"length": 0.2, "layers": [{"wave": "saw", "length": 0.2}]}}})");
    SoundBook book;
    ASSERT_TRUE(book.Load({.directory = folder.path()}));
    EXPECT_FLOAT_EQ(AudioClipLibrary::Instance().Get("test_long").length, 2.0f) << "lengths before rendering";
    EXPECT_FALSE(book.IsReady("test_long"));
    EXPECT_FALSE(book.IsReady("test_short"));

    const Pcm* requested = book.Request("test_long");  // starts a worker, never waits
    const Pcm* pcm = book.Find("test_long");           // waits for that worker
    ASSERT_NE(pcm, nullptr);
    // The worker may or may not have finished by the time Request returned, so both null and the
    // final pointer are right.
    EXPECT_TRUE(requested == nullptr || requested == pcm);
    EXPECT_TRUE(book.IsReady("test_long"));
    EXPECT_EQ(book.Request("test_long"), pcm);
    EXPECT_EQ(pcm->Frames(), 88200u);
    EXPECT_GT(Peak(*pcm), 0.5f);
    EXPECT_FALSE(book.IsReady("test_short")) << "nobody asked for it";
    // No worker was started for this clip, so Find renders it on the calling thread.
    EXPECT_GT(Peak(*book.Find("test_short")), 0.5f);
    EXPECT_EQ(book.Request("no_such_clip"), nullptr);
    EXPECT_FALSE(book.IsReady("no_such_clip"));
}

}  // namespace
}  // namespace henstorm
