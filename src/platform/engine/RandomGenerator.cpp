/*
 * Steps a 64-bit state by a multiply and an add, and scrambles the state from before each step
 * into a 32-bit result. Integer and float draws share that state, so the order of calls decides
 * what each one gets.
 */
#include "platform/engine/RandomGenerator.h"

#include <utility>

namespace henstorm {

void RandomGenerator::Seed(std::uint64_t seed) {
    state_ = 0;
    // The low bit makes the increment odd, which the state needs to run through its full period.
    increment_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

std::uint32_t RandomGenerator::NextU32() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a shift by 32 into 0 when `rot` is 0, since shifting 32 bits by 32 is
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomGenerator::Range(int a, int b) {
    if (a > b) std::swap(a, b);
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    if (span > 0xFFFFFFFFULL) return static_cast<int>(static_cast<std::int64_t>(a) + NextU32());
    // Rejection keeps every value equally likely.
    std::uint64_t limit = (0x100000000ULL / span) * span;
    std::uint64_t r;
    // For a span of 6 the limit is 4294967292, so the four highest draws are thrown back.
    do r = NextU32();
    while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(r % span));
}

float RandomGenerator::Value() {
    float v = static_cast<float>(NextU32()) / 4294967295.0f;
    return v > 1.0f ? 1.0f : v;  // the top values round up past 1 in float
}

float RandomGenerator::Range(float a, float b) {
    float v = a + (b - a) * Value();
    // Float rounding must not step outside the closed range.
    float lo = a < b ? a : b, hi = a < b ? b : a;
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace henstorm
