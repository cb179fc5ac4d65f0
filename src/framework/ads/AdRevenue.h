#pragma once

#include "framework/ads/EAdType.h"
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

/// Hands a paid impression to the analytics side, labelled with its network and ad type; nothing is
/// summed or kept here. Never throws back into the ad handlers. Main thread.
class AdRevenue {
public:
    static void Track(const AdValue& info, int adNetwork, EAdType adType);
    /// The ad type a medium-rectangle paid value is reported as: `MREC` from AppLovin, else `Banner`.
    static EAdType MrecTypeOf(int adNetwork);
};

}  // namespace henstorm
