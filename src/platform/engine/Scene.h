#pragma once

#include <string>

namespace henstorm {

/// The scene that is showing.
struct Scene {
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return buildIndex >= 0; }
};

}  // namespace henstorm
