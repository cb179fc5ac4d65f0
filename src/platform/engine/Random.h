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

/// The current world's seeded draws for the services (ad units, list picks): a stream apart from the
/// game's, so when a service draws (an ad loading mid-level, say) never moves what the game draws and
/// a seeded run plays the same whatever the services do. Main thread.
class ServiceRandom {
public:
    /// Integer in [a, b], both ends included.
    static int Range(int a, int b);
};

}  // namespace henstorm
