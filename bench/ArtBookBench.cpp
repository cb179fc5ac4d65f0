// Painting the whole art book at start-up, against its budget of 100 ms. Arg: painting threads
// (1 = one thread, 0 = chosen from the hardware). Figures are recorded in docs/art.md.

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/render/paint/ArtBook.h"

namespace henstorm::bench {
namespace {

void BM_PaintArtBook(benchmark::State& state) {
    ArtBookOptions options;
    options.threads = static_cast<int>(state.range(0));
    ArtBook book;
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        book.Load(options);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["sprites"] = static_cast<double>(book.Names().size());
    state.counters["of_100ms_budget"] = seconds / static_cast<double>(state.iterations()) / 0.100;
}
BENCHMARK(BM_PaintArtBook)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace henstorm::bench
