#pragma once

#include <cstdint>

namespace henstorm::bench {

/// Heap allocations made by this process so far (the benchmark binary replaces operator new).
std::uint64_t AllocationCount();

}  // namespace henstorm::bench
