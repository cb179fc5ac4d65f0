#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "e2e/ChildProcess.h"
#include "platform/render/sdl/PngFile.h"

namespace henstorm::test {
namespace {

namespace fs = std::filesystem;

// The pictures the renderer drew before its speed-ups, kept so faster drawing keeps the same picture.
// After a deliberate change of art or level, run with HENSTORM_UPDATE_REFERENCES=1 to write them anew.
const fs::path kReferences = fs::path(HENSTORM_SOURCE_DIR) / "tests" / "e2e" / "reference";

struct Difference {
    double meanChannel = 0;  // mean absolute difference per colour channel, 0..255
    double fractionOff = 0;  // pixels with a channel more than kClearlyOff away
    static constexpr int kClearlyOff = 24;
};

Difference Compare(const Image32& a, const Image32& b) {
    Difference d;
    long long sum = 0, off = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const std::uint32_t p = a.At(x, y), q = b.At(x, y);
            const int channels[3] = {std::abs(Image32::Red(p) - Image32::Red(q)),
                                     std::abs(Image32::Green(p) - Image32::Green(q)),
                                     std::abs(Image32::Blue(p) - Image32::Blue(q))};
            sum += channels[0] + channels[1] + channels[2];
            off += *std::max_element(channels, channels + 3) > Difference::kClearlyOff;
        }
    const double pixels = static_cast<double>(a.width()) * a.height();
    d.meanChannel = static_cast<double>(sum) / (3 * pixels);
    d.fractionOff = static_cast<double>(off) / pixels;
    return d;
}

struct Shot {
    const char* reference;
    std::vector<std::string> args;
};

class ReferencePictureTest : public ::testing::TestWithParam<Shot> {};

TEST_P(ReferencePictureTest, DrawsTheSamePictureAsBefore) {
    const Shot& shot = GetParam();
    const fs::path folder =
        fs::temp_directory_path() / ("henstorm-reference-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const std::string picturePath = (folder / "shot.png").string();
    std::vector<std::string> argv = {HENSTORM_BINARY, "--headless", "--data-dir", (folder / "data").string(),
                                     "--screenshot",  picturePath};
    argv.insert(argv.end(), shot.args.begin(), shot.args.end());
    std::string errors;
    ASSERT_EQ(RunProgram(argv, &errors, 120), 0) << errors;

    const fs::path reference = kReferences / shot.reference;
    if (std::getenv("HENSTORM_UPDATE_REFERENCES"))
        fs::copy_file(picturePath, reference, fs::copy_options::overwrite_existing);
    Image32 drawn, expected;
    std::string error;
    ASSERT_TRUE(PngFile::Read(picturePath, drawn, error)) << error;
    ASSERT_TRUE(PngFile::Read(reference.string(), expected, error)) << error;
    ASSERT_EQ(drawn.width(), expected.width());
    ASSERT_EQ(drawn.height(), expected.height());
    const Difference d = Compare(drawn, expected);
    // Rounding in scaled and blended copies may move a channel by a step or two; a missing sprite,
    // layer or text moves thousands of pixels far.
    EXPECT_LT(d.meanChannel, 0.5) << shot.reference;
    EXPECT_LT(d.fractionOff, 0.002) << shot.reference;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferencePictureTest,
                         ::testing::Values(Shot{"Level1-20s.png",
                                                {"--scene", "Level1", "--seed", "1", "--seconds", "20"}},
                                           Shot{"Testbed-1s.png", {"--scene", "Testbed", "--seconds", "1"}}),
                         [](const auto& info) { return std::string(info.param.args[1]); });

}  // namespace
}  // namespace henstorm::test
