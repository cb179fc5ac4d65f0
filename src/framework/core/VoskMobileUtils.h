#pragma once

#include "framework/core/utils/DeviceTools.h"
#include "framework/core/utils/WebFetch.h"

namespace henstorm {

/// The framework's stateless toolbox. Each topic lives in its own class under utils/; this one gathers
/// them, so callers write `VoskMobileUtils::AsyncGetDataFromUrl(...)`, `VoskMobileUtils::OpenURL(...)`.
class VoskMobileUtils : public WebFetch, public DeviceTools {};

}  // namespace henstorm
