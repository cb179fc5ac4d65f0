/*
 * Gives each ad slot its fixed name for the run summary.
 */
#include "framework/ads/AdStats.h"

namespace henstorm {

const char* AdStats::NameOf(Slot slot) {
    switch (slot) {
        case Slot::Banner:
            return "banner";
        case Slot::MediumBanner:
            return "mediumBanner";
        case Slot::Interstitial:
            return "interstitial";
        case Slot::Rewarded:
            return "rewarded";
        case Slot::RewardedInterstitial:
            return "rewardedInterstitial";
        // Leaves the switch for the final return, which also answers a value outside the enum.
        case Slot::AppOpen:
            break;
    }
    return "appOpen";
}

}  // namespace henstorm
