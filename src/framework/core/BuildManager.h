#pragma once

#include <string>
#include <vector>

#include "framework/core/InfoPlatformBuild.h"
#include "framework/core/ManualSingletonMono.h"

namespace henstorm {

/// The build's names and numbers: a child of the core object. The identity comes from the application;
/// the per-platform entries from the scene. Main thread.
class BuildManager : public ManualSingletonMono<BuildManager> {
public:
    std::vector<InfoPlatformBuild> InfoBuilds;

    std::string GetVersion() const;
    std::string GetGameName() const;
    std::string GetCompanyName() const;
    std::string GetBundleIdentifier() const;
    /// The first Android entry, or nullptr.
    const InfoPlatformBuild* GetInfoPlatform() const;
    /// That entry's version code, or 1 without one.
    int GetVersionCode() const;
};

}  // namespace henstorm
