/*
 * Drives the built program from outside, headless and in a window under Xvfb, and checks what it
 * leaves behind: exit codes, error lines, pictures, summaries, saves and the folder's lock. The
 * fixture puts the binary and one data folder in front of the arguments, so runs within a test
 * share their saves, and several tests rely on that to see what an earlier run kept. Runs that
 * just have to finish go through Run; a test that has to signal, watch or set the environment of a
 * process holds a ChildProcess. Window tests are skipped when the X programs they look for are not
 * on PATH.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>
#include <unordered_set>

#include "e2e/ChildProcess.h"
#include "platform/render/sdl/PngFile.h"
#include "platform/store/SettingsStore.h"

namespace henstorm::test {
namespace {

namespace fs = std::filesystem;

// Splits PATH at the colons and looks for the name in each folder until one has it. An unset PATH
// counts as empty and gives false, and empty entries are passed over. Existence is enough; the
// execute permission is not looked at.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && fs::exists(fs::path(folder) / program)) return true;
    return false;
}

// A file that does not exist yet reads as an empty string. The waiting loops below depend on this,
// as they start polling before the program has created the file.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Bad or missing JSON gives a discarded value instead of an exception here. Calling value() on it
// then throws, which GoogleTest reports as a failure of the test.
nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// Window runs: no sound device, and (in sanitizer builds) no leak report, as the system's D-Bus and GL
// libraries keep some allocations to the end of the process.
const std::vector<std::string> kWindowEnvironment = {"SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=detect_leaks=0"};

// Counts line ends, so text after the last newline is not counted: "a\nb" gives 1. An error
// message has to end with its newline to count as one line.
int CountLines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Pixels of a block of the picture that pass a test.
template <class Test>
int Count(const Image32& picture, int x0, int y0, int x1, int y1, Test test) {
    // x1 and y1 are not part of the block, so blocks that share an edge, such as 0 to 165 and 165
    // to 435, count no column twice. Nothing is clipped here: the caller keeps the block within
    // the picture.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = picture.At(x, y);
            n += test(Image32::Red(p), Image32::Green(p), Image32::Blue(p));
        }
    return n;
}

// Runs the built program in a scratch folder that also holds its saves.
class HenstormProgramTest : public ::testing::Test {
protected:
    // A random number in the name gives each test its own saves and lock, so tests run in parallel
    // do not find the data folder in use.
    HenstormProgramTest()
        : folder_(fs::temp_directory_path() / ("henstorm-e2e-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder_);
    }
    ~HenstormProgramTest() override {
        // Takes the errors that remove_all would otherwise throw, as an exception leaving a
        // destructor ends the process.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // The result is a whole argument list with the binary first, so it can be started as it is or
    // appended to an xvfb-run command.
    std::vector<std::string> Command(std::vector<std::string> args) const {
        args.insert(args.begin(), {HENSTORM_BINARY, "--data-dir", Path("data")});
        return args;
    }
    int Run(std::vector<std::string> args, std::string* errors = nullptr) const {
        return RunProgram(Command(std::move(args)), errors, 120);
    }
    // An unreadable picture is recorded as a failure, but the test goes on with whatever the
    // object holds. Tests therefore assert the size before they count pixels in fixed blocks.
    Image32 Picture(const std::string& name) const {
        Image32 picture;
        std::string error;
        EXPECT_TRUE(PngFile::Read(Path(name), picture, error)) << error;
        return picture;
    }

private:
    fs::path folder_;
};

TEST_F(HenstormProgramTest, AHeadlessScreenshotShowsTheTestbedAndRepeatsExactly) {
    std::string errors;
    ASSERT_EQ(Run({"--headless", "--scene", "Testbed", "--seconds", "1", "--screenshot", Path("a.png"),
                   "--summary", Path("a.json")},
                  &errors),
              0)
        << errors;
    const Image32 picture = Picture("a.png");
    ASSERT_EQ(picture.width(), 540);
    ASSERT_EQ(picture.height(), 960);

    // A set keeps each packed pixel value once, so its size is the number of different colours
    // among the 540 x 960 = 518400 pixels.
    std::unordered_set<std::uint32_t> colours(picture.pixels().begin(), picture.pixels().end());
    EXPECT_GT(colours.size(), 5000u) << "painted art, not flat blocks";
    // One strong channel is enough, so saturated red, green or blue art counts as bright as well
    // as white.
    const auto bright = [](int r, int g, int b) { return std::max({r, g, b}) > 200; };
    EXPECT_GT(Count(picture, 20, 60, 520, 620, bright), 20000) << "the sprite grid";
    EXPECT_GT(Count(picture, 60, 0, 480, 60, [](int r, int g, int) { return r > 200 && g > 150; }), 1500)
        << "the title";
    EXPECT_GT(
        Count(picture, 20, 700, 170, 750, [](int r, int g, int b) { return g > 180 && r < 170 && b < 150; }),
        2000)
        << "the green button";
    EXPECT_GT(
        Count(picture, 40, 800, 260, 920, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }),
        300)
        << "white text in the scroll view";

    const nlohmann::json summary = ReadJson(Path("a.json"));
    EXPECT_EQ(summary.value("scene", ""), "Testbed");
    // The count can be exact because a headless second is 60 fixed steps, whatever time the
    // machine takes for them.
    EXPECT_EQ(summary.value("frames", 0), 60);

    // The scene name is in lower case this time, so the match must ignore case. This run also
    // starts from the saves of the first, which must not change the picture.
    ASSERT_EQ(Run({"--headless", "--scene", "testbed", "--seconds", "1", "--screenshot", Path("b.png")}), 0);
    EXPECT_TRUE(Picture("b.png").pixels() == picture.pixels()) << "the same run draws the same picture";
}

TEST_F(HenstormProgramTest, TheSizeFlagsSetThePictureAndTheFieldIsLetterboxed) {
    ASSERT_EQ(Run({"--headless", "--scene", "Testbed", "--frames", "3", "--width", "270", "--height", "480",
                   "--screenshot", Path("small.png")}),
              0);
    const Image32 small = Picture("small.png");
    EXPECT_EQ(small.width(), 270);
    EXPECT_EQ(small.height(), 480);

    // The picture is wider than the field. At 480 high the 9:16 field is 270 wide, which leaves
    // (600 - 270) / 2 = 165 black columns on each side and puts its right edge at 435.
    ASSERT_EQ(Run({"--headless", "--scene", "Testbed", "--frames", "3", "--width", "600", "--height", "480",
                   "--screenshot", Path("wide.png"), "--screenshot-at", "0"}),
              0);
    const Image32 wide = Picture("wide.png");
    ASSERT_EQ(wide.width(), 600);
    const auto lit = [](int r, int g, int b) { return r + g + b > 0; };
    EXPECT_EQ(Count(wide, 0, 0, 165, 480, lit), 0) << "a black bar on the left";
    EXPECT_EQ(Count(wide, 435, 0, 600, 480, lit), 0) << "and on the right";
    // At least nine tenths have to be lit, more than 116640 of the 129600 pixels, which leaves
    // room for black in the art itself.
    EXPECT_GT(Count(wide, 165, 0, 435, 480, lit), 270 * 480 * 9 / 10) << "the 270 x 480 field between them";
}

TEST_F(HenstormProgramTest, BadInputEndsWithCodeTwoAndOneLine) {
    // Each case has one fault in otherwise usable arguments: an unknown name or flag, a value that
    // is no number or too small, a path in a folder that does not exist, or an address that is not
    // http or https.
    const std::vector<std::string> cases[] = {
        {"--headless", "--scene", "NoSuchScene", "--frames", "1"},
        {"--headless", "--no-such-flag"},
        {"--headless", "--seconds", "soon"},
        {"--headless", "--width", "5", "--height", "480"},
        {"--headless", "--frames", "1", "--screenshot", "/no/such/folder/shot.png"},
        {"--headless", "--frames", "1", "--summary", "/no/such/folder/summary.json"},
        {"--headless", "--frames", "1", "--sandbox", "/no/such/sandbox.json"},
        {"--headless", "--frames", "1", "--config-url", "file:///etc/passwd"},
        {"--headless", "--frames", "1", "--config-url", "ftp://127.0.0.1/config"},
    };
    for (const auto& args : cases) {
        std::string errors;
        EXPECT_EQ(Run(args, &errors), 2) << args[1];
        EXPECT_EQ(CountLines(errors), 1) << errors;
        // rfind with position 0 can match at the very start and nowhere else, so this is a test
        // for the prefix.
        EXPECT_EQ(errors.rfind("henstorm: ", 0), 0u) << errors;
    }
}

TEST_F(HenstormProgramTest, AnOutputThatCannotBeWrittenEndsWithCodeOneAndOneLine) {
    // On Linux /dev/full opens normally and fails on writing with "no space left". The flag is
    // therefore accepted and the failure comes when the result is written, which gives code 1 and
    // not the 2 of a refused argument.
    for (const char* flag : {"--summary", "--screenshot"}) {
        std::string errors;
        EXPECT_EQ(Run({"--headless", "--scene", "Testbed", "--frames", "2", flag, "/dev/full"}, &errors), 1)
            << flag;
        EXPECT_NE(errors.find("henstorm: cannot write '/dev/full': write: No space left on device\n"),
                  std::string::npos)
            << errors;
    }
    // A folder where the file should go: nothing is left behind, not even the temporary file.
    fs::create_directories(Path("taken.json"));
    std::string errors;
    EXPECT_EQ(
        Run({"--headless", "--scene", "Testbed", "--frames", "2", "--summary", Path("taken.json")}, &errors),
        1);
    EXPECT_NE(errors.find("henstorm: cannot write"), std::string::npos) << errors;
    // Path("") is the scratch folder itself. The iterator does not go into subfolders, which is
    // enough because a temporary file beside taken.json would be in this one.
    for (const auto& entry : fs::directory_iterator(Path("")))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(HenstormProgramTest, AnOutputOverASaveIsRefusedAndTheSaveKept) {
    // A first normal run creates the saves, so there is real content to compare after the
    // refusals.
    ASSERT_EQ(Run({"--headless", "--scene", "Testbed", "--frames", "2"}), 0);
    const std::string save = ReadText(Path("data/settings.db"));
    ASSERT_FALSE(save.empty());
    for (const char* flag : {"--summary", "--screenshot"}) {
        // The second target reaches the data folder through "..", so comparing the paths as plain
        // text would miss it. The store's -wal companion and the lock are protected as well as the
        // store.
        for (const std::string& target :
             {Path("data/settings.db"), Path("data/../data/settings.db-wal"), Path("data/henstorm.lock")}) {
            std::string errors;
            EXPECT_EQ(Run({"--headless", "--scene", "Testbed", "--frames", "2", flag, target}, &errors), 2)
                << flag << " " << target;
            EXPECT_EQ(CountLines(errors), 1) << errors;
            EXPECT_NE(errors.find("is one of the game's saves"), std::string::npos) << errors;
        }
    }
    // Compared in full after all six refused runs, two flags by three targets, so even a partial
    // write would show.
    EXPECT_EQ(ReadText(Path("data/settings.db")), save);
}

TEST_F(HenstormProgramTest, OneProgramPerDataFolderAndAKilledHolderLeavesItFree) {
    // 100000 seconds is far longer than the test, so the holder stays until it is killed. Should
    // an assertion end the test early, the object's destructor kills it.
    ChildProcess holder(Command({"--headless", "--scene", "Testbed", "--seconds", "100000"}));
    // It notes its process id in the lock once it holds the folder.
    for (int i = 0; i < 3000 && ReadText(Path("data/henstorm.lock")).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // If the wait above ran out, the text is still empty and the test stops here, before it starts
    // a rival against a folder that nobody is known to hold.
    ASSERT_EQ(ReadText(Path("data/henstorm.lock")), std::to_string(holder.pid()) + "\n");

    std::string errors;
    EXPECT_EQ(Run({"--headless", "--scene", "Testbed", "--frames", "2"}, &errors), 2);
    EXPECT_EQ(CountLines(errors), 1) << errors;
    EXPECT_NE(errors.find("is in use by another henstorm (process " + std::to_string(holder.pid()) + ")"),
              std::string::npos)
        << errors;

    // SIGKILL cannot be caught, so the holder has no chance to tidy up. Its lock has to stop
    // counting just because the process is gone.
    holder.Signal(SIGKILL);
    // The expected code is 128 + 9 = 137. Waiting here also makes sure that the holder has ended
    // before the next run tries the folder.
    EXPECT_EQ(holder.Wait(10), 128 + SIGKILL);
    EXPECT_EQ(Run({"--headless", "--scene", "Testbed", "--frames", "2"}, &errors), 0) << errors;
}

TEST_F(HenstormProgramTest, TheWindowOpensUnderXvfbAndEndsWithItsTimeLimit) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    // The -a flag picks a free display number, so parallel tests do not collide. The screen
    // settings are a single argument because xvfb-run takes the server's options after -s as one
    // string.
    std::vector<std::string> command = {"xvfb-run", "-a", "-s", "-screen 0 720x1280x24"};
    for (const std::string& arg :
         Command({"--scene", "Testbed", "--seconds", "1", "--summary", Path("w.json")}))
        command.push_back(arg);
    ChildProcess window(command, kWindowEnvironment);
    ASSERT_EQ(window.Wait(120), 0) << window.errors();
    // A program that fell back to headless could also exit with 0, so the absence of this message
    // is what shows that a window was really used.
    EXPECT_EQ(window.errors().find("running headless"), std::string::npos) << window.errors();
    const nlohmann::json summary = ReadJson(Path("w.json"));
    EXPECT_GT(summary.value("frames", 0), 1);
    // Window frames follow the real clock and do not add up to exactly one second; 0.02 s is
    // allowed for that.
    EXPECT_GE(summary.value("simSeconds", 0.0), 0.98) << "a second of real frame times";
}

TEST_F(HenstormProgramTest, AWindowRunsSummaryFollowsThePlayScene) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    std::vector<std::string> command = {"xvfb-run", "-a", "-s", "-screen 0 720x1280x24"};
    for (const std::string& arg :
         Command({"--scene", "Level1", "--seconds", "2", "--summary", Path("w.json")}))
        command.push_back(arg);
    ChildProcess window(command, kWindowEnvironment);
    ASSERT_EQ(window.Wait(120), 0) << window.errors();
    const nlohmann::json summary = ReadJson(Path("w.json"));
    // The defaults given to value() differ from the expected numbers, so a summary without these
    // members fails too.
    EXPECT_EQ(summary.value("maxwave", 0), 5) << "the level's counters, as in a headless run";
    EXPECT_EQ(summary.value("power", 0), 1);
}

TEST_F(HenstormProgramTest, TheWindowFitsTheDisplayAndKeepsThePlayersSizeAndPlace) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    // A 768-pixel screen: 90 % of it is a 691-pixel window (today's default 960 would not fit).
    const auto open = [this](const std::string& shot) {
        // Each call starts a fresh X server but uses the same data folder, so what carries over
        // from one window to the next is the saved settings alone.
        std::vector<std::string> command = {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"};
        for (const std::string& arg :
             Command({"--scene", "Testbed", "--frames", "3", "--screenshot", Path(shot)}))
            command.push_back(arg);
        ChildProcess window(command, kWindowEnvironment);
        EXPECT_EQ(window.Wait(120), 0) << window.errors();
        return Picture(shot);
    };
    const Image32 fitted = open("fitted.png");
    // 768 x 0.9 = 691.2 gives 691 rows, and 691 x 9 / 16 = 388.7 rounds to 389 columns.
    EXPECT_EQ(fitted.height(), 691);
    EXPECT_EQ(fitted.width(), 389);

    {
        // The block ends this object's life before the program is started again on the same store.
        SettingsStore settings;  // the player made it smaller and moved it last time
        ASSERT_TRUE(settings.Open(Path("data") + "/settings.db"));
        EXPECT_EQ(settings.GetInt("WindowHeight"), 691) << "the size is kept when the window closes";
        // Integer division rounds down: 635 / 2 gives 317 here, and 77 / 2 gives 38 for the other
        // axis.
        EXPECT_EQ(settings.GetInt("WindowX"), (1024 - 389) / 2) << "centred";
        EXPECT_EQ(settings.GetInt("WindowY"), (768 - 691) / 2);
        // The new window fits the screen where it is put: 120 + 300 = 420 of 1024 across and 60 +
        // 534 = 594 of 768 down. Nothing forces the program to shrink or move it.
        settings.SetInt("WindowWidth", 300);
        settings.SetInt("WindowHeight", 534);
        settings.SetInt("WindowX", 120);
        settings.SetInt("WindowY", 60);
        ASSERT_TRUE(settings.Save());
    }
    const Image32 remembered = open("remembered.png");
    EXPECT_EQ(remembered.width(), 300);
    EXPECT_EQ(remembered.height(), 534);
    SettingsStore settings;
    ASSERT_TRUE(settings.Open(Path("data") + "/settings.db"));
    EXPECT_EQ(settings.GetInt("WindowX"), 120) << "the place the player left it at is kept";
    EXPECT_EQ(settings.GetInt("WindowY"), 60);
}

TEST_F(HenstormProgramTest, TheWindowEndsNormallyOnSigterm) {
    if (!OnPath("xvfb-run") || !OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    // An X server on a free display: it writes the display number it picked.
    ChildProcess server({"Xvfb", "-displayfd", "1", "-screen", "0", "720x1280x24", "-nolisten", "tcp"});
    // Xvfb writes the display number to descriptor 1, its standard output, which goes to a file.
    // The loop polls that file for at least 30 seconds before giving up.
    std::string display;
    for (int i = 0; i < 3000 && display.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::istringstream number(ReadText(server.outputPath()));
        std::getline(number, display);
    }
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";

    // The game is started directly and not through xvfb-run, so that the signal reaches the
    // program and not a wrapper script. It then needs DISPLAY set by hand, and an inherited
    // XAUTHORITY is removed because it belongs to another display.
    std::vector<std::string> environment = kWindowEnvironment;
    environment.insert(environment.end(), {"DISPLAY=:" + display, "XAUTHORITY="});
    ChildProcess game(Command({"--scene", "Testbed", "--summary", Path("t.json")}), environment);
    // The start-up log comes out once the first scene is in; then let it run a little.
    for (int i = 0; i < 3000 && ReadText(game.errorsPath()).find("window: drawing") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game.Signal(SIGTERM);
    // Code 0 means that the program handled the signal and closed down by itself; a process ended
    // by SIGTERM would give 128 + 15 = 143.
    EXPECT_EQ(game.Wait(60), 0) << game.errors();
    EXPECT_EQ(game.errors().find("running headless"), std::string::npos) << game.errors();
    EXPECT_GT(ReadJson(Path("t.json")).value("frames", 0), 0) << "it ran and wrote its summary";
    // The server is stopped after the game has ended, since losing the display earlier could
    // change how the game exits.
    server.Signal(SIGTERM);
    server.Wait(10);
}

}  // namespace
}  // namespace henstorm::test
