// One engine frame under a load shaped like a busy level: 2,000 behaviours with Update, 1,000
// trigger colliders moved by their transforms every frame (with overlaps), 500 routines waiting.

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

void BuildLoad(World& world) {
    PhysicsWorld2D::Of(world);
    for (int i = 0; i < 2000; ++i) world.CreateObject("ticker").AddComponent<Ticker>();
    for (int i = 0; i < 1000; ++i) {
        GameObject& o = world.CreateObject("swinger");
        // A 25 × 40 grid spaced like a busy level's bullets and enemies: each swings into a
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
    for (int i = 0; i < 500; ++i) sleeper.StartRoutine(sleeper.Doze());
}

void BM_EngineFrame(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    BuildLoad(world);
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
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace henstorm::bench
