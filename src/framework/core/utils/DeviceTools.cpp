/*
 * Answers questions about the device and passes requests on to the services of the current world.
 * Without a current world, the calls that need one do nothing or give false or an empty text. The
 * platform and network queries work without a world.
 */
#include "framework/core/utils/DeviceTools.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/engine/World.h"
#include "platform/sdk/SdkServices.h"
#include "platform/ui/UiPointerModule.h"

namespace henstorm {

// "Linux" is not among the known names, so the result is "" here.
std::string DeviceTools::GetPlatformName() { return GetPlatformForAssetBundles(OperatingSystemName()); }

std::string DeviceTools::GetPlatformForAssetBundles(std::string_view platform) {
    for (const char* known : {"iOS", "Android", "WebGL", "OSX", "Windows"})
        if (platform == known) return known;
    return "";
}

std::string DeviceTools::OperatingSystemName() { return "Linux"; }

bool DeviceTools::IsInternetAvailable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool up = false;
    // Stops at the first match; entries without an address are passed over, and `up` says nothing
    // of whether a remote host answers.
    for (const ifaddrs* i = interfaces; i && !up; i = i->ifa_next)
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return up;
}

void DeviceTools::OpenURL(const std::string& url) {
    if (url.empty()) return;
    if (World* world = World::TryCurrent()) SdkServices::Of(*world).urls().Open(url);
}

void DeviceTools::ClearTween(TweenHandle& tween, bool complete) {
    // Completing comes first, while the tween is still alive.
    if (complete) tween.Complete();
    tween.Kill();
}

bool DeviceTools::IsPointerOverUIObject() {
    World* world = World::TryCurrent();
    const auto* pointer = world ? world->GetModule<UiPointerModule>() : nullptr;
    return pointer && pointer->pressOnUi();
}

std::string DeviceTools::GetDeviceId() {
    World* world = World::TryCurrent();
    return world ? SdkServices::Of(*world).device().uniqueIdentifier() : std::string();
}

}  // namespace henstorm
