/*
 * Checks that a recorded run replays to the same result. Two tests write a short input script,
 * play it with the autopilot while recording, then replay the recording without the autopilot and
 * compare the summaries, once headless and once in a window. The test between them feeds broken
 * files to the program and expects exit code 2 and a single line of error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/ChildProcess.h"
#include "e2e/ProgramRuns.h"

namespace henstorm::test {
namespace {

// Keys a player would press in a level: pause with P, resume with the back key, steer with the arrows
// and a stick, confirm on the HUD (which has nothing to confirm).
const char* kKeys =
    "henstorm-input 1\n"
    "seed 3\n"
    "scene Level1\n"
    "60 key P\n"
    "240 key Escape\n"
    "260 down Left\n"
    "290 up Left\n"
    "300 stick 0.7 0.2\n"
    "330 stick 0 0\n"
    "340 key Return\n"
    "end 1200\n";

using RecordReplayTest = ProgramRuns;

TEST_F(RecordReplayTest, AnAutoplayRunWithKeyPressesReplaysToTheSameSummary) {
    Write("keys.txt", kKeys);
    std::string errors;
    ASSERT_EQ(Run({"--headless", "--replay", Path("keys.txt"), "--autoplay", "--record", Path("run.txt"),
                   "--summary", Path("first.json")},
                  &errors),
              0)
        << errors;
    // The recording is more detailed than the script: "60 key P" comes back as a down at frame 60
    // and an up at frame 61. It also holds the seed and scene, which the replay's arguments leave
    // out.
    const std::string recorded = Read("run.txt");
    for (const char* line : {"seed 3\n", "scene Level1\n", "1 dt ", " press ", "60 down P\n", "61 up P\n",
                             "240 down Escape\n", "300 stick 0.7 0.2\n"})
        EXPECT_NE(recorded.find(line), std::string::npos) << line;

    // Without --autoplay the score can only come from the presses in the recording, so the
    // autopilot's input must be in it too.
    ASSERT_EQ(Run({"--headless", "--replay", Path("run.txt"), "--summary", Path("again.json")}, &errors), 0)
        << errors;
    const nlohmann::json first = Summary("first.json"), again = Summary("again.json");
    EXPECT_EQ(again, first);
    EXPECT_EQ(first.value("frames", 0), 1200);
    EXPECT_GT(first.value("score", 0), 0) << "the autopilot flew";
    // The pause runs from frame 60 to 240. The int default drops the fraction of time, less than a
    // second, so passing 1.4 still proves a real gap above 0.4 s.
    EXPECT_GT(first.value("simSeconds", 0.0), first.value("time", 0) + 1.4) << "three seconds paused";
    EXPECT_TRUE(first.contains("levelCompleted") && first.contains("highScore"));
    EXPECT_EQ(recorded.substr(recorded.rfind("end ")),
              "end " + std::to_string(first.value("frames", 0)) + "\n");
}

TEST_F(RecordReplayTest, ABadOrTruncatedReplayFileEndsWithCodeTwoAndOneLine) {
    Write("truncated.txt", "henstorm-input 1\n1 press 10 10\n");
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x7f escape.
    Write("garbage.txt",
          "\x7f"
          "ELF binary\n");
    Write("wrong.txt", "henstorm-input 1\n5 press 1 1\n5 release\nend 9\n");
    const struct {
        const char* file;
        const char* mentions;
    } cases[] = {{"truncated.txt", "truncated"},
                 {"garbage.txt", "not an input file"},
                 {"wrong.txt", "line 3"},
                 {"missing.txt", "cannot read"}};
    for (const auto& c : cases) {
        std::string errors;
        EXPECT_EQ(Run({"--headless", "--replay", Path(c.file)}, &errors), 2) << c.file;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        // Searching backwards from position 0 can only match at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(errors.rfind("henstorm: --replay " + Path(c.file) + ": ", 0), 0u) << errors;
        EXPECT_NE(errors.find(c.mentions), std::string::npos) << errors;
    }
}

TEST_F(RecordReplayTest, AHeadlessRecordingReplaysInAWindowToTheSameRun) {
    if (RunProgram({"sh", "-c", "command -v xvfb-run"}) != 0) GTEST_SKIP() << "xvfb-run is not installed";
    Write(
        "short.txt",
        "henstorm-input 1\nseed 5\nscene Level1\n30 key P\n50 key P\n60 down Right\n90 up Right\nend 150\n");
    std::string errors;
    ASSERT_EQ(Run({"--headless", "--replay", Path("short.txt"), "--autoplay", "--record", Path("run.txt"),
                   "--summary", Path("headless.json")},
                  &errors),
              0)
        << errors;
    // A window twice as wide as usual: the recorded presses land on the same spots of the field.
    ASSERT_EQ(Run({"--replay", Path("run.txt"), "--width", "720", "--height", "1280", "--summary",
                   Path("window.json")},
                  &errors, {"xvfb-run", "-a", "-s", "-screen 0 800x1400x24"},
                  {"SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=detect_leaks=0"}),
              0)
        << errors;
    // A run that fell back to headless could pass the comparison below without testing the window.
    EXPECT_EQ(errors.find("running headless"), std::string::npos) << errors;
    EXPECT_EQ(Summary("window.json"), Summary("headless.json"));
}

}  // namespace
}  // namespace henstorm::test
