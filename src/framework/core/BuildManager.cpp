/*
 * Answers questions about the build from two sources. Names and version text are read from
 * Application at each call, while the version code comes from the InfoBuilds entry that
 * GetInfoPlatform picks. The texts held in those entries do not affect the other getters.
 */
#include "framework/core/BuildManager.h"

#include "platform/engine/Application.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

std::string BuildManager::GetVersion() const { return Application::version(); }
std::string BuildManager::GetGameName() const { return Application::productName(); }
std::string BuildManager::GetCompanyName() const { return Application::companyName(); }
std::string BuildManager::GetBundleIdentifier() const { return Application::identifier(); }

// The pointer leads into InfoBuilds, so it must not be kept across a change to that vector. With
// several Android entries the first wins, and an entry left at the default TypePlatform counts as
// Android too.
const InfoPlatformBuild* BuildManager::GetInfoPlatform() const {
    for (const auto& info : InfoBuilds)
        if (info.TypePlatform == ETypePlatform::Android) return &info;
    return nullptr;
}

int BuildManager::GetVersionCode() const {
    const InfoPlatformBuild* info = GetInfoPlatform();
    // The fallback equals the default of BundleVersionCode, so a result of 1 does not tell whether
    // an entry was found.
    return info ? info->BundleVersionCode : 1;
}

HENSTORM_REGISTER_RECORD(InfoPlatformBuild, [](RecordDeclaration<InfoPlatformBuild>& d) {
    // Pairs each platform with its text name; a new ETypePlatform member needs a line here to have
    // one.
    d.Enum<ETypePlatform>({{"Android", ETypePlatform::Android},
                           {"IOS", ETypePlatform::IOS},
                           {"Editor", ETypePlatform::Editor},
                           {"Amazon", ETypePlatform::Amazon},
                           {"Samsung", ETypePlatform::Samsung}});
    d.Field("TypePlatform", &InfoPlatformBuild::TypePlatform);
    d.Field("ProductName", &InfoPlatformBuild::ProductName);
    d.Field("CompanyName", &InfoPlatformBuild::CompanyName);
    d.Field("GameName", &InfoPlatformBuild::GameName);
    d.Field("BundleIdentifier", &InfoPlatformBuild::BundleIdentifier);
    d.Field("Version", &InfoPlatformBuild::Version);
    d.Field("BundleVersionCode", &InfoPlatformBuild::BundleVersionCode);
})

HENSTORM_REGISTER_COMPONENT(BuildManager, [](ComponentDeclaration<BuildManager>& d) {
    d.Field("InfoBuilds", &BuildManager::InfoBuilds);
})

}  // namespace henstorm
