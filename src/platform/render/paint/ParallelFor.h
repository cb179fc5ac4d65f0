#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace henstorm {

/// Painting threads for `wanted` (0: from the hardware, at most 8) and `jobs` jobs; at least one.
inline std::size_t PaintingThreads(int wanted, std::size_t jobs) {
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t count = wanted > 0 ? static_cast<std::size_t>(wanted) : std::min(8u, hardware);
    return std::clamp<std::size_t>(count, 1, std::max<std::size_t>(jobs, 1));
}

/// Runs jobs 0 to `count` - 1 on `threads` threads, the calling one included, and returns when all are
/// done. Each thread makes its worker once (`makeWorker()`, a callable taking a job index) and claims
/// the next job whenever it is free, so long jobs listed first spread best. When no further thread can
/// be started the ones running do the rest.
template <class MakeWorker>
void ParallelFor(std::size_t count, std::size_t threads, MakeWorker makeWorker) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        auto worker = makeWorker();
        for (std::size_t i = next++; i < count; i = next++) worker(i);
    };
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
}

}  // namespace henstorm
