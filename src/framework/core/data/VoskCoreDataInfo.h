/*
 * A plain record of four flags that converts to and from JSON; by default ads are kept and sound,
 * music and vibration are on.
 */
#pragma once

#include "platform/json/JsonRecord.h"

namespace henstorm {

/// The framework's core switches.
struct VoskCoreDataInfo {
    static constexpr const char* kName = "VoskCoreDataInfo";
    bool IsRemoveAds = false;
    bool IsEnableSound = true;
    bool IsEnableMusic = true;
    bool IsEnableVibrate = true;
};
HENSTORM_JSON_RECORD(VoskCoreDataInfo, IsRemoveAds, IsEnableSound, IsEnableMusic, IsEnableVibrate)

}  // namespace henstorm
