/*
 * Runs the framework's start-up and offers its shared helpers. On waking, the core starts the IP
 * lookup and the configuration routine; the offline branch and the download callback both end in
 * CompleteConfig, which records the source, raises the event and applies the device settings. The
 * first frame prepares the banner, labels and permission step and subscribes to language changes,
 * which refresh the file-level localization cache read by the static getters. Toasts, rating,
 * seasons and child managers are separate calls on top.
 */
#include "framework/core/OrrinCoreManager.h"

#include <cstdio>
#include <exception>

#include "framework/core/BuildManager.h"
#include "framework/core/OrrinScriptableObject.h"
#include "framework/core/PlayFabManager.h"
#include "framework/core/RateUsPanel.h"
#include "framework/core/SeasonCalendar.h"
#include "framework/core/ServiceAddresses.h"
#include "framework/core/ShephertzManager.h"
#include "framework/core/WebAddress.h"
#include "framework/core/utils/WebFetch.h"
#include "platform/engine/Application.h"
#include "platform/engine/ClassStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/sdk/SdkServices.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace henstorm {
namespace {

constexpr float kBannerHeightSmall = 50.0f;
constexpr float kBannerHeightLarge = 152.0f;
constexpr int kSmallScreenHeight = 720;

// Shared by the static getters and the language listener, so they live outside the instance and
// are emptied by the class statics reset below.
ComponentRef<Localization> cachedLocalization;
std::optional<LocalizationLanguage> cachedLanguage;

std::string Seconds() { return std::to_string(Time::realtimeSinceStartup()); }

// A float as the logs print it: no trailing zeros ("1080", "50.5").
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Keeps a copy of the entry, not a pointer into the localization's list. When the list has no
// entry for the current language the cache is empty, and CurrentLeanLanguage looks again on its
// next call.
void CacheLanguageOf(const Localization& localization) {
    const LocalizationLanguage* entry = localization.FindLanguage(Localization::CurrentLanguage());
    cachedLanguage = entry ? std::optional(*entry) : std::nullopt;
}

}  // namespace

// The events and the cache are static and outlive any one core, so the reset has to drop the
// listeners as well as the cached values.
HENSTORM_CLASS_STATICS(OrrinCoreManager, [] {
    OrrinCoreManager::OnATTCompleted.Clear();
    OrrinCoreManager::OnDownloadOrrinConfigCompleted.Clear();
    cachedLocalization = {};
    cachedLanguage.reset();
})

EventToken OrrinCoreManager::WhenConfigSettled(
    const std::function<void(const OrrinConfigData&, bool)>& listener) {
    // Subscribing comes first so that the caller gets a token in either case. The event is raised
    // once per run, so a listener called directly after that raise does not hear the same result
    // again from the event.
    EventToken token = OnDownloadOrrinConfigCompleted.Subscribe(listener);
    if (const OrrinCoreManager* core = Instance(); core && core->configSource() != ConfigSource::Pending)
        listener(core->ConfigData(), core->configOk());
    return token;
}

void OrrinCoreManager::Initialization() {
    Log::Info("Orrin OrrinCoreManager Initialization realtimeSinceStartup:" + Seconds());
    // This has to come before the configuration routine starts, because that routine reads
    // urlConfig for its request. An empty service address keeps the scene's value.
    if (!ServiceAddresses::configUrl.empty()) urlConfig = ServiceAddresses::configUrl;
    StartRoutine(IERequestToIpAPI());
    StartRoutine(AsyncDownloadOrrinConfig());
}

void OrrinCoreManager::Start() {
    GetResolutionDevice();
    if (toastPopup) toastPopup->SetActive(false);
    if (RateUsPanel* panel = rateUsPanel.Get()) panel->HidePanel();
    Application::SetRunInBackground(_isRunInBackground);
    if (Text* label = versionText.Get(); label && BuildManager::Instance())
        label->text = BuildManager::Instance()->GetVersion();
    SetActiveShapeBanner(false);
    SetSizeShapeBanner();
    StartATT();
    // The listener captures nothing and touches only the file-level cache. The token is kept in a
    // member so that the subscription lasts until Destroy resets it.
    languageChanged_ = Localization::OnLocalizationChanged.Subscribe([] {
        cachedLocalization = Localization::FindInScene();
        if (Localization* localization = cachedLocalization.Get()) CacheLanguageOf(*localization);
    });
}

void OrrinCoreManager::Destroy() { languageChanged_.Reset(); }

// --- configuration -------------------------------------------------------------------------------

Routine OrrinCoreManager::AsyncDownloadOrrinConfig() {
    Log::Info("Orrin OrrinCoreManager AsyncDownloadOrrinConfig realtimeSinceStartup:" + Seconds());
    try {
        if (IsGetConfigOnline) {
            // The download is started as a routine of its own and not awaited, so this routine
            // moves on to its last wait while the configuration may still be Pending. SettleConfig
            // runs later, from the callback.
            StartRoutine(WebFetch::AsyncGetDataFromUrl(
                urlConfig, [this](const std::string& text) { SettleConfig(text); }));
        } else {
            Log::Info("Orrin OrrinCoreManager AsyncDownloadOrrinConfig offline realtimeSinceStartup:" +
                      Seconds());
            CompleteConfig(false, ConfigSource::Scene);
        }
    } catch (const std::exception&) {
        Log::Info("Orrin OrrinCoreManager AsyncDownloadOrrinConfig realtimeSinceStartup:" + Seconds());
        CompleteConfig(false, ConfigSource::Scene);
    }
    co_await NextFrame{};
}

// The fetched text when it reads, else the built-in one when it reads, else the scene's values. A text
// that does not read is refused whole with one line naming the member.
void OrrinCoreManager::SettleConfig(const std::string& fetched) {
    // The conditional yields a temporary string, a copy of the asset's text or an empty one, and
    // binding it to a const reference keeps it alive to the end of the function.
    const std::string& builtIn = textConfigDefault ? textConfigDefault->text : std::string();
    if (!fetched.empty() || !builtIn.empty())
        Log::Info("Orrin OrrinCoreManager AsyncDownloadOrrinConfig online realtimeSinceStartup:" + Seconds());
    std::string error;
    if (!fetched.empty()) {
        // Parse reads over configData, so members absent from the text keep the scene's values. A
        // refused text changes nothing, which lets the built-in text below start from those same
        // scene values.
        if (OrrinConfigData::Parse(fetched, configData, error))
            return CompleteConfig(true, ConfigSource::Remote);
        Log::Warning(
            "Orrin OrrinCoreManager AsyncDownloadOrrinConfig refused the downloaded configuration: " + error);
    }
    if (!builtIn.empty()) {
        if (OrrinConfigData::Parse(builtIn, configData, error))
            return CompleteConfig(true, ConfigSource::BuiltIn);
        Log::Error("Orrin OrrinCoreManager AsyncDownloadOrrinConfig refused the built-in configuration: " +
                   error);
    }
    // Reached when both texts are empty or refused. configData still holds the scene's values, and
    // `ok` is false because no text was accepted.
    CompleteConfig(false, ConfigSource::Scene);
}

void OrrinCoreManager::CompleteConfig(bool ok, ConfigSource source) {
    if (configSource_ != ConfigSource::Pending) return;  // settled once per run
    // Source and result are stored before the event is raised, so a listener that asks the core
    // for them already sees the settled state. SetupCore runs after the listeners, so the logger
    // setting from IsDebug takes effect only once they have returned.
    configSource_ = source;
    configOk_ = ok;
    OnDownloadOrrinConfigCompleted.Raise(configData, ok);
    SetupCore();
}

void OrrinCoreManager::SetupCore() {
    Log::SetEnabled(configData.IsDebug);
    if (Text* label = versionText.Get()) label->gameObject().SetActive(configData.IsShowTextVersion);
    Application::SetTargetFrameRate(configData.TargetFrameRate);
    // Acts only when the flag is true; a false value leaves the sleep timeout as it was and does
    // not restore an earlier one.
    if (configData.IsNeverSleep) Screen::SetSleepTimeout(Screen::kNeverSleep);
}

// --- IP lookup -----------------------------------------------------------------------------------

Routine OrrinCoreManager::IERequestToIpAPI() {
    const std::string address = ServiceAddresses::Get("ip");
    if (address.empty()) co_return;  // no address: nobody is asked, the country stays "None"
    auto request = WebRequest::Get(WebAddress::Join(address, "/json"), WebFetch::Options());
    // `request` is a local of the coroutine and stays alive in its frame across the wait, so the
    // predicate may hold it by reference.
    co_await WaitUntil([&request] { return request->isDone(); });
    if (request->error().empty()) {
        VoskIpComponent answer;
        std::string error;
        // The answer is parsed into a local and moved to ipComponent only on success, so a failed
        // request or a refused text leaves the earlier value in place.
        if (VoskIpComponent::Parse(request->text(), answer, error)) {
            const DeviceInfo& device = SdkServices::Of(gameObject().world()).device();
            // The two device members are set after the parse, so they come from the device service
            // whatever the answer contained.
            answer.deviceUniqueIdentifier = device.uniqueIdentifier();
            answer.deviceModel = device.model();
            ipComponent = std::move(answer);
        } else {
            Log::Info("@LOG IERequestToIpAPI error:" + error);
        }
    }
    co_await NextFrame{};
}

// --- first frame ---------------------------------------------------------------------------------

OrrinEResolutionDevice OrrinCoreManager::GetResolutionDevice() {
    resolutionDevice = ResolutionClassOf(Screen::width(), Screen::height());
    return resolutionDevice;
}

void OrrinCoreManager::SetActiveShapeBanner(bool) {
    if (AdsBannerShape) AdsBannerShape->SetActive(false);
}

void OrrinCoreManager::SetSizeShapeBanner() {
    GameObject* shape = AdsBannerShape.Get();
    auto* rect = shape ? shape->GetComponent<RectTransform>() : nullptr;
    // The height is set only when the placeholder exists and has a RectTransform.
    if (!rect) return;
    // Only the height is written and the width stays as the scene set it. The limit belongs to the
    // small class: 720 gives 50, 721 gives 152.
    rect->sizeDelta.y = Screen::height() <= kSmallScreenHeight ? kBannerHeightSmall : kBannerHeightLarge;
    Log::Info("Orrin SetSizeShapeBanner size:" + Number(rect->sizeDelta.x) + "," + Number(rect->sizeDelta.y));
}

void OrrinCoreManager::StartATT() {
    Log::Info("OrrinCoreManager StartATT");
    // The final `true` makes the delay count in real time, so a paused or slowed game does not
    // hold it up. The callback uses only statics and does not depend on this object still
    // existing.
    Tween::DelayedCall(
        0.5f,
        [] {
            Log::Info("OrrinCoreManager StartATT 2");
            OnATTCompleted.Raise(false);
        },
        true);
}

// --- localization --------------------------------------------------------------------------------

Localization* OrrinCoreManager::LeanLocal() {
    // A search that finds nothing is not remembered, so the next call searches again.
    if (!cachedLocalization) cachedLocalization = Localization::FindInScene();
    return cachedLocalization.Get();
}

const LocalizationLanguage* OrrinCoreManager::CurrentLeanLanguage() {
    if (!cachedLanguage)
        if (Localization* localization = LeanLocal()) CacheLanguageOf(*localization);
    // The pointer leads into the file-level copy, which a language change overwrites or empties.
    // Use it at once and do not keep it.
    return cachedLanguage ? &*cachedLanguage : nullptr;
}

// --- seasons -------------------------------------------------------------------------------------

EEventSeasonGame OrrinCoreManager::GetEventSeasonGame() {
    const CalendarDate today = CalendarDate::Today();
    Log::Info("Orrin OrrinCoreManager GetEventSeasonGame now:" + CalendarDate::NowText());
    const OrrinScriptableObject* settings = OrrinScriptableObject::Instance();
    // Without the settings asset there are no season ranges to compare with, so the result is the
    // same None as on a day without an event.
    if (!settings) return EEventSeasonGame::None;
    const EEventSeasonGame season = SeasonCalendar::EventOn(today, *settings);
    if (season == EEventSeasonGame::None)
        Log::Info("Orrin OrrinCoreManager GetEventSeasonGame eventSeason:None");
    return season;
}

// --- toasts, rating, review ----------------------------------------------------------------------

void OrrinCoreManager::Toast(const std::string& message, bool isShowDirect) {
    // In this overload the single flag is isShowDirect, not the duration; the inserted `true` asks
    // for the short toast.
    Toast(message, true, isShowDirect);
}

void OrrinCoreManager::Toast(const std::string& message, bool shortDuration, bool isShowDirect) {
    Log::Info("LOG Orrin Toast message:" + message);
    if (configData.IsShowToast || isShowDirect)
        SdkServices::Of(gameObject().world()).toast().Show(message, shortDuration);
}

// The message is taken by value because the routine may outlive the caller's string.
Routine OrrinCoreManager::IEShowToast(std::string message, bool shortDuration) {
    if (toastPopup) toastPopup->SetActive(true);
    if (Text* label = toastText.Get()) label->text = message;
    co_await WaitSeconds(shortDuration ? 2.0f : 4.0f);
    // The pop-up is tested again because it may have gone during the wait.
    if (toastPopup) toastPopup->SetActive(false);
}

void OrrinCoreManager::ShowRateUsPanel() {
    if (RateUsPanel* panel = rateUsPanel.Get()) panel->ShowPanel();
}

void OrrinCoreManager::ShowInAppReview(std::function<void()> onFailed) {
    Log::Info("OrrinCoreManager ShowInAppReview");
    // The callback is a parameter and not a capture: a parameter is moved into the coroutine's
    // frame, while captures would die with the temporary lambda at the end of this statement,
    // before the routine resumes.
    StartRoutine([](std::function<void()> failed) -> Routine {
        if (failed) failed();
        co_await NextFrame{};
    }(std::move(onFailed)));
}

// --- child managers ------------------------------------------------------------------------------

template <class Manager>
void OrrinCoreManager::AddManager(const char* name) {
    // An existing manager is kept, so calling any of the Add methods twice creates nothing new.
    if (gameObject().GetComponentInChildren<Manager>(true)) return;
    GameObject& child = gameObject().world().CreateObject(name, &gameObject());
    child.AddComponent<Manager>();
}

void OrrinCoreManager::AddAllManagers() {
    // PlayFabManager is not part of this set and has to be added through its own method.
    AddBuildManager();
    AddShephertzManager();
}

void OrrinCoreManager::AddBuildManager() { AddManager<BuildManager>("BuildManager"); }
void OrrinCoreManager::AddShephertzManager() { AddManager<ShephertzManager>("ShephertzManager"); }
void OrrinCoreManager::AddPlayFabManager() { AddManager<PlayFabManager>("PlayFabManager"); }

HENSTORM_REGISTER_COMPONENT(OrrinCoreManager, [](ComponentDeclaration<OrrinCoreManager>& d) {
    // Only values set in the scene are declared; resolutionDevice and ipComponent are worked out
    // at run time.
    d.Field("IsGetConfigOnline", &OrrinCoreManager::IsGetConfigOnline);
    d.Field("_isRunInBackground", &OrrinCoreManager::_isRunInBackground);
    d.Field("urlConfig", &OrrinCoreManager::urlConfig);
    d.Field("textConfigDefault", &OrrinCoreManager::textConfigDefault);
    d.Field("configData", &OrrinCoreManager::configData);
    d.Field("versionText", &OrrinCoreManager::versionText);
    d.Field("toastPopup", &OrrinCoreManager::toastPopup);
    d.Field("toastText", &OrrinCoreManager::toastText);
    d.Field("rateUsPanel", &OrrinCoreManager::rateUsPanel);
    d.Field("AdsBannerShape", &OrrinCoreManager::AdsBannerShape);
})

}  // namespace henstorm
