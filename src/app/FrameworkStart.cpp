/*
 * Carries the command line's choices into the running framework in stages. Configure loads files
 * and remembers what later stages need, so it must succeed before Install, which builds the SDK
 * services from the sandbox and seed and hands them to the world. From then on a subscription
 * collects scene visits, and Fill reads them back with the state of the managers that exist.
 */
#include "app/FrameworkStart.h"

#include "app/AdShowcase.h"
#include "app/PurchaseOnStart.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/EventsFile.h"
#include "framework/core/OrrinCoreManager.h"
#include "framework/core/RuntimeInitializeOnLoad.h"
#include "framework/core/ServiceAddresses.h"
#include "framework/core/WebAddress.h"
#include "framework/purchases/PurchaseCredits.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "platform/localization/Localization.h"
#include "platform/sdk/SdkServices.h"
#include "platform/store/SettingsModule.h"
#include "platform/window/SdlClipboard.h"

namespace henstorm {

bool FrameworkStart::Configure(const RunOptions& options, std::string& error) {
    const std::string sandboxFile =
        options.sandboxFile.empty() ? std::string(HENSTORM_ASSET_DIR "/sandbox.json") : options.sandboxFile;
    if (!sandbox_.Load(sandboxFile, error)) return false;
    if (!ServiceAddresses::Load(HENSTORM_ASSET_DIR "/config/services.json", error)) return false;
    // Applied after the settings file has loaded, so that an override lands on top of its
    // addresses. The flag is put before the error because Set does not know where the name came
    // from.
    for (const auto& [name, url] : options.services) {
        if (!ServiceAddresses::Set(name, url, error)) {
            error = "--service: " + error;
            return false;
        }
    }
    if (!options.configUrl.empty() && !WebAddress::IsWeb(options.configUrl)) {
        error = "--config-url needs an http:// or https:// address, got '" + options.configUrl + "'";
        return false;
    }
    // Assigned even when empty, so no address from an earlier call lingers.
    ServiceAddresses::configUrl = options.configUrl;
    buy_ = options.buy;
    seed_ = options.seed.value_or(RunOptions::kDefaultSeed);
    showAd_ = options.showAd;
    if (!options.eventsFile.empty() && !EventsFile::Open(options.eventsFile, error)) return false;
    if (!options.logFile.empty()) {
        if (!logFile_.Open(options.logFile, error)) return false;
        logToFile_ = true;
    }
    return true;
}

bool FrameworkStart::Install(World& world, const std::string& dataFolder, bool window, std::string& error) {
    // Made before the services, which receive only a raw pointer to it; this object stays the
    // owner. Without a window the pointer is null.
    if (window) clipboard_ = std::make_unique<SdlClipboard>();
    auto services =
        SdkServices::FromSandbox(sandbox_, world, {dataFolder, window, clipboard_.get(), seed_}, error);
    if (!services) return false;
    world_ = &world;
    // The world takes the services over here, leaving `services` empty, so the device is reached
    // through the module the world returns.
    const DeviceInfo& device = world.AddModule(std::move(services)).device();
    // Copies the identity and changes only its language, so that setting it back keeps the other
    // fields.
    Application::Identity identity = Application::identity();
    identity.systemLanguage = device.language();
    Application::SetIdentity(std::move(identity));
    Localization::SetCurrentLanguage(device.language());
    if (auto format = AdShowcase::FormatNamed(showAd_)) AdShowcase::Install(world, *format);
    // The callback holds `this` and the world by reference, so this object must stay in place
    // while subscribed. Each activation adds an entry, so a scene entered twice is listed twice.
    sceneActivated_ = world.sceneActivated.Subscribe([this, &world](const Scene& scene) {
        scenes_.push_back({scene.name, world.clock().realtimeSinceStartup});
    });
    if (!buy_.empty()) {
        GameObject& buyer = world.CreateObject("[--buy]");
        buyer.AddComponent<PurchaseOnStart>().productId = buy_;
        // Kept across scene loads, so a scene change does not take the buyer away before it has
        // bought.
        world.DontDestroyOnLoad(buyer);
    }
    return true;
}

void FrameworkStart::BeforeFirstScene() { RuntimeInitializeOnLoad::OnBeforeSplashScreen(); }

Log::Sink FrameworkStart::logOutput() const { return logToFile_ ? logFile_.sink() : Log::Sink{}; }

void FrameworkStart::Fill(RunSummary& summary) const {
    summary.scenes = scenes_;
    FrameworkSummary& f = summary.framework;
    f.consent = EStatusUMPName(RuntimeInitializeOnLoad::StatusUMP);
    f.canRequestAds = RuntimeInitializeOnLoad::CanRequestAds();
    f.targetFrameRate = Application::targetFrameRate();
    if (const OrrinCoreManager* core = OrrinCoreManager::Instance()) {
        f.configOk = core->configOk();
        f.configSource = ConfigSourceName(core->configSource());
        f.isDebug = core->ConfigData().IsDebug;
        f.country = core->ipComponent.country;
        f.countryCode = core->ipComponent.countryCode;
    }
    // Null until Install has built the services; a run that stopped earlier leaves the purchases
    // at their defaults.
    if (world_) {
        summary.purchases.credited = PurchaseCredits(SettingsModule::Of(*world_)).tokens();
        summary.purchases.pending = SdkServices::Of(*world_).purchases().UnfinishedPurchases();
    }
    if (const AdsManager* ads = AdsManager::Instance()) {
        // Reports every slot in index order, including those whose counts are zero.
        for (std::size_t i = 0; i < AdStats::kSlots; ++i) {
            const auto slot = static_cast<AdStats::Slot>(i);
            const AdStats::Counts& counts = ads->stats()[slot];
            summary.ads.slots.push_back(
                {AdStats::NameOf(slot), counts.loadsAsked, counts.loadsFilled, counts.shows, counts.rewards});
        }
        summary.ads.removeAds = ads->IsRemoveAds();
    }
}

}  // namespace henstorm
