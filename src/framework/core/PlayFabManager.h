#pragma once

#include <string>

#include "framework/core/ManualSingletonMono.h"

namespace henstorm {

/// The player-data back-end (sign-in, user data): a placeholder whose operations do nothing, kept so a
/// real service can be attached behind the same calls. Main thread.
class PlayFabManager : public ManualSingletonMono<PlayFabManager> {
public:
    void Login() {}
    void SetUserData(const std::string& /*key*/, const std::string& /*value*/) {}
    void GetUserData(const std::string& /*key*/) {}
};

}  // namespace henstorm
