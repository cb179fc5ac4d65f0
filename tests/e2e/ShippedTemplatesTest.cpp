#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/scene/PrefabLibrary.h"
#include "support/GameAssets.h"

namespace henstorm::test {
namespace {

// Every template file the game ships reads, also those no scene names yet (a scene that starts naming
// one must not be the first to find its mistakes).
TEST(ShippedTemplatesTest, EveryTemplateFileLoads) {
    MakeGameSpritesClipsAndLayers();
    PrefabLibrary templates;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(templates.folder())) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        std::string error;
        EXPECT_NE(templates.Load(name, &error), nullptr) << error;
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace henstorm::test
