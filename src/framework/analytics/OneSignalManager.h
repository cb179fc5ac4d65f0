#pragma once

#include <string>

#include "framework/core/SingletonMono.h"

namespace henstorm {

/// The push-notification back-end: a placeholder. Main thread.
class OneSignalManager : public SingletonMono<OneSignalManager> {
public:
    std::string oneSignalID = "oneSignalID";
    std::string oneSignalProjectNumber = "oneSignalProjectNumber";

    void InitOneSignal() {}
};

}  // namespace henstorm
