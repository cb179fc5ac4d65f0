#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/EnumNames.h"
#include "platform/tween/TweenHandle.h"

namespace henstorm {

/// Device and platform queries of `VoskMobileUtils`. Main thread.
class DeviceTools {
public:
    /// "iOS", "Android", "WebGL", "OSX" or "Windows" for those platforms; "" for any other (the desktop
    /// build runs on Linux).
    static std::string GetPlatformName();
    /// The same naming for a platform name given.
    static std::string GetPlatformForAssetBundles(std::string_view platform);
    /// The running operating system's name, as analytics report it ("Linux").
    static std::string OperatingSystemName();
    /// Whether the machine has any network interface up besides the loopback one.
    static bool IsInternetAvailable();
    /// Opens a non-empty address with the platform (http, https and mailto only).
    static void OpenURL(const std::string& url);
    /// The device's unique identifier.
    static std::string GetDeviceId();
    /// Kills a running tween, completing it first when asked; an ended tween is ignored.
    static void ClearTween(TweenHandle& tween, bool complete);
    /// Whether the current press began on a user-interface element.
    static bool IsPointerOverUIObject();
    /// The member of E named `value` (declared for scene files), or none.
    template <class E>
    static std::optional<E> ParseEnum(std::string_view value) {
        const auto* entry = EnumNames<E>::Find(value);
        return entry ? std::optional<E>(entry->second) : std::nullopt;
    }
};

}  // namespace henstorm
