#pragma once

#include <string_view>

namespace henstorm {

/// How scene fields such as `{"sprite": name}` or `{"clip": name}` find their asset. The layer that owns
/// the assets installs the lookup from a static initialiser (render for sprites, audio for clips), so the
/// scene reader does not reach up into it. A scene read without one fails on the field.
template <class Asset>
struct NamedAssetLookup {
    /// The asset of that name, or nullptr when none is known by it (a file naming it does not load);
    /// the asset lives as long as the process.
    static inline const Asset* (*find)(std::string_view name) = nullptr;
};

}  // namespace henstorm
