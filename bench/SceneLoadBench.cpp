// Loading a 2,000-object scene file: parse and check the JSON, then build every object.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLibrary.h"

namespace henstorm::bench {
namespace {

// One field of each kind the scene text exercises: integer, float, string, vector, a single
// reference and a list of references.
class BenchMarker : public Behaviour {
public:
    int value = 0;
    float speed = 0;
    std::string label;
    Vector3 offset;
    ObjectRef target;
    std::vector<ObjectRef> path;
};

}  // namespace
}  // namespace henstorm::bench

using henstorm::ComponentDeclaration;
using henstorm::bench::BenchMarker;
// Sits at global scope, which is why the using-declarations above bring the names out. The strings
// are the JSON keys `SceneText` writes, so a renamed field has to change in both places.
HENSTORM_REGISTER_COMPONENT(BenchMarker, [](ComponentDeclaration<BenchMarker>& d) {
    d.Field("value", &BenchMarker::value);
    d.Field("speed", &BenchMarker::speed);
    d.Field("label", &BenchMarker::label);
    d.Field("offset", &BenchMarker::offset);
    d.Field("target", &BenchMarker::target);
    d.Field("path", &BenchMarker::path);
});

namespace henstorm::bench {
namespace {

// Writes the scene by hand as JSON, with values derived from the index so that each run loads the
// same text.
std::string SceneText(int objects) {
    std::string text = "{\"objects\": [";
    for (int i = 0; i < objects; ++i) {
        std::string id = "o" + std::to_string(i);
        // Each index divisible by ten is a root and the nine after it are its children: o17 goes
        // under o10, while o10 has no parent. A parent thus comes before its children in the file.
        std::string parent = i % 10 ? ", \"parent\": \"o" + std::to_string(i - i % 10) + "\"" : "";
        // Targets wrap around: among 2,000 objects, o1 points ahead to o7 and o300 back to o100.
        // The path names the first and the last object, so references to objects further down the
        // file have to resolve too.
        text += (i ? ",\n" : "\n") + std::string("{\"id\": \"") + id + "\", \"name\": \"Obj" +
                std::to_string(i) + "\"" + parent + ", \"transform\": {\"position\": [" +
                std::to_string(i % 7) + ", " + std::to_string(i % 11) +
                ", 0]}, \"components\": [{\"type\": \"BenchMarker\", \"value\": " + std::to_string(i) +
                ", \"speed\": 1.5, \"label\": \"marker\", \"offset\": [1, 2, 3], " +
                "\"target\": {\"ref\": \"o" + std::to_string((i * 7) % objects) +
                "\"}, \"path\": [{\"ref\": \"o0\"}, " + "{\"ref\": \"o" + std::to_string(objects - 1) +
                "\"}]}]}";
    }
    return text + "\n]}";
}

void BM_SceneLoad(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "henstorm-bench-scene";
    fs::create_directories(root / "scenes");
    // Both streams are temporaries, closed at the end of their statement, so the files are
    // complete before the first load reads them.
    std::ofstream(root / "scenes" / "build.json") << "{\"scenes\": [\"Big\"]}";
    std::ofstream(root / "scenes" / "Big.json") << SceneText(2000);

    for (auto _ : state) {
        state.PauseTiming();  // a fresh world and library each time, so every load parses the file
        // Held by pointer so that it can be destroyed inside the paused section below, not at the
        // end of the scope with the clock running.
        auto world = std::make_unique<World>();
        world->MakeCurrent();
        world->SetSceneSource(std::make_unique<SceneLibrary>(root.string()));
        state.ResumeTiming();

        std::string error;
        // A failed load marks the benchmark as failed with the loader's message, so its time does
        // not pass for a result.
        if (!world->LoadSceneNow(0, &error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(world->objectCount());

        state.PauseTiming();  // tearing the world down is not part of a load
        world.reset();
        state.ResumeTiming();
    }
    // Comes after the loop because every iteration reads the files again.
    fs::remove_all(root);
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace henstorm::bench

// Defines `main` for the whole benchmark binary, so it may stand in only one of the files linked
// into it.
BENCHMARK_MAIN();
