#include <string>

#include "framework/ads/AdConfigData.h"
#include "framework/purchases/IAPSettingInfo.h"
#include "framework/social/OrrinSocialSettingInfo.h"
#include "fuzz/FuzzTarget.h"
#include "meta/LeaderboardIds.h"

namespace henstorm {

// The module configurations, fetched from the addresses the framework's configuration names or built in:
// ads, purchases, social, and the game's leaderboard ids.
HENSTORM_FUZZ_TARGET(ModuleConfig) {
    std::string error;
    AdConfigData ads;
    AdConfigData::Parse(input, ads, error);
    IAPSettingInfo purchases;
    IAPSettingInfo::Read(input, purchases, error);
    OrrinSocialSettingInfo social;
    OrrinSocialSettingInfo::Read(input, social, error);
    LeaderboardIds leaderboards;
    LeaderboardIds::Read(input, leaderboards, error);
}

}  // namespace henstorm
