/*
 * Checks the text format for recorded input, from parsing through to replay, and the merging of
 * two input sources. The parsing tests feed in handwritten text and look at the error or the
 * resulting events. The replay test runs a scripted world with a recorder, parses the recorder's
 * text, runs fresh worlds on it and compares what the game saw in each frame. The merge test polls
 * the merged source directly, without a world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputRecording.h"
#include "platform/input/InputReplay.h"
#include "platform/input/MergedInput.h"
#include "platform/input/ScriptedInput.h"

namespace henstorm {
namespace {

std::string File(const std::string& body) { return "henstorm-input 1\n" + body; }

TEST(InputRecordingTest, RefusesABadFileWithTheLineAndTheReason) {
    struct Case {
        const char* name;
        std::string text;
        std::string mentions;
    } cases[] = {
        {"empty", "", "not an input file"},
        {"no format line", "seed 3\nend 5\n", "line 1: not an input file"},
        {"another version", "henstorm-input 7\nend 1\n", "version '7'"},
        {"truncated", File("1 press 10 10\n2 release\n"), "truncated"},
        {"unknown event", File("3 jump\nend 5\n"), "line 2: unknown event 'jump'"},
        {"frame zero", File("0 release\nend 5\n"), "line 2: expected a frame number"},
        {"frames backwards", File("5 key P\n4 key P\nend 9\n"), "line 3: frame 4 comes after frame 5"},
        {"bad number", File("2 press 10 x\nend 5\n"), "line 2: expected a position"},
        {"infinite", File("2 move inf 3\nend 5\n"), "line 2: expected a position"},
        {"missing value", File("2 press 10\nend 5\n"), "'press' takes 2 value(s)"},
        {"unknown key", File("2 key Space\nend 5\n"), "unknown key 'Space'"},
        {"stick too far", File("2 stick 2 0\nend 5\n"), "from -1 to 1"},
        {"frame time zero", File("1 dt 0\nend 5\n"), "frame time"},
        {"double press", File("1 press 1 1\n2 press 2 2\nend 5\n"), "line 3: the press is already down"},
        {"release without press", File("2 release\nend 5\n"), "line 2: there is no press to release"},
        {"down and up in a frame", File("2 down P\n2 up P\nend 5\n"), "same frame 2"},
        {"up without down", File("2 up Escape\nend 5\n"), "Escape is not down"},
        {"event after the end", File("9 key P\nend 5\n"), "after the end"},
        {"header after events", File("2 key P\nseed 4\nend 5\n"), "before the first event"},
        {"line after the end", File("end 5\n6 key P\n"), "nothing may follow"},
        {"bad seed", File("seed -1\nend 5\n"), "seed"},
    };
    for (const Case& c : cases) {
        InputRecording recording;
        std::string error;
        EXPECT_FALSE(InputRecording::Parse(c.text, recording, error)) << c.name;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": one line";
    }
}

TEST(InputRecordingTest, ReadsTheHeaderTheShortFormsAndTheFrameTimes) {
    // The text also carries a comment ahead of the format line, a blank line and mixed line
    // endings, all of which the parser has to accept.
    const std::string text = "# a hand-written file\r\n" + File(
                                                               "seed 42\n"
                                                               "scene Level1\r\n"
                                                               "\n"
                                                               "1 dt 0.02\n"
                                                               "10 tap 540 960\n"
                                                               "10 key Return\n"
                                                               "30 dt 0.0125\n"
                                                               "end 40\n");
    InputRecording recording;
    std::string error;
    ASSERT_TRUE(InputRecording::Parse(text, recording, error)) << error;
    EXPECT_EQ(recording.seed, 42u);
    EXPECT_EQ(recording.scene, "Level1");
    EXPECT_EQ(recording.endFrame, 40u);
    using Kind = InputEvent::Kind;
    std::vector<std::pair<std::uint64_t, Kind>> events;
    for (const InputEvent& e : recording.events) events.emplace_back(e.frame, e.kind);
    // The two short forms each unfold into a start at frame 10 and an end at frame 11. Events come
    // out in frame order, so both ends fall after both starts and before the frame time of 30.
    EXPECT_EQ(events, (std::vector<std::pair<std::uint64_t, Kind>>{{1, Kind::FrameSeconds},
                                                                   {10, Kind::Press},
                                                                   {10, Kind::KeyDown},
                                                                   {11, Kind::Release},
                                                                   {11, Kind::KeyUp},
                                                                   {30, Kind::FrameSeconds}}));
    // A frame time holds from its frame until the next one: 0.02 for 1 to 29, 0.0125 from 30 on,
    // even past the end frame 40. Before the first there is none.
    EXPECT_FALSE(recording.FrameSecondsAt(0).has_value());
    EXPECT_EQ(recording.FrameSecondsAt(1), 0.02f);
    EXPECT_EQ(recording.FrameSecondsAt(29), 0.02f);
    EXPECT_EQ(recording.FrameSecondsAt(30), 0.0125f);
    EXPECT_EQ(recording.FrameSecondsAt(400), 0.0125f);
}

// What the game saw in one frame.
struct Seen {
    bool began, held, ended;
    Vector3 pointer;
    bool p, escape, focused, focusLost;
    Vector2 move;
    // Compares floats exactly, so a replay has to give back equal values, not just close ones.
    bool operator==(const Seen&) const = default;
};

// The initialiser follows the field order of Seen, so the two must be changed together. It reads
// the current frame, so call it after a step and before the next.
Seen Look() {
    return {Input::GetMouseButtonDown(0),
            Input::GetMouseButton(0),
            Input::GetMouseButtonUp(0),
            Input::mousePosition(),
            Input::GetKey(KeyCode::P),
            Input::GetKey(KeyCode::Escape),
            Input::hasFocus(),
            Input::focusLost(),
            Input::moveDirection()};
}

// The last scripted action is a tap in frame 9 that releases in frame 10, which leaves two quiet
// frames to compare.
constexpr int kFrames = 12;

// Runs kFrames frames (the first four at 60 a second, the rest at 30) of a fresh world at `width` x
// `height` whose input `makeInput` makes, calling `script` before each frame and `atEnd` after the last;
// returns what the game saw.
std::vector<Seen> RunFrames(int width, int height,
                            const std::function<std::unique_ptr<InputBackend>(World&)>& makeInput,
                            const std::function<void(int)>& script = {},
                            const std::function<void()>& atEnd = {}) {
    World world;
    world.MakeCurrent();
    Screen::SetSize(width, height);
    // The input is made after the world because a recorder needs the world's clock.
    world.AddModule(std::make_unique<InputModule>(makeInput(world)));
    std::vector<Seen> seen;
    for (int frame = 1; frame <= kFrames; ++frame) {
        if (script) script(frame);
        world.Step(frame < 5 ? 1 / 60.f : 1 / 30.f);
        seen.push_back(Look());
    }
    // The world, and with it the input it owns, is destroyed on return, so a recorder has to be
    // read here.
    if (atEnd) atEnd();
    return seen;
}

// Presses, moves, keys, the stick and a focus loss over a few frames.
void Script(ScriptedInput& script, int frame) {
    switch (frame) {
        case 2:
            // Fractional positions show whether the recorder's text keeps full precision.
            script.Press({101.37f, 333.3f});
            break;
        case 3:
            script.MoveTo({250.5f, 700.25f});
            break;
        case 5:
            script.Lift();
            script.PressKey(KeyCode::P);
            break;
        case 6:
            script.HoldKey(KeyCode::Escape, true);
            script.SetStick({0.3f, -0.6f});
            break;
        case 8:
            script.HoldKey(KeyCode::Escape, false);
            script.SetFocus(false);
            break;
        case 9:
            script.SetFocus(true);
            script.Tap({0, 959});
            break;
        default:
            break;
    }
}

TEST(InputRecordingTest, AReplayGivesTheGameWhatTheRecordedRunGotAndPressesTheSameSpotAtAnotherSize) {
    ScriptedInput* script = nullptr;
    InputRecorder* recorder = nullptr;
    std::string text;
    const std::vector<Seen> recorded = RunFrames(
        540, 960,
        [&](World& world) {
            auto scripted = std::make_unique<ScriptedInput>();
            // These pointers are borrowed; the world inside RunFrames owns the objects, so they
            // may be used only in the callbacks. The recorded text is copied out before that world
            // goes.
            script = scripted.get();
            auto made = std::make_unique<InputRecorder>(std::move(scripted), world.clock(), 7, "Testbed");
            recorder = made.get();
            return made;
        },
        [&](int frame) { Script(*script, frame); }, [&] { text = recorder->Text(); });
    InputRecording file;
    std::string error;
    ASSERT_TRUE(InputRecording::Parse(text, file, error)) << error << "\n" << text;
    EXPECT_EQ(file.seed, 7u);
    EXPECT_EQ(file.scene, "Testbed");
    EXPECT_EQ(file.endFrame, static_cast<std::uint64_t>(kFrames));
    // The frame length changes from 1/60 to 1/30 s at frame 5, so the recorder has to note a new
    // time there and keep it exact.
    EXPECT_EQ(file.FrameSecondsAt(4), 1 / 60.f);
    EXPECT_EQ(file.FrameSecondsAt(5), 1 / 30.f);

    const auto replay = [&file](World&) { return std::make_unique<InputReplay>(file); };
    const std::vector<Seen> replayed = RunFrames(540, 960, replay);
    for (int i = 0; i < kFrames; ++i) EXPECT_EQ(replayed[i], recorded[i]) << "frame " << i + 1;

    // Twice the size: the same spots of the field, twice the pixels.
    const std::vector<Seen> larger = RunFrames(1080, 1920, replay);
    for (int i = 0; i < kFrames; ++i) {
        // For example, the press at x = 101.37 on a width of 540 should land at 202.74 on 1080.
        // Scaling can round, hence the tolerance.
        EXPECT_NEAR(larger[i].pointer.x, 2 * recorded[i].pointer.x, 1e-3f) << "frame " << i + 1;
        EXPECT_NEAR(larger[i].pointer.y, 2 * recorded[i].pointer.y, 1e-3f) << "frame " << i + 1;
        EXPECT_EQ(larger[i].began, recorded[i].began);
        EXPECT_EQ(larger[i].p, recorded[i].p);
    }
}

TEST(InputRecordingTest, MergedInputGivesThePressToThePrimaryAndCutsTheSecondaryUntilItLetsGo) {
    auto first = std::make_unique<ScriptedInput>();
    auto second = std::make_unique<ScriptedInput>();
    // Moving the pointers leaves the objects where they are, so these references can steer the
    // sources that the merged input now owns.
    ScriptedInput& player = *first;
    ScriptedInput& pilot = *second;
    MergedInput merged(std::move(first), std::move(second));
    InputSample sample;

    pilot.Press({5, 5});
    player.HoldKey(KeyCode::P, true);
    merged.Poll(sample);
    EXPECT_TRUE(sample.pressed);
    EXPECT_EQ(sample.pointer, (Vector2{5, 5}));
    EXPECT_TRUE(sample.keys.Has(KeyCode::P));
    EXPECT_FALSE(merged.secondaryCut());

    player.Press({90, 90});
    merged.Poll(sample);
    // The lift in between matters: with the flag held down throughout, the pointer would just jump
    // from (5, 5) to (90, 90) and no new press would be seen.
    EXPECT_FALSE(sample.pressed) << "the secondary's press is lifted first";
    EXPECT_TRUE(merged.secondaryCut());
    merged.Poll(sample);
    EXPECT_TRUE(sample.pressed);
    EXPECT_EQ(sample.pointer, (Vector2{90, 90})) << "then the primary's press wins";
    player.Lift();
    merged.Poll(sample);
    EXPECT_FALSE(sample.pressed) << "the secondary's old press does not come back";
    // The cut lasts as long as the secondary keeps its press, even after the primary has let go.
    EXPECT_TRUE(merged.secondaryCut());
    pilot.Lift();
    merged.Poll(sample);
    EXPECT_FALSE(merged.secondaryCut());
    pilot.Press({6, 6});
    merged.Poll(sample);
    EXPECT_TRUE(sample.pressed);
    EXPECT_EQ(sample.pointer, (Vector2{6, 6}));

    // A tap over the secondary's press, with the secondary lifting while it is cut (as the autopilot
    // does): a lift, the tap where it landed, its release, and only then the secondary again.
    player.Tap({40, 40});
    // The forced lift delays the tap by one poll, so its press shows in the second poll and its
    // release in the third.
    merged.Poll(sample);
    EXPECT_FALSE(sample.pressed);
    pilot.Lift();
    merged.Poll(sample);
    EXPECT_TRUE(sample.pressed);
    EXPECT_EQ(sample.pointer, (Vector2{40, 40}));
    EXPECT_TRUE(merged.secondaryCut());
    merged.Poll(sample);
    EXPECT_FALSE(sample.pressed);
    pilot.Press({7, 7});
    merged.Poll(sample);
    EXPECT_TRUE(sample.pressed);
    EXPECT_EQ(sample.pointer, (Vector2{7, 7}));

    pilot.SetFocus(false);
    merged.Poll(sample);
    // One source without focus is enough to lose it, though the primary still has it.
    EXPECT_FALSE(sample.focused);
}

}  // namespace
}  // namespace henstorm
