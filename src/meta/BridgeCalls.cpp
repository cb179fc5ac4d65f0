#include "meta/BridgeCalls.h"

#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/engine/Log.h"

namespace henstorm {

namespace {
// Until the store bridge is part of the build, each operation says once that it is not there.
void Missing(std::string_view operation) {
    static std::unordered_set<std::string_view> warned;
    if (warned.insert(operation).second)
        Log::Warning(std::string("store bridge not in this build: ") + std::string(operation) + " skipped");
}
}  // namespace

void BridgeCalls::ShowInterstitials() { Missing("ShowInterstitials"); }
void BridgeCalls::ShowBanner() { Missing("ShowBanner"); }
void BridgeCalls::HideBanner() { Missing("HideBanner"); }
void BridgeCalls::ShowRewardedAds() { Missing("ShowRewardedAds"); }
void BridgeCalls::ShowLeaderboardUI() { Missing("ShowLeaderboardUI"); }

bool BridgeCalls::IsRewardAdsReady(bool) { return false; }

void BridgeCalls::PurchaseCoinPack(int) { Missing("PurchaseCoinPack"); }

}  // namespace henstorm
