#pragma once

#include <vector>

#include "platform/engine/Random.h"

namespace henstorm {

/// Uniform choice from a scene-set list, safe for lists shorter than the scene promised.
class RandomPick {
public:
    /// One entry of `items` at random (both ends included), or a value-initialised T when it is empty.
    template <class T>
    static T From(const std::vector<T>& items) {
        if (items.empty()) return T{};
        return items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(items.size()) - 1))];
    }
};

}  // namespace henstorm
