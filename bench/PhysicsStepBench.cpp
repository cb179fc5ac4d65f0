// One physics step with N = 100, 1,000 or 10,000 trigger colliders moved by their transforms before
// every step, on a grid tight enough that neighbours keep starting and ending overlaps. Reported
// against the 16.7 ms frame budget, and per collider (`per_object`), which stays flat when the cost
// grows linearly. Figures: bench/RESULTS.md.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace henstorm::bench {
namespace {

constexpr float kFixedStep = 0.02f;
constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

class EnterCounter : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    long enters = 0;
};

// What `step` needs to move one collider. The position is recomputed from `originX` each time
// instead of being added to, so the grid does not drift. The pointer relies on the objects living
// as long as the world.
struct Swinging {
    Transform* transform;
    float originX;
    float phase;
};

void BM_PhysicsStepMovedTriggers(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    PhysicsWorld2D& physics = PhysicsWorld2D::Of(world);
    std::vector<Swinging> swinging;
    std::vector<EnterCounter*> counters;
    const auto colliders = static_cast<int>(state.range(0));
    for (int i = 0; i < colliders; ++i) {
        GameObject& o = world.CreateObject("trigger");
        // 25 columns from -2.64 to 2.64. At rest, neighbours in a row are 0.22 apart and circles
        // touch at 0.16; rows are 0.25 apart, so with sideways motion only, contacts arise within
        // a row.
        const float x = -2.64f + static_cast<float>(i % 25) * 0.22f;
        const float y = -4.9f + static_cast<float>(i / 25) * 0.25f;
        o.transform().SetPosition({x, y});
        auto& collider = o.AddComponent<CircleCollider2D>();
        collider.radius = 0.08f;
        collider.isTrigger = true;
        counters.push_back(&o.AddComponent<EnterCounter>());
        // The phase shift of 1.7 between neighbours makes their distance swing by about 0.15
        // around 0.22, from roughly 0.07 to 0.37, which crosses the touching distance of 0.16 both
        // ways.
        swinging.push_back({&o.transform(), x, static_cast<float>(i) * 1.7f});
    }
    auto step = [&] {
        for (Swinging& s : swinging) {
            // 0.06 radians a step, so a full swing takes about 105 steps and the 200 warm-up steps
            // cover nearly two.
            s.phase += kFixedStep * 3.0f;
            s.transform->SetPosition({s.originX + std::sin(s.phase) * 0.1f, s.transform->position().y});
        }
        // Calls the physics directly instead of `World::Step`, so the rest of an engine frame
        // stays out of the figure.
        physics.FixedStep(world, kFixedStep);
    };
    for (int i = 0; i < 200; ++i) step();  // warm up: contact buffers, Box2D pools

    // The counters run from the start of the world, so the warm-up's share is noted here and taken
    // off after the loop.
    long entersBefore = 0;
    for (EnterCounter* c : counters) entersBefore += c->enters;
    const std::uint64_t allocationsBefore = AllocationCount();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        // Covers the whole of `step`, moving the transforms included.
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Starting from the negated earlier total leaves only the measured enters: 500 before and 800
    // after give 300.
    long enters = -entersBefore;
    for (EnterCounter* c : counters) enters += c->enters;

    const auto steps = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(AllocationCount() - allocationsBefore) / steps;
    state.counters["enters_per_step"] = static_cast<double>(enters) / steps;
    state.counters["share_of_frame_budget"] = seconds / steps / kFrameBudgetSeconds;
    // The rate flag multiplies by the iterations and divides by the time, and the invert flag
    // turns that over, giving seconds per collider per step: 1,000 colliders at 2 ms a step show
    // as 2 µs.
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(colliders),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsStepMovedTriggers)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace henstorm::bench
