/*
 * Reads the social settings and answers store questions from them. The developer page and contact
 * address come from the Google Play entry and are empty without one, while the game page comes
 * from StoreLinks.
 */
#include "framework/social/OrrinSocialSettingInfo.h"

#include "framework/core/RemoteText.h"
#include "framework/core/utils/StoreLinks.h"

namespace henstorm {

// The first matching entry wins. The pointer leads into `StoreGameInfos`, so it must not be kept
// across a change to that list.
const VoskStoreGameInfo* OrrinSocialSettingInfo::GetStoreInfo() const {
    for (const VoskStoreGameInfo& info : StoreGameInfos)
        if (info.StorePublishType == EStorePublishType::GooglePlayStore) return &info;
    return nullptr;
}

std::string OrrinSocialSettingInfo::GetUrlGameOnStore() const { return StoreLinks::GamePage(); }

std::string OrrinSocialSettingInfo::GetUrlDeveloperOnStore() const {
    const VoskStoreGameInfo* info = GetStoreInfo();
    return info ? info->UrlDeveloperOnStore : std::string();
}

std::string OrrinSocialSettingInfo::GetEmailContact() const {
    const VoskStoreGameInfo* info = GetStoreInfo();
    return info ? info->MailTo : std::string();
}

bool OrrinSocialSettingInfo::Read(std::string_view text, OrrinSocialSettingInfo& out, std::string& error) {
    nlohmann::json value;
    // Reading fills a copy, so a refusal at either check below leaves `out` as it was.
    OrrinSocialSettingInfo read = out;
    if (!RemoteText::Parse(text, value, error) || !ReadJsonRecordFromValue(value, read, &error)) return false;
    if (read.StoreGameInfos.size() > kMaxStoreEntries) {
        error = "over 16 store entries";
        return false;
    }
    out = std::move(read);
    return true;
}

}  // namespace henstorm
