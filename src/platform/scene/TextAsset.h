#pragma once

#include <string>

namespace henstorm {

/// A text file built into the application (under the asset folder), such as a built-in configuration.
/// Scene fields name one as `{"text": "config/OrrinConfig.json"}`.
struct TextAsset {
    /// The path under the asset folder.
    std::string name;
    std::string text;
};

}  // namespace henstorm
