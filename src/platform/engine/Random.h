#pragma once

#include <cstdint>

namespace henstorm {

/// The current world's seeded random numbers, as the game reads them. Main thread.
class Random {
public:
    /// Integer in [a, b], both ends included.
    static int Range(int a, int b);
    /// Float in [a, b], both ends included.
    static float Range(float a, float b);
    /// Float in [0, 1].
    static float value();
    static void InitState(std::uint64_t seed);
};

}  // namespace henstorm
