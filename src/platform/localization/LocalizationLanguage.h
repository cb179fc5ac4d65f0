#pragma once

#include <string>

namespace henstorm {

/// One language a scene's localization offers (scene data).
struct LocalizationLanguage {
    /// The language's name in English, as the system reports it ("English", "French").
    std::string name;
};

}  // namespace henstorm
