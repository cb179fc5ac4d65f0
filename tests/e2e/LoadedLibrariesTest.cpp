#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e/ProgramRuns.h"

namespace henstorm::test {
namespace {

namespace fs = std::filesystem;

// Which shared libraries a run loads, by the dynamic loader's own account (glibc's LD_DEBUG=files): SDL
// and the display, sound and codec libraries behind it are opened only for drawing, so a headless run
// that draws nothing starts without them.
class LoadedLibrariesTest : public ProgramRuns {
protected:
    // The loader's log of a run with `args`, which must end normally.
    std::string LoaderLogOf(std::vector<std::string> args, const std::string& name) {
        const fs::path folder = Path(name);
        fs::create_directories(folder);
        std::string errors;
        EXPECT_EQ(Run(std::move(args), &errors, {},
                      {"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + (folder / "loader").string()}),
                  0)
            << errors;
        std::string log;
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            std::ifstream in(file.path());
            std::ostringstream text;
            text << in.rdbuf();
            log += text.str();
        }
        return log;
    }
};

TEST_F(LoadedLibrariesTest, OnlyAHeadlessRunThatDrawsLoadsSdl) {
    const std::vector<std::string> run = {"--headless", "--scene", "Level1", "--autoplay", "--frames", "3"};
    const std::string quiet = LoaderLogOf(run, "quiet");
    std::vector<std::string> drawing = run;
    drawing.insert(drawing.end(), {"--screenshot", Path("shot.png")});
    const std::string drawn = LoaderLogOf(drawing, "drawn");

    ASSERT_NE(quiet.find("libsqlite3"), std::string::npos) << "the loader logged nothing:\n" << quiet;
    for (const char* library : {"libSDL2-2.0", "libSDL2_ttf", "libSDL2_image"}) {
        SCOPED_TRACE(library);
        EXPECT_EQ(quiet.find(library), std::string::npos);
        EXPECT_NE(drawn.find(library), std::string::npos);
    }
    EXPECT_TRUE(fs::exists(Path("shot.png")));
}

}  // namespace
}  // namespace henstorm::test
