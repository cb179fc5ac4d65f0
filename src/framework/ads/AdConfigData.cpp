/*
 * Gives access to the ad orders through one fallback, so callers get a list even when the
 * configuration has no order record, and reads a configuration from text in two stages.
 */
#include "framework/ads/AdConfigData.h"

#include "framework/ads/AdConfigReader.h"
#include "framework/core/RemoteText.h"
#include "platform/engine/Log.h"

namespace henstorm {
namespace {

// What an absent `adOrderAndroid` reads as: every ad type with an empty order.
const AdOrderData& OrdersOf(const AdConfigData& config) {
    // Static because the getters return references into it. The six empty lists are spelled out
    // since a default-made record carries the default orders instead.
    static const AdOrderData kNoOrders{{}, {}, {}, {}, {}, {}};
    return config.adOrderAndroid ? *config.adOrderAndroid : kNoOrders;
}

}  // namespace

const std::vector<ERewardedAdNetwork>& AdConfigData::rewardAdOrder() const {
    return OrdersOf(*this).rewardAdOrder;
}
const std::vector<ERewardedInterstitialAdNetwork>& AdConfigData::rewardInterstitalAdOrder() const {
    return OrdersOf(*this).rewardInterstitalAdOrder;
}
const std::vector<EInterstitialAdNetwork>& AdConfigData::interstitialAdsOrder() const {
    return OrdersOf(*this).interstitialAdsOrder;
}
const std::vector<EVideoAdNetwork>& AdConfigData::videoAdsOrder() const {
    return OrdersOf(*this).videoAdsOrder;
}
const std::vector<EBannerAdNetwork>& AdConfigData::bannerAdsOrder() const {
    return OrdersOf(*this).bannerAdsOrder;
}
const std::vector<EAppOpenAdNetwork>& AdConfigData::appOpenAdsOrder() const {
    return OrdersOf(*this).appOpenAdsOrder;
}

AdOrderData& AdConfigData::androidOrders() {
    // From here on the getters read this record, so setting one order also brings in the default
    // lists of the other types.
    if (!adOrderAndroid) adOrderAndroid.emplace();
    return *adOrderAndroid;
}

void AdConfigData::SetTimeIntervalInterstitial(int value) {
    if (value <= 0) return;
    timeIntervalInterstitial = value;
    Log::Info("Orrin AdsManager SetTimeIntervalInterstitial new time:" + std::to_string(value));
}

bool AdConfigData::Parse(std::string_view text, AdConfigData& out, std::string& error) {
    nlohmann::json value;
    // The reader runs only if the text parsed, so `error` comes from the first stage that failed.
    return RemoteText::Parse(text, value, error) && AdConfigReader::Read(value, out, error);
}

}  // namespace henstorm
