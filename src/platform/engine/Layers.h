#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace henstorm {

/// The objects' layers (`GameObject::layer`) by name and which layers' colliders can meet: the
/// project's layer matrix, read from the asset folder's layers.json at start (`LayerMatrixFile`,
/// docs/engine.md). A pair of colliders on layers kept apart is never tracked and never reported.
/// Until a matrix is set there is one layer, "Default" (0), and every layer meets every other. Main
/// thread.
class Layers {
public:
    static constexpr int kMaxLayers = 32;

    /// The layer of this name, or -1.
    static int NameToLayer(std::string_view name);
    static bool Meet(int a, int b) { return (meets_[static_cast<std::size_t>(a)] >> b) & 1u; }
    /// Bit b is set when layer a meets layer b.
    static std::uint32_t MeetsOf(int a) { return meets_[static_cast<std::size_t>(a)]; }

    /// Replaces the table: `names[i]` is layer i (at most kMaxLayers, distinct); `apart` lists pairs of
    /// layers whose colliders never meet, every other pair meets.
    static void Set(std::vector<std::string> names, const std::vector<std::pair<int, int>>& apart);
    /// Back to the one "Default" layer, meeting everything.
    static void Reset();

private:
    static std::vector<std::string> names_;
    static std::array<std::uint32_t, kMaxLayers> meets_;  // bit b of meets_[a]: a meets b
};

}  // namespace henstorm
