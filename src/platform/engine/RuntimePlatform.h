#pragma once

#include <string_view>

namespace henstorm {

/// The platform a build runs as. The desktop program plays the phone build (`Android`): its purchase
/// store and game services are the sandbox stand-ins of that phone. `Editor` is the development tool,
/// where purchases succeed without a store.
enum class RuntimePlatform { Android, IPhonePlayer, OSXPlayer, WindowsPlayer, LinuxPlayer, Editor };

/// The platform's name as logs write it ("Android", "IPhonePlayer").
std::string_view RuntimePlatformName(RuntimePlatform platform);

}  // namespace henstorm
