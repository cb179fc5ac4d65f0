#pragma once

#include <string>

namespace henstorm {

/// One template the pool keeps for reuse (an entry of assets/pool.json).
struct PoolEntry {
    /// The template (prefab) name, compared exactly.
    std::string templateName;
    /// Instances made inactive at start, so the first spawns build nothing.
    int prewarm = 0;
};

}  // namespace henstorm
