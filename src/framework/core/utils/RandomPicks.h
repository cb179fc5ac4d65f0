#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Random.h"

namespace henstorm {

/// Random picks of `VoskMobileUtils`, on the world's seeded `ServiceRandom`. Main thread.
class RandomPicks {
public:
    /// A uniformly chosen integer of [min, max) that is not in `ignoreNumbers`. Without any candidate
    /// (an empty range, or all ignored) it answers `min` and logs a warning.
    static int RandomIgnoreNumber(int min, int max, const std::vector<int>& ignoreNumbers);
    /// `count` distinct such integers, drawn without replacement, in draw order; empty for `count` ≤ 0.
    /// Asking for more than there are candidates gives every candidate (and a warning).
    static std::vector<int> RandomListIgnoreNumber(int min, int max, int count,
                                                   const std::vector<int>& ignoreNumbers);

    /// Fisher–Yates in place: for n from the size down to 2, element n−1 swaps with a uniformly chosen
    /// index in [0, n−1].
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (std::size_t n = list.size(); n >= 2; --n)
            std::swap(list[n - 1], list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(n) - 1))]);
    }
    /// The same over a two-dimensional array's elements in row-major order (rows of any length).
    template <class T>
    static void Shuffle(std::vector<std::vector<T>>& rows) {
        std::vector<T*> cells;
        for (auto& row : rows)
            for (auto& cell : row) cells.push_back(&cell);
        for (std::size_t n = cells.size(); n >= 2; --n)
            std::swap(*cells[n - 1],
                      *cells[static_cast<std::size_t>(Random::Range(0, static_cast<int>(n) - 1))]);
    }
    /// A uniformly chosen element; `arr` must not be empty.
    template <class T>
    static const T& GetRandom(const std::vector<T>& arr) {
        return arr[static_cast<std::size_t>(Random::Range(0, static_cast<int>(arr.size()) - 1))];
    }
};

}  // namespace henstorm
