/*
 * Takes the game's social settings from a configuration text and, with them, drives sign-in,
 * leaderboards, achievements, the share sheet and links opened through the URL opener. Nothing
 * starts until the framework configuration has settled: then the social text is looked up and
 * read, and the game services are activated, with an immediate sign-in if the settings ask for it.
 * Sign-in results come back through one handler, which keeps the outcome in a flag, raises the
 * event and may open a leaderboard that was asked for earlier. Shares run as routines over several
 * frames, because a picture may have to be captured first. Links, mails and share texts read the
 * settings at the moment of the call, so they follow the last accepted text.
 */
#include "framework/social/SocialManager.h"

#include <ctime>
#include <filesystem>

#include "framework/core/OrrinCoreManager.h"
#include "framework/core/VoskMobileUtils.h"
#include "framework/core/WebAddress.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/NativeShare.h"
#include "platform/sdk/SdkServices.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace henstorm {
namespace {

constexpr float kShowAfterSignInSeconds = 0.2f;
constexpr const char* kSignInFailedToast =
    "Can't login Google Play Services. Please check again or login again!";
constexpr const char* kTwitterPackage = "com.twitter.android";
constexpr const char* kFacebookPackage = "com.facebook.katana";

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Share texts go to other apps: control characters are dropped (line breaks and tabs stay).
std::string Cleaned(const std::string& text) {
    // The loop variable is unsigned so that bytes from 0x80 up pass the 0x20 test and UTF-8
    // letters survive; as signed chars they would be negative and be dropped. For example, "a",
    // 0x07, "é" becomes "aé".
    std::string kept;
    kept.reserve(text.size());
    for (unsigned char c : text)
        if ((c >= 0x20 && c != 0x7f) || c == '\n' || c == '\t') kept.push_back(static_cast<char>(c));
    return kept;
}

// Makes a name usable as one hashtag: "Sky Ace" becomes "SkyAce". Only the space character goes;
// tabs and punctuation stay.
std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// The search resumes behind the inserted value, so a value that contains the marker itself is not
// replaced again and the loop ends. The marker must not be empty: an empty one matches at every
// position and the text would grow without end.
void ReplaceAll(std::string& text, const std::string& marker, const std::string& value) {
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

// "UTC+01:00" for the machine's local time now.
std::string TimeZoneName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, summer time included, so this is whole minutes. The
    // sign is printed on its own and both parts use the absolute value: -12600 seconds gives -210
    // minutes and "UTC-03:30".
    const long offset = local.tm_gmtoff / 60;
    char text[40];
    std::snprintf(text, sizeof text, "UTC%c%02ld:%02ld", offset < 0 ? '-' : '+', std::labs(offset) / 60,
                  std::labs(offset) % 60);
    return text;
}

}  // namespace

void SocialManager::Awake() {
    Log::Info("Orrin SocialManager created realtimeSinceStartup:" +
              std::to_string(Time::realtimeSinceStartup()));
    // The handler captures a bare `this`, so the subscription must not outlive the component; the
    // token is kept for OnDestroy to reset.
    configCompleted_ = OrrinCoreManager::WhenConfigSettled([this](const OrrinConfigData& config, bool ok) {
        OrrinCoreManager_OnDownloadOrrinConfigCompleted(config, ok);
    });
}

void SocialManager::OnDestroy() { configCompleted_.Reset(); }

void SocialManager::OrrinCoreManager_OnDownloadOrrinConfigCompleted(const OrrinConfigData& config, bool) {
    const OrrinCoreManager* core = OrrinCoreManager::Instance();
    // Without the core object, or with online configuration switched off, the social text is not
    // looked up at all and the services start with the settings as they stand.
    if (!core || !core->IsGetConfigOnline) return InitGameServices();
    // An address from the framework configuration replaces the scene's; an empty one leaves the
    // scene's in place.
    if (!config.urlSocial.empty()) urlConfigSocial = config.urlSocial;
    StartRoutine(configCache_.Settle(
        urlConfigSocial, config.versionSocial, textConfigDefault,
        [this](const std::string& text) { return ReadConfiguration(text); },
        [this](ModuleConfigCache::Source source) {
            // The services are set up whatever source the text came from. They must wait for this
            // callback, since InitGameServices reads a setting that the text can change.
            if (source == ModuleConfigCache::Source::Fetched) InitFacebook();
            InitGameServices();
        }));
}

// The result tells the configuration cache whether the text was usable. A refused text leaves
// socialSettingInfo as it was, so the settings are never half replaced.
bool SocialManager::ReadConfiguration(const std::string& text) {
    std::string error;
    if (OrrinSocialSettingInfo::Read(text, socialSettingInfo, error)) return true;
    Log::Warning("Orrin SocialManager social configuration refused: " + error);
    return false;
}

// The address of a reference, so callers need no null check. It is looked up through the object's
// world on each call and not stored.
GameServices* SocialManager::Services() const {
    return &SdkServices::Of(gameObject().world()).gameServices();
}

NativeShare& SocialManager::Share() const { return SdkServices::Of(gameObject().world()).share(); }

// ---- Game services ----

void SocialManager::InitGameServices() {
    Services()->Activate(true);
    if (socialSettingInfo.IsStartGameServicesWhenStart) SigninSocialServices();
}

bool SocialManager::IsUseGameService() const { return Services()->IsActive(); }

void SocialManager::SigninSocialServices() {
    // The answer can arrive after this component is gone, so the callback holds a ComponentRef and
    // checks it instead of capturing `this`.
    Services()->Authenticate([self = ComponentRef<SocialManager>(this)](bool success) {
        if (SocialManager* manager = self.Get()) manager->ProcessAuthentication(success);
    });
}

void SocialManager::ProcessAuthentication(bool success) {
    Log::Info(std::string("SocialManager.ProcessAuthentication success: ") + TrueFalse(success));
    // Set before the event is raised, so that listeners asking IsLoginGameServiceSuccess see the
    // new result.
    _isLoginGameServiceSuccess = success;
    OnAuthenticateGameServices.Raise(success);
    if (success && _isShowWhenLogin) {
        // The request is used up by the first successful sign-in; otherwise each later one would
        // open the leaderboard again. A failed sign-in leaves it standing.
        _isShowWhenLogin = false;
        Tween::DelayedCall(
            kShowAfterSignInSeconds,
            [self = ComponentRef<SocialManager>(this)] {
                if (SocialManager* manager = self.Get()) manager->ShowLeaderBoard(true);
            },
            true);
    } else if (!success) {
        if (OrrinCoreManager* core = OrrinCoreManager::Instance()) core->Toast(kSignInFailedToast, false);
    }
}

// Needs both the service's own state and a successful result seen by ProcessAuthentication, so it
// stays false between the service's sign-in and that callback.
bool SocialManager::SignedIn() const {
    const GameServices* services = Services();
    return services->IsActive() && services->IsAuthenticated() && _isLoginGameServiceSuccess;
}

void SocialManager::ShowLeaderBoard(const std::string& id, bool isShowWhenLogin) {
    if (SignedIn()) return Services()->ShowLeaderboardUI(id);
    // Each call overwrites the request, so passing false withdraws an earlier one. Only the wish
    // is kept, not the id: after the sign-in the board is opened with an empty id.
    _isShowWhenLogin = isShowWhenLogin;
    SigninSocialServices();
}

void SocialManager::ShowLeaderBoard(bool isShowWhenLogin) { ShowLeaderBoard("", isShowWhenLogin); }

void SocialManager::SetLeaderBoard(const std::string& id, long long value,
                                   ResultHandler OnSetLeaderBoardCompleted) {
    Log::Info("Orrin SetLeaderBoard id:" + id + ", value:" + std::to_string(value));
    // Without a sign-in the score is neither sent nor queued, and the handler is not called, so
    // callers must not wait for it.
    if (!Services()->IsAuthenticated()) return;
    Services()->ReportScore(value < 0 ? 0 : value, id, std::move(OnSetLeaderBoardCompleted));
}

void SocialManager::LogOutServices() {
    if (Services()->IsActive()) Services()->SignOut();
    // Raised even when the services were not active and there was nothing to sign out of.
    OnSignOutGameServices.Raise(true);
}

void SocialManager::UnlockAchievement(const std::string& id) { Services()->ReportProgress(id, 100.0, {}); }

void SocialManager::IncrementAchievement(const std::string& id, int stepsToIncrement) {
    Services()->IncrementAchievement(id, stepsToIncrement, {});
}

void SocialManager::ShowAchievementsUI() {
    if (SignedIn()) return Services()->ShowAchievementsUI();
    // This only starts the sign-in; the achievements do not open by themselves afterwards, so the
    // call has to be repeated.
    SigninSocialServices();
}

void SocialManager::CheckUnlockAchievement(const std::string& id, int valueCurrent, int valueUnlock) {
    SettingsStore* store = SettingsStore::Current();
    // The achievement id doubles as the settings key, so no other setting may use the same name.
    // With valueUnlock 10, a value of 9 does nothing, 10 stores the mark and reports, and 11 stops
    // at the stored mark. Without a store nothing is reported.
    if (valueCurrent < valueUnlock || !store || store->GetInt(id) != 0) return;
    store->SetInt(id, 1);
    UnlockAchievement(id);
}

// ---- Sharing ----

void SocialManager::ShareNative(std::string filePath, std::string msg, std::string title,
                                ETypeAppShare appShare, bool isShareFile) {
    StartRoutine(IEShareNative(std::move(filePath), std::move(msg), std::move(title), appShare, isShareFile));
}

Routine SocialManager::TakeScreenshot() { co_await WaitForEndOfFrame{}; }

// The strings are taken by value because the routine goes on after its caller has returned;
// references could be left dangling at the first co_await.
Routine SocialManager::IEShareNative(std::string filePath, std::string msg, std::string title,
                                     ETypeAppShare appShare, bool isShareFile) {
    co_await WaitForEndOfFrame{};
    // A capture is made only when a file is wanted and the caller named none. If it fails,
    // filePath stays empty and the share goes out as text alone.
    if (isShareFile && filePath.empty()) {
        auto captured = std::make_shared<std::string>();
        co_await IECaptureScreen(captured);
        filePath = *captured;
    }
    const std::string storePage = socialSettingInfo.GetUrlGameOnStore();
    const std::string gameName = Application::productName();
    if (msg.empty()) msg = "Join with me and play " + gameName + " at here " + storePage + ".";
    if (!socialSettingInfo.LinkTrailer.empty())
        msg +=
            " Watch short video with us: " + socialSettingInfo.LinkTrailer + " #" + WithoutSpaces(gameName);
    if (title.empty()) title = gameName;

    ShareRequest request;
    // A named app is targeted only when it is installed; otherwise the request keeps its default
    // target.
    const char* package = appShare == ETypeAppShare::Twitter    ? kTwitterPackage
                          : appShare == ETypeAppShare::Facebook ? kFacebookPackage
                                                                : nullptr;
    if (package && Share().IsPackageInstalled(package)) request.targetPackage = package;
    // The error_code overload makes a missing or unreadable path count as "no file" instead of
    // throwing inside the routine.
    std::error_code ignored;
    if (isShareFile && !filePath.empty() && std::filesystem::is_regular_file(filePath, ignored))
        request.filePath = filePath;
    request.subject = Cleaned(title);
    request.text = Cleaned(msg);
    Share().Show(request);
    co_await WaitForEndOfFrame{};
    // Reports that the sheet was requested, not that the player shared anything; the value is true
    // in every case.
    OnShareNativeCompleted.Raise(true);
}

Routine SocialManager::IECaptureScreen(std::shared_ptr<std::string> path) {
    co_await WaitForEndOfFrame{};
    World& world = gameObject().world();
    ScreenCapture* capture = ScreenCapture::Of(world);
    if (!capture) {
        Log::Warning("Orrin SocialManager: nothing draws the screen, so the share has no picture");
        co_return;
    }
    const std::string file =
        (std::filesystem::path(SdkServices::Of(world).cacheFolder()) / kCaptureFileName).string();
    // The flag and the path are shared pointers copied into the callback, so a late answer still
    // writes to live memory if the routine has ended by then.
    auto finished = std::make_shared<bool>(false);
    capture->CaptureToFile(file, [path, file, finished](bool written, const std::string& error) {
        *finished = true;
        if (written)
            *path = file;
        else
            Log::Warning("Orrin SocialManager screen capture failed: " + error);
    });
    // The predicate only refers to the flag: GCC 12 destroys an owning temporary of a co_await twice.
    co_await WaitUntil([&finished] { return *finished; });
    co_await NextFrame{};
    Log::Info("IECaptureScreen filePath:" + *path);
}

// ---- Links ----

void SocialManager::Open(const std::string& url) const { VoskMobileUtils::OpenURL(url); }

// These openers do no check of their own: an unset link goes to Open as an empty string.
void SocialManager::OpenRateGame() { Open(socialSettingInfo.GetUrlGameOnStore()); }
void SocialManager::OpenLinkDeveloper() { Open(socialSettingInfo.GetUrlDeveloperOnStore()); }
void SocialManager::OpenLinkPolicy() { Open(socialSettingInfo.LinkPolicy); }
void SocialManager::OpenLinkTerms() { Open(socialSettingInfo.LinkTerms); }
void SocialManager::OpenLinkFacebookPage() { Open(socialSettingInfo.linkFacebookPage); }
void SocialManager::OpenLinkInstagram() { Open(socialSettingInfo.linkInstagram); }
void SocialManager::OpenTwitterPage() { Open(socialSettingInfo.linkTwitter); }
void SocialManager::OpenWebsite() { Open(socialSettingInfo.linkWebsite); }
void SocialManager::OpenGooglePage() { Open(socialSettingInfo.googlePageLink); }

void SocialManager::ShareTwitter(const std::string& styleGame) {
    std::string text = textTwitterShare;
    ReplaceAll(text, "{game}", WithoutSpaces(Application::productName()));
    ReplaceAll(text, "{company}", Application::companyName());
    ReplaceAll(text, "{style}", styleGame);
    // Cleaning must come before escaping, since an escaped control character is ordinary text and
    // would no longer be dropped. Escaping is needed because a bare "#" or "&" in the text would
    // cut the query short.
    Open(urlTwitterShare + "?url=" + EscapeURL(socialSettingInfo.GetUrlGameOnStore()) +
         "&text=" + EscapeURL(Cleaned(text)));
}

void SocialManager::SendMail(std::string body, std::string subject, const std::string& cc,
                             const std::string& bcc) {
    const std::string address = socialSettingInfo.GetEmailContact();
    if (subject.empty()) subject = Application::productName() + " [" + Application::version() + "] Support";
    if (body.empty()) body = GetBodyContent();
    // Subject and body are escaped so that an "&" inside them does not start a new field. Spaces
    // must be "%20" here, as mail programs show a "+" literally. The address goes in as
    // configured.
    std::string link = "mailto:" + address + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
    if (!cc.empty()) link += "&cc=" + EscapeURL(cc);
    if (!bcc.empty()) link += "&bcc=" + EscapeURL(bcc);
    Open(link);
}

std::string SocialManager::GetBodyContent() const {
    const DeviceInfo& device = SdkServices::Of(gameObject().world()).device();
    // The leading line breaks leave the player room to write above the device details.
    return "\n\n\n------ Please write your feedback above this line ------\n"
           "Device: " +
           device.model() +
           "\n"
           "System: " +
           device.systemVersion() +
           "\n"
           "Language: " +
           device.language() +
           "\n"
           "Screen: " +
           std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) +
           "\n"
           "Time zone: " +
           TimeZoneName() +
           "\n"
           "Device id: " +
           device.uniqueIdentifier() + "\n";
}

std::string SocialManager::EscapeURL(const std::string& url) { return WebAddress::Escape(url); }

// ---- Social-network placeholders ----

std::string SocialManager::GetFieldFacebook(EFieldQueryType type) const {
    // Uses find because the method is const and a lookup must not add an empty entry.
    auto found = _dicFacebookUserDetails.find(std::string(FieldKey(type)));
    return found == _dicFacebookUserDetails.end() ? std::string() : found->second;
}

void SocialManager::LoadInfoUserFacebook(Text* label) const {
    // With no stored name this clears the label's text.
    if (label) label->text = GetFieldFacebook(EFieldQueryType::Name);
}

// The earlier time scale is not remembered: a game running at 0.5 comes back at 1.
void SocialManager::OnHideUnity(bool isGameShown) { Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

// The strings are the registered names, so renaming one affects whatever refers to it by name. The
// settings themselves are not registered, as ReadConfiguration fills them.
HENSTORM_REGISTER_COMPONENT(SocialManager, [](ComponentDeclaration<SocialManager>& d) {
    d.Field("urlConfigSocial", &SocialManager::urlConfigSocial);
    d.Field("textConfigDefault", &SocialManager::textConfigDefault);
    d.Field("urlTwitterShare", &SocialManager::urlTwitterShare);
    d.Field("textTwitterShare", &SocialManager::textTwitterShare);
    d.Method("SigninSocialServices", &SocialManager::SigninSocialServices);
    d.Method("ShowAchievementsUI", &SocialManager::ShowAchievementsUI);
    d.Method("OpenRateGame", &SocialManager::OpenRateGame);
    d.Method("OpenLinkDeveloper", &SocialManager::OpenLinkDeveloper);
    d.Method("OpenLinkPolicy", &SocialManager::OpenLinkPolicy);
    d.Method("OpenLinkTerms", &SocialManager::OpenLinkTerms);
    d.Method("OpenWebsite", &SocialManager::OpenWebsite);
    d.Method("LogOutServices", &SocialManager::LogOutServices);
});

}  // namespace henstorm
