#pragma once

#include <cstdint>

namespace henstorm {

/// A small, fast, seedable generator (PCG32) whose sequence is the same on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    /// Uniform integer in [a, b], both ends included; the ends may come in either order.
    int Range(int a, int b);
    /// Uniform float in [a, b], both ends included.
    float Range(float a, float b);
    /// Uniform float in [0, 1], both ends included.
    float Value();

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace henstorm
