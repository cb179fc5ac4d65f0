#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/core/ConfigSource.h"
#include "framework/core/EEventSeasonGame.h"
#include "framework/core/OrrinConfigData.h"
#include "framework/core/OrrinEResolutionDevice.h"
#include "framework/core/SingletonMonoDontDestroy.h"
#include "framework/core/VoskIpComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/localization/Localization.h"
#include "platform/scene/TextAsset.h"
#include "platform/ui/Text.h"

namespace henstorm {

class RateUsPanel;

/// The framework's core object, one per run: made by the start-up scene with its child managers, it
/// starts the IP lookup and the configuration routine when it wakes, applies the device settings on its
/// first frame and when the configuration is settled, runs the tracking-permission step, and offers
/// toasts, the rating panel and the review request (see docs/framework.md). Main thread.
class OrrinCoreManager : public SingletonMonoDontDestroy<OrrinCoreManager> {
public:
    /// Raised once, 0.5 s of real time after the core's first frame; the argument is the permission
    /// result (always false here).
    static inline Event<bool> OnATTCompleted;
    /// Raised once per run when the configuration is settled, just before `SetupCore`: the configuration
    /// in force, and whether a configuration text was obtained and accepted.
    static inline Event<const OrrinConfigData&, bool> OnDownloadOrrinConfigCompleted;

    /// Subscribes `listener` to `OnDownloadOrrinConfigCompleted` and, when the configuration is already
    /// settled, calls it at once: an offline core settles while it wakes, before its children do, so a
    /// child that only subscribed would never hear of it.
    [[nodiscard]] static EventToken WhenConfigSettled(
        const std::function<void(const OrrinConfigData&, bool)>& listener);

    // Scene data.
    bool IsGetConfigOnline = true;
    bool _isRunInBackground = true;
    std::string urlConfig;
    const TextAsset* textConfigDefault = nullptr;
    OrrinConfigData configData;
    ComponentRef<Text> versionText;
    ObjectRef toastPopup;
    ComponentRef<Text> toastText;
    ComponentRef<RateUsPanel> rateUsPanel;
    ObjectRef AdsBannerShape;

    OrrinEResolutionDevice resolutionDevice = OrrinEResolutionDevice::None;
    VoskIpComponent ipComponent;

    const OrrinConfigData& ConfigData() const { return configData; }
    OrrinEResolutionDevice ResolutionDevice() const { return resolutionDevice; }
    /// Where `configData` came from; `Pending` until the configuration is settled.
    ConfigSource configSource() const { return configSource_; }
    /// The `ok` of `OnDownloadOrrinConfigCompleted`; false until it was raised.
    bool configOk() const { return configOk_; }

    /// Applies the configuration to the device: logger, version label, frame rate, screen sleep.
    void SetupCore();
    /// Works out the screen class, stores it in `resolutionDevice` and returns it.
    OrrinEResolutionDevice GetResolutionDevice();
    /// The banner placeholder is hidden whatever `value` is: it is never shown.
    void SetActiveShapeBanner(bool value);
    /// Gives the banner placeholder its height: 50 on screens up to 720 pixels high, else 152.
    void SetSizeShapeBanner();
    /// The tracking-permission step: `OnATTCompleted(false)` 0.5 s later, in real time.
    void StartATT();

    /// The scene's localization component, searched for when none is cached.
    static Localization* LeanLocal();
    /// The entry of the localization's list named like the current language (cached), or nullptr.
    static const LocalizationLanguage* CurrentLeanLanguage();

    /// The seasonal event running today (see docs/framework.md).
    EEventSeasonGame GetEventSeasonGame();

    /// The system toast, short; shown only when the configuration allows toasts or `isShowDirect`.
    void Toast(const std::string& message, bool isShowDirect);
    void Toast(const std::string& message, bool shortDuration, bool isShowDirect);
    /// Shows the in-game toast pop-up with `message` for 2 s (short) or 4 s of game time.
    Routine IEShowToast(std::string message, bool shortDuration);
    /// Asks the rating panel, if any, to show itself.
    void ShowRateUsPanel();
    /// The review request: no review dialog exists here, so `onFailed` (when given) runs at once.
    void ShowInAppReview(std::function<void()> onFailed);
    void CaptureScreen() {}

    /// Build the child managers when missing; nothing in the start-up path calls them.
    void AddAllManagers();
    void AddBuildManager();
    void AddShephertzManager();
    void AddPlayFabManager();

    void Start() override;

protected:
    void Initialization() override;
    void Destroy() override;

private:
    Routine AsyncDownloadOrrinConfig();
    Routine IERequestToIpAPI();
    void SettleConfig(const std::string& fetched);
    void CompleteConfig(bool ok, ConfigSource source);
    template <class Manager>
    void AddManager(const char* name);

    ConfigSource configSource_ = ConfigSource::Pending;
    bool configOk_ = false;
    EventToken languageChanged_;
};

}  // namespace henstorm
