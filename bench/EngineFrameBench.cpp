// One engine frame under a load shaped like a busy level, for N = 100, 1,000 and 10,000 trigger
// colliders moved by their transforms every frame (with overlaps), 2N behaviours with Update and N/2
// routines waiting. `per_object` is the frame's time divided by N: cost grows linearly when it holds.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace henstorm::bench {
namespace {

class Ticker : public Behaviour {
public:
    void Update() override { total += Time::deltaTime(); }
    float total = 0;
};

// Swings its object along x so that neighbours keep starting and ending overlaps.
class Swinger : public Behaviour {
public:
    void Update() override {
        phase += Time::deltaTime() * 3.0f;
        Vector3 p = transform().localPosition();
        transform().SetLocalPosition({origin + std::sin(phase) * 0.35f, p.y, p.z});
    }
    void OnTriggerEnter2D(Collider2D&) override { ++contacts; }
    float origin = 0, phase = 0;
    int contacts = 0;
};

class Sleeper : public Behaviour {
public:
    Routine Doze() {
        for (;;) co_await WaitSeconds(1000);
    }
};

void BuildLoad(World& world, int triggers) {
    PhysicsWorld2D::Of(world);
    for (int i = 0; i < 2 * triggers; ++i) world.CreateObject("ticker").AddComponent<Ticker>();
    for (int i = 0; i < triggers; ++i) {
        GameObject& o = world.CreateObject("swinger");
        // A grid 25 wide spaced like a busy level's bullets and enemies: each swings into a
        // neighbour now and then, so overlaps start every frame without every pair touching.
        float x = -7.2f + static_cast<float>(i % 25) * 0.6f;
        float y = -10.0f + static_cast<float>(i / 25) * 0.5f;
        o.transform().SetLocalPosition({x, y, 0});
        auto& swing = o.AddComponent<Swinger>();
        swing.origin = x;
        swing.phase = static_cast<float>(i) * 1.7f;
        auto& collider = o.AddComponent<CircleCollider2D>();
        collider.radius = 0.08f;
        collider.isTrigger = true;
    }
    GameObject& sleepers = world.CreateObject("sleepers");
    auto& sleeper = sleepers.AddComponent<Sleeper>();
    for (int i = 0; i < triggers / 2; ++i) sleeper.StartRoutine(sleeper.Doze());
}

void BM_EngineFrame(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    const auto triggers = static_cast<int>(state.range(0));
    BuildLoad(world, triggers);
    for (int i = 0; i < 600; ++i) world.Step(1.0f / 60.0f);  // warm up: lists, contact buffers, caches

    std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) world.Step(1.0f / 60.0f);
    std::uint64_t allocations = AllocationCount() - allocationsBefore;

    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["routines"] = static_cast<double>(world.routines().activeCount());
    int contacts = 0;
    for (GameObject* o : world.objects())
        if (auto* s = o->GetComponent<Swinger>()) contacts += s->contacts;
    state.counters["trigger_enters_per_frame"] =
        benchmark::Counter(static_cast<double>(contacts) / static_cast<double>(state.iterations() + 600));
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(triggers),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace henstorm::bench
