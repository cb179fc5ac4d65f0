#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "layering/LayerRules.h"

namespace henstorm::test {
namespace {

const char* kRules = R"(
# a comment
*                <  !<SDL
platform         platform  <SDL
platform/scene   !platform/render
game             platform  game  meta/Music.h
)";

TEST(LayerRules, LongestPrefixDecidesAndTheDeeperFolderWinsATie) {
    LayerRules rules;
    std::string error;
    ASSERT_TRUE(rules.Parse(kRules, error)) << error;
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"platform/engine/World.cpp", "platform/engine/World.h", true},
        {"platform/engine/World.cpp", "game/Ship.h", false},   // up a layer
        {"platform/render/Window.cpp", "<SDL2/SDL.h>", true},  // the platform line wins the tie with "*"
        {"game/Ship.cpp", "<SDL2/SDL.h>", false},
        {"game/Ship.cpp", "<vector>", true},
        {"platform/scene/Loader.cpp", "platform/render/Sprite.h", false},  // an arrow inside a layer
        {"platform/scene/Loader.cpp", "platform/engine/World.h", true},
        {"game/Ship.cpp", "meta/Music.h", true},      // a named exception
        {"game/Ship.cpp", "meta/Shop.h", false},      // nothing matches
        {"gameplay/Ship.cpp", "game/Ship.h", false},  // "game" does not hold "gameplay"
        {"main.cpp", "platform/engine/World.h", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules.Allows(c.file, c.include), c.allowed) << c.file << " -> " << c.include;
}

TEST(LayerRules, AFolderWithoutPrefixesIsRefused) {
    LayerRules rules;
    std::string error;
    EXPECT_FALSE(rules.Parse("platform platform\nmeta\n", error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_FALSE(rules.Parse("meta !\n", error));
}

// The rules the source tree lives by: an include up a layer, or sideways where they forbid it, fails here.
TEST(Layering, EveryIncludeOfTheSourceTreeFollowsSrcLayeringTxt) {
    const std::string root = HENSTORM_SOURCE_DIR "/src";
    std::ifstream in(root + "/layering.txt");
    ASSERT_TRUE(in) << "cannot read src/layering.txt";
    std::stringstream text;
    text << in.rdbuf();
    LayerRules rules;
    std::string error;
    ASSERT_TRUE(rules.Parse(text.str(), error)) << "src/layering.txt: " << error;
    for (const LayerViolation& v : FindLayerViolations(root, rules))
        ADD_FAILURE() << "src/" << v.file << ":" << v.line << ": may not include " << v.include
                      << " (see src/layering.txt)";
}

}  // namespace
}  // namespace henstorm::test
