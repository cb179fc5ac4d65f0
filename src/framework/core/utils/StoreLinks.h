#pragma once

#include <string>

namespace henstorm {

/// Addresses of the platform store.
class StoreLinks {
public:
    /// The game's page in the platform store (path "/store/apps/details", query key "id").
    static std::string GamePage();
};

}  // namespace henstorm
