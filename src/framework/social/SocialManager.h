#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/core/ModuleConfigCache.h"
#include "framework/core/SingletonMono.h"
#include "framework/social/EFieldQueryType.h"
#include "framework/social/ETypeAppShare.h"
#include "framework/social/OrrinSocialSettingInfo.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/scene/TextAsset.h"

namespace henstorm {

class GameServices;
class Image;
class NativeShare;
struct OrrinConfigData;
class Text;

/// Connects the game to the platform's game services (sign-in, leaderboards, achievements), the native
/// share sheet and the web (store page, developer, policy and social pages, the mail form). A child of
/// the core object; its settings come from the social configuration once the framework configuration is
/// settled. Its social-network sign-in operations are placeholders. Main thread.
class SocialManager : public SingletonMono<SocialManager> {
public:
    using ResultHandler = std::function<void(bool)>;

    static inline Event<bool> OnAuthenticateGameServices;
    static inline Event<bool> OnSignOutGameServices;
    /// Raised with true at the end of the frame in which the share sheet was opened.
    static inline Event<bool> OnShareNativeCompleted;
    // Social-network events, never raised here.
    static inline Event<> OnLoginFacebookSuccessed, OnLoginFacebookFailed, OnLogoutFacebookCompleted,
        OnShareFacebookComplete, OnShareFacebookError, OnInitFacebookCompleted,
        OnGetInfoFacebookUserCompleted, OnGetPictureFacebook;

    /// The file a share's screen capture is written to, in the data folder.
    static constexpr const char* kCaptureFileName = "CaptureScreen.png";

    // Scene data.
    std::string urlConfigSocial;
    const TextAsset* textConfigDefault = nullptr;
    OrrinSocialSettingInfo socialSettingInfo;
    /// The short-message network's share form, and the promotional text `ShareTwitter` posts: "{game}",
    /// "{company}" and "{style}" are replaced.
    std::string urlTwitterShare = "https://twitter.com/intent/tweet";
    std::string textTwitterShare = "Play {game}, the {style} shooter by {company}! #{game} #arcade #shooter";

    bool _isLoginGameServiceSuccess = false;
    bool _isShowWhenLogin = false;
    std::string strQueryFields;
    std::string facebookUserId;

    const OrrinSocialSettingInfo& SettingInfo() const { return socialSettingInfo; }
    bool IsLoginGameServiceSuccess() const { return _isLoginGameServiceSuccess; }

    // Game services.
    void InitGameServices();
    void SigninSocialServices();
    void ProcessAuthentication(bool success);
    /// True once the game services are set up.
    bool IsUseGameService() const;
    void ShowLeaderBoard(const std::string& id, bool isShowWhenLogin);
    void ShowLeaderBoard(bool isShowWhenLogin);
    /// A score below zero is reported as zero.
    void SetLeaderBoard(const std::string& id, long long value, ResultHandler OnSetLeaderBoardCompleted = {});
    void LogOutServices();
    void UnlockAchievement(const std::string& id);
    void IncrementAchievement(const std::string& id, int stepsToIncrement);
    void ShowAchievementsUI();
    void CheckUnlockAchievement(const std::string& id, int valueCurrent, int valueUnlock);

    // Sharing.
    void ShareNative(std::string filePath, std::string msg, std::string title, ETypeAppShare appShare,
                     bool isShareFile);
    void ShareNative(ETypeAppShare idAppShare, bool isShareFile) {
        ShareNative("", "", "", idAppShare, isShareFile);
    }
    Routine TakeScreenshot();

    // Links.
    void OpenRateGame();
    std::string GetLinkGame() const { return socialSettingInfo.GetUrlGameOnStore(); }
    void OpenLinkDeveloper();
    void OpenLinkPolicy();
    void OpenLinkTerms();
    void OpenLinkFacebookPage();
    void OpenLinkInstagram();
    void OpenTwitterPage();
    void OpenWebsite();
    void OpenGooglePage();
    void ShareTwitter(const std::string& styleGame);
    void SendMail(std::string body, std::string subject, const std::string& cc, const std::string& bcc);
    std::string GetBodyContent() const;
    /// The platform's URL escaping with every "+" as "%20".
    static std::string EscapeURL(const std::string& url);

    // Social-network placeholders.
    void EnableFacebook() {}
    bool IsInitFacebook() const { return false; }
    bool IsLoginFacebook() const { return false; }
    bool HasFacebookAccessTokenString() const { return false; }
    std::string GetFacebookAccessTokenString() const { return {}; }
    void InitFacebook() {}
    void LoginFacebook() {}
    void GetInfoFacebookUser() {}
    void ShareFacebookLink() {}
    void ShareFacebook() {}
    void LogoutFB() {}
    /// The profile's value of `type`, "" when absent (the profile is never filled here).
    std::string GetFieldFacebook(EFieldQueryType type) const;
    void LoadInfoUserFacebook(Text* label) const;
    void LoadAvatarFacebook(Image*) const {}
    /// The sign-in dialog's visibility: the game's time scale is 1 when it is shown again, 0 while hidden.
    void OnHideUnity(bool isGameShown);

    void Awake() override;
    void OnDestroy() override;

private:
    void OrrinCoreManager_OnDownloadOrrinConfigCompleted(const OrrinConfigData& config, bool ok);
    bool ReadConfiguration(const std::string& text);
    bool SignedIn() const;
    Routine IEShareNative(std::string filePath, std::string msg, std::string title, ETypeAppShare appShare,
                          bool isShareFile);
    Routine IECaptureScreen(std::shared_ptr<std::string> path);
    void Open(const std::string& url) const;
    GameServices* Services() const;
    NativeShare& Share() const;

    EventToken configCompleted_;
    ModuleConfigCache configCache_{"SocialInfo.txt", "VersionSocialConfig"};
    std::map<std::string, std::string> _dicFacebookUserDetails;
    bool gameServicesReady_ = false;
};

}  // namespace henstorm
