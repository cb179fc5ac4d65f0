/*
 * Turns the list of id sets into single ad unit ids. The public id getters all go through `IdOf`,
 * which draws a set with `GetAppInfo` and reads one field from it; nothing is remembered between
 * calls.
 */
#include "framework/ads/AdmobConfigData.h"

#include "platform/engine/Random.h"

namespace henstorm {
namespace {

// The member pointer selects the field: `&VoskAdmobAppInfo::BannerId` reads `BannerId` of the
// drawn set. With no sets the result is an empty string, which the ad classes take as a reason not
// to load.
std::string IdOf(const AdmobConfigData& config, std::string VoskAdmobAppInfo::*id) {
    const VoskAdmobAppInfo* info = config.GetAppInfo();
    return info ? info->*id : std::string();
}

}  // namespace

const VoskAdmobAppInfo* AdmobConfigData::GetAppInfo() const {
    if (AndroidAppInfos.empty()) return nullptr;
    // `Range` includes its upper bound, hence the minus one: three sets give 0 to 2, a single set
    // gives index 0. The empty list has to be ruled out first, as it would give -1.
    const int last = static_cast<int>(AndroidAppInfos.size()) - 1;
    return &AndroidAppInfos[static_cast<std::size_t>(ServiceRandom::Range(0, last))];
}

std::string AdmobConfigData::GetAppId() const { return IdOf(*this, &VoskAdmobAppInfo::AppId); }
std::string AdmobConfigData::GetAppOpenId() const { return IdOf(*this, &VoskAdmobAppInfo::AppOpenId); }
std::string AdmobConfigData::GetBannerId() const { return IdOf(*this, &VoskAdmobAppInfo::BannerId); }
std::string AdmobConfigData::GetBannerMediumId() const {
    return IdOf(*this, &VoskAdmobAppInfo::BannerMediumId);
}
std::string AdmobConfigData::GetInterstitialId() const {
    return IdOf(*this, &VoskAdmobAppInfo::InterstitialId);
}
std::string AdmobConfigData::GetRewardId() const { return IdOf(*this, &VoskAdmobAppInfo::RewardId); }
std::string AdmobConfigData::GetRewardInterstitialId() const {
    return IdOf(*this, &VoskAdmobAppInfo::RewardInterstitialId);
}
std::string AdmobConfigData::GetNativeId() const { return IdOf(*this, &VoskAdmobAppInfo::NativeAdvancedId); }

}  // namespace henstorm
