#pragma once

#include <string>
#include <vector>

#include "platform/sdk/UrlOpener.h"

namespace henstorm {

/// Headless runs open nothing: each allowed address is logged and kept (tests read `opened`).
class LoggedUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;

protected:
    bool Launch(const std::string& url) override;
};

}  // namespace henstorm
