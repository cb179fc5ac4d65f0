/*
 * Fills an empty world with modules one after another; the calls follow the frame order, so moving
 * one changes what runs before what. The asset root goes to the text library and the layer file
 * before the world gets its scene library, and the pool then pre-warms from that same library's
 * prefabs.
 */
#include "platform/runtime/StandardWorld.h"

#include <cassert>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/World.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputModule.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/LayerMatrixFile.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/PoolConfig.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/scene/TextAssetLibrary.h"
#include "platform/store/SettingsModule.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiPointerModule.h"

namespace henstorm {

void InstallStandardModules(World& world, StandardWorldOptions options) {
    assert(world.objectCount() == 0 && !world.sceneSource() &&
           "standard modules go into an empty world, once");
    // A null back-end is replaced here, so InputModule is handed a real one either way.
    auto input = options.input ? std::move(options.input) : std::make_unique<ScriptedInput>();
    auto& inputModule = world.AddModule(std::make_unique<InputModule>(std::move(input)));
    world.AddModule(std::make_unique<UiPointerModule>(inputModule));
    // The result is not used; the call stands here so that physics takes its place in the frame
    // order ahead of the pool.
    PhysicsWorld2D::Of(world);

    TextAssetLibrary::Instance().SetRoot(options.assetRoot);
    // Before any file is read: objects name their layers.
    LayerMatrixFile::Load(options.assetRoot + "/layers.json");
    auto scenes = std::make_unique<SceneLibrary>(options.assetRoot);
    // Fetched before `scenes` is moved into the world, since the pointer is null after that and
    // Prewarm still needs the prefabs.
    auto prefabs = scenes->prefabs();
    world.SetSceneSource(std::move(scenes));
    if (options.pool) {
        auto& pool = world.AddModule(
            std::make_unique<ObjectPool>(world, PoolConfig::Load(options.assetRoot + "/pool.json")));
        pool.Prewarm(*prefabs);
    }

    world.AddModule(std::make_unique<TweenRunner>(world));
    world.AddModule(std::make_unique<AudioMixer>(std::move(options.audio)));
    if (options.settings) world.AddModule(std::make_unique<SettingsModule>(*options.settings));
}

}  // namespace henstorm
