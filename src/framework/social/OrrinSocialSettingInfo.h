#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/social/VoskStoreGameInfo.h"
#include "platform/json/JsonRecord.h"

namespace henstorm {

/// The social configuration (JSON, members = the field names): store entries, web and social links,
/// and whether to sign in to the game services at start. The social-network fields are kept for the
/// configuration's shape; nothing here uses them.
struct OrrinSocialSettingInfo {
    std::vector<VoskStoreGameInfo> StoreGameInfos;
    std::string linkWebsite;
    std::string googlePageLink;
    std::string linkTwitter;
    std::string LinkPolicy;
    std::string LinkTerms;
    /// A trailer video, appended to share texts.
    std::string LinkTrailer;
    std::string linkImageShareFB;
    std::string linkFacebookPage;
    std::string linkInstagram;
    std::vector<std::string> facebookPermisions{"public_profile"};
    std::vector<std::string> facebookQueryFields{"id",         "email",     "name",
                                                 "first_name", "last_name", "picture.width(120).height(120)"};
    int widthAvatarFacebook = 64;
    int heightAvatarFacebook = 64;
    bool isGetUserInfoFacebook = true;
    bool hasInviteFriend = false;
    std::string versionGooglePlayServices;
    /// Sign in to the game services as soon as they are set up.
    bool IsStartGameServicesWhenStart = false;
    bool EnableLeaderBoard = true;
    bool EnableAchievement = true;

    /// The first entry for the phone's store, or nullptr.
    const VoskStoreGameInfo* GetStoreInfo() const;
    /// The game's page in the platform store (its `StoreGameInfos` are not consulted).
    std::string GetUrlGameOnStore() const;
    /// The store entry's developer page and mail link, or "" without an entry.
    std::string GetUrlDeveloperOnStore() const;
    std::string GetEmailContact() const;
    std::string GetLinkImageShareFB() const { return linkImageShareFB; }

    /// Store entries beyond this are refused.
    static constexpr std::size_t kMaxStoreEntries = 16;

    /// Reads a configuration text from the network, the cache or the application. A text that is too big,
    /// too deep, not JSON, of the wrong shape or with too many store entries is refused whole (false with
    /// `error`, `out` unchanged). Links are checked when opened (the URL opener).
    static bool Read(std::string_view text, OrrinSocialSettingInfo& out, std::string& error);
};
HENSTORM_JSON_RECORD(OrrinSocialSettingInfo, StoreGameInfos, linkWebsite, googlePageLink, linkTwitter,
                     LinkPolicy, LinkTerms, LinkTrailer, linkImageShareFB, linkFacebookPage, linkInstagram,
                     facebookPermisions, facebookQueryFields, widthAvatarFacebook, heightAvatarFacebook,
                     isGetUserInfoFacebook, hasInviteFriend, versionGooglePlayServices,
                     IsStartGameServicesWhenStart, EnableLeaderBoard, EnableAchievement)

}  // namespace henstorm
