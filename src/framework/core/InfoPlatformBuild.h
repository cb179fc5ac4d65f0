#pragma once

#include <string>

namespace henstorm {

/// The store platforms a build is made for.
enum class ETypePlatform { Android = 0, IOS = 1, Editor = 2, Amazon = 3, Samsung = 4 };

/// What one platform's build is called and numbered (scene data of `BuildManager`).
struct InfoPlatformBuild {
    ETypePlatform TypePlatform = ETypePlatform::Android;
    std::string ProductName;
    std::string CompanyName;
    std::string GameName;
    std::string BundleIdentifier;
    std::string Version;
    int BundleVersionCode = 1;
};

}  // namespace henstorm
