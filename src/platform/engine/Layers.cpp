/*
 * Holds one 32-bit mask per layer, beginning with every bit set.
 */
#include "platform/engine/Layers.h"

namespace henstorm {

std::vector<std::string> Layers::names_{"Default"};
std::array<std::uint32_t, Layers::kMaxLayers> Layers::meets_ = [] {
    std::array<std::uint32_t, kMaxLayers> all{};
    all.fill(~0u);
    return all;
}();

int Layers::NameToLayer(std::string_view name) {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

void Layers::Set(std::vector<std::string> names, const std::vector<std::pair<int, int>>& apart) {
    names_ = std::move(names);
    meets_.fill(~0u);
    // Both directions are cleared to keep the matrix symmetric: the pair (1, 2) clears bit 2 of
    // mask 1 and bit 1 of mask 2. Indices must be 0 to 31.
    for (const auto& [a, b] : apart) {
        meets_[static_cast<std::size_t>(a)] &= ~(1u << b);
        meets_[static_cast<std::size_t>(b)] &= ~(1u << a);
    }
}

void Layers::Reset() { Set({"Default"}, {}); }

}  // namespace henstorm
