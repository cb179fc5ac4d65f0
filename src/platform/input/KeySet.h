#pragma once

#include <cstdint>

#include "platform/input/KeyCode.h"

namespace henstorm {

/// A set of `KeyCode`s (held keys, keys that went down), as a bit mask.
class KeySet {
public:
    constexpr KeySet() = default;

    constexpr bool Has(KeyCode key) const { return (bits_ & Bit(key)) != 0; }
    constexpr void Set(KeyCode key, bool in) { bits_ = in ? bits_ | Bit(key) : bits_ & ~Bit(key); }
    constexpr bool Empty() const { return bits_ == 0; }
    /// The keys of this set that `other` lacks.
    constexpr KeySet Without(KeySet other) const { return KeySet(bits_ & ~other.bits_); }
    constexpr KeySet operator|(KeySet other) const { return KeySet(bits_ | other.bits_); }
    constexpr bool operator==(const KeySet&) const = default;

private:
    constexpr explicit KeySet(std::uint32_t bits) : bits_(bits) {}
    static constexpr std::uint32_t Bit(KeyCode key) { return std::uint32_t{1} << static_cast<int>(key); }

    std::uint32_t bits_ = 0;
};

}  // namespace henstorm
