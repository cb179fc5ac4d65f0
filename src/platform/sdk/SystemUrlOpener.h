#pragma once

#include "platform/sdk/UrlOpener.h"

namespace henstorm {

/// Opens addresses with `xdg-open`, started directly (no shell), so an address is one argument and never
/// a command. The child is not waited for; it is reaped when it ends.
class SystemUrlOpener : public UrlOpener {
protected:
    bool Launch(const std::string& url) override;
};

}  // namespace henstorm
