#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/StandardWorld.h"
#include "platform/store/SettingsModule.h"
#include "support/GameAssets.h"

namespace henstorm::test {

/// A world for one test: current while it lives, seeded, stepped with a fixed frame time. With
/// `WithModules` it also has the standard modules, scenes from an asset folder and scripted input.
class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1, float frameSeconds = 1.0f / 60.0f) : frame_(frameSeconds) {
        world_.MakeCurrent();
        world_.random().Seed(seed);
    }

    /// A world with input, physics, pool (when the folder has pool.json), tweens and audio, in which the
    /// game's sprites and clips exist.
    static std::unique_ptr<TestWorld> WithModules(const std::string& assetRoot = HENSTORM_ASSET_DIR,
                                                  std::uint64_t seed = 1, bool pool = false) {
        MakeGameSpritesClipsAndLayers();
        auto test = std::make_unique<TestWorld>(seed);
        auto input = std::make_unique<ScriptedInput>();
        test->input_ = input.get();
        StandardWorldOptions options;
        options.assetRoot = assetRoot;
        options.input = std::move(input);
        options.pool = pool;
        InstallStandardModules(test->world_, std::move(options));
        return test;
    }

    World& world() { return world_; }
    World* operator->() { return &world_; }
    float frameSeconds() const { return frame_; }
    /// The scripted touches of a `WithModules` world (nullptr otherwise).
    ScriptedInput* input() { return input_; }

    /// Makes `store` the world's settings store (`SettingsStore::Current()`); it must outlive the world.
    void UseSettings(SettingsStore& store) { world_.AddModule(std::make_unique<SettingsModule>(store)); }

    /// Builds a scene of the asset folder now; false with the loader's message.
    bool LoadScene(const std::string& name, std::string* error = nullptr) {
        int index = world_.sceneSource() ? world_.sceneSource()->BuildIndexOf(name) : -1;
        return world_.LoadSceneNow(index, error);
    }

    /// Runs `frames` frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world_.Step(frame_);
    }
    /// Runs whole frames until at least `seconds` of real time have passed.
    void StepSeconds(double seconds) {
        int frames = static_cast<int>(seconds / frame_ + 0.5);
        Step(frames > 0 ? frames : 1);
    }

private:
    World world_;
    float frame_;
    ScriptedInput* input_ = nullptr;
};

}  // namespace henstorm::test
