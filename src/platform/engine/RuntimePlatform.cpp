/*
 * Maps each platform value to a fixed name; the views point at string literals and stay valid for
 * the whole run.
 */
#include "platform/engine/RuntimePlatform.h"

namespace henstorm {

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::Editor:
            return "Editor";
    }
    // Reached by a value outside the enumerators; having no `default` lets compilers warn when a
    // new one is missed.
    return "Unknown";
}

}  // namespace henstorm
