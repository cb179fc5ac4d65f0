#include <string>

#include "fuzz/FuzzTarget.h"
#include "platform/engine/ClassStatics.h"
#include "platform/engine/World.h"
#include "platform/runtime/StandardWorld.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneParser.h"
#include "support/GameAssets.h"

namespace henstorm {

// The input as a template file and as a scene file, read against the game's own templates, sprites and
// clips; a scene that reads is built (its objects wake) in a world like the program's, then torn down.
HENSTORM_FUZZ_TARGET(SceneFile) {
    test::MakeGameSpritesClipsAndLayers();
    static PrefabLibrary templates;  // read once, as a run keeps them
    ClassStatics::ResetAll();        // each input starts as a fresh program would
    std::string error;
    SceneParser::Parse(input, "Fuzz.json", SceneParser::FileKind::Template, templates, error);
    const auto scene = SceneParser::Parse(input, "Fuzz.json", SceneParser::FileKind::Scene, templates, error);
    if (!scene) return;
    World world;
    world.MakeCurrent();
    StandardWorldOptions options;
    options.pool = false;
    InstallStandardModules(world, std::move(options));
    SceneBuilder::BuildScene(*scene, world, error);
}

}  // namespace henstorm
