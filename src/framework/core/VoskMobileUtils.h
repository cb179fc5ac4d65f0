#pragma once

#include "framework/core/utils/DeviceTools.h"
#include "framework/core/utils/FileTools.h"
#include "framework/core/utils/KeyedTimes.h"
#include "framework/core/utils/NumberFormat.h"
#include "framework/core/utils/RandomPicks.h"
#include "framework/core/utils/ShapeMath.h"
#include "framework/core/utils/TextureTools.h"
#include "framework/core/utils/WebFetch.h"

namespace henstorm {

/// The framework's stateless toolbox. Each topic lives in its own class under utils/; this one gathers
/// them, so callers write `VoskMobileUtils::AsyncGetDataFromUrl(...)`, `VoskMobileUtils::SecondToHour(...)`.
class VoskMobileUtils : public DeviceTools,
                        public FileTools,
                        public KeyedTimes,
                        public NumberFormat,
                        public RandomPicks,
                        public ShapeMath,
                        public TextureTools,
                        public WebFetch {
public:
    /// The stored remove-ads flag (owned by the ad side) and its values.
    static constexpr const char* KeyRemoveAds = "Orrin_RemoveAds";
    static constexpr int AD_DONT_REMOVE = 0;
    static constexpr int AD_REMOVE = 1;
    /// The framework audio's stored switches.
    static constexpr const char* KeySfx = "KeySfx";
    static constexpr const char* KeyMusic = "KeyMusic";
    static constexpr const char* KeyVibrate = "KeyVibrate";
    /// Data files go under this folder of the writable folder.
    static constexpr const char* PathFolderData = "Common/Data";
};

}  // namespace henstorm
