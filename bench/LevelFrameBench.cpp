// A level's frames with the level's own enemies and bullets and with ten times as many (Arg: the
// factor), from its scene file. Each iteration loads the scene and plays its first 40 s headless with a
// ship that sweeps the field firing and that nothing can hit (CrowdedLevel), so both runs last alike.
// `per_object` is the time of the frames divided by the live objects they held (frames × colliders):
// cost grows linearly when it holds from factor 1 to 10. Figures: bench/RESULTS.md.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "CrowdedLevel.h"
#include "meta/TrackingSceneController.h"
#include "platform/audio/synth/SoundBook.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/paint/ArtBook.h"
#include "platform/runtime/StandardWorld.h"
#include "platform/store/SettingsStore.h"

namespace henstorm::bench {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kFrames = 40 * 60;
constexpr int kGunLevel = 6;
constexpr const char* kScene = "Level1";

struct Run {
    double seconds = 0;
    double objectFrames = 0;
    double maxObjects = 0;
    std::uint64_t allocations = 0;
};

// The ship sweeps the field from side to side, as a player's would, so its fire meets the crowd.
void SteerShip(GameObject& ship, int frame) {
    const Vector3 at = ship.transform().position();
    ship.transform().SetPosition(
        {2.2f * std::sin(static_cast<float>(frame) * kFrameSeconds * 0.9f), at.y, at.z});
}

Run PlayOnce(const CrowdedLevel& level) {
    SettingsStore store;
    store.Open(level.assetRoot() + "/settings.db");
    World world;
    world.MakeCurrent();
    world.random().Seed(1);
    StandardWorldOptions options;
    options.assetRoot = level.assetRoot();
    options.settings = &store;
    InstallStandardModules(world, std::move(options));
    std::string error;
    if (!world.LoadSceneNow(0, &error)) throw std::runtime_error(error);
    if (TrackingSceneController* tracker = TrackingSceneController::THIS)
        tracker->gameState = GameState::AdventureScene;
    GameObject* ship = world.Find("PlayerShip");
    if (!ship) throw std::runtime_error("the level has no PlayerShip");

    PhysicsWorld2D& physics = PhysicsWorld2D::Of(world);
    std::vector<const Collider2D*> live;
    Run run;
    for (int frame = 0; frame < kFrames; ++frame) {
        SteerShip(*ship, frame);
        const std::uint64_t allocationsBefore = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        world.Step(kFrameSeconds);
        run.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.allocations += AllocationCount() - allocationsBefore;
        live.clear();
        physics.CollectColliders(live);
        run.objectFrames += static_cast<double>(live.size());
        run.maxObjects = std::max(run.maxObjects, static_cast<double>(live.size()));
    }
    return run;
}

// The scene and its templates may name only the sprites and clips the books make, as at start-up.
void MakeSpritesAndClips() {
    [[maybe_unused]] static const bool made = [] {
        ArtBookOptions art;
        art.pixels = false;
        ArtBook().Load(art);
        SoundBook().Load();
        return true;
    }();
}

void BM_LevelFrame(benchmark::State& state) {
    MakeSpritesAndClips();
    const CrowdedLevel level(kScene, static_cast<int>(state.range(0)), kGunLevel);
    Run total;
    for (auto _ : state) {
        const Run run = PlayOnce(level);
        state.SetIterationTime(run.seconds);
        total.seconds += run.seconds;
        total.objectFrames += run.objectFrames;
        total.maxObjects = std::max(total.maxObjects, run.maxObjects);
        total.allocations += run.allocations;
    }
    const auto frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["ms_per_frame"] = total.seconds / frames * 1e3;
    state.counters["objects"] = total.objectFrames / frames;
    state.counters["object_frames"] = total.objectFrames;
    state.counters["objects_max"] = total.maxObjects;
    state.counters["per_object_ns"] = total.seconds / total.objectFrames * 1e9;
    state.counters["allocs_per_frame"] = static_cast<double>(total.allocations) / frames;
}
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(10)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace henstorm::bench
