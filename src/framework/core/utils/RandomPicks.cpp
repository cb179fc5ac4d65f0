/*
 * Draws random integers from a range while skipping unwanted ones. Both methods first list the
 * numbers still allowed and then pick positions in that list, so no draw has to be repeated, at
 * the cost of memory and time that grow with the range.
 */
#include "framework/core/utils/RandomPicks.h"

#include "platform/engine/Log.h"

namespace henstorm {
namespace {

std::vector<int> Candidates(int min, int max, const std::vector<int>& ignore) {
    std::vector<int> candidates;
    for (long long n = min; n < max; ++n)
        if (std::find(ignore.begin(), ignore.end(), static_cast<int>(n)) == ignore.end())
            candidates.push_back(static_cast<int>(n));
    return candidates;
}

}  // namespace

int RandomPicks::RandomIgnoreNumber(int min, int max, const std::vector<int>& ignoreNumbers) {
    const std::vector<int> candidates = Candidates(min, max, ignoreNumbers);
    // GetRandom needs a non-empty list. The fallback can itself be one of the ignored numbers.
    if (candidates.empty()) {
        Log::Warning("RandomIgnoreNumber: no number of the range is left to draw");
        return min;
    }
    return GetRandom(candidates);
}

std::vector<int> RandomPicks::RandomListIgnoreNumber(int min, int max, int count,
                                                     const std::vector<int>& ignoreNumbers) {
    std::vector<int> candidates = Candidates(min, max, ignoreNumbers), drawn;
    if (count <= 0) return drawn;
    // The cast is sound because counts of zero or less have already returned.
    if (static_cast<std::size_t>(count) > candidates.size())
        Log::Warning("RandomListIgnoreNumber: fewer numbers to draw than asked for");
    while (static_cast<int>(drawn.size()) < count && !candidates.empty()) {
        const auto at =
            static_cast<std::size_t>(ServiceRandom::Range(0, static_cast<int>(candidates.size()) - 1));
        drawn.push_back(candidates[at]);
        // Removing the drawn entry keeps the results distinct: drawing index 1 of {3, 5, 8} gives
        // 5 and leaves {3, 8}.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return drawn;
}

}  // namespace henstorm
