#pragma once

#include <vector>

namespace henstorm {

class Prefab;

/// What one spawner releases, in order: an enemy template and its path number (1 to 7) per entry.
/// A plain record of scene data; `numberWave` should have an entry for every template.
struct Wave {
    /// Enemy templates, owned by the prefab library.
    std::vector<const Prefab*> enemyTemplate;
    /// Path number of the template at the same index.
    std::vector<int> numberWave;
};

}  // namespace henstorm
