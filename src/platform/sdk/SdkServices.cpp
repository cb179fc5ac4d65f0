#include "platform/sdk/SdkServices.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/World.h"
#include "platform/sdk/CountingHaptics.h"
#include "platform/sdk/DesktopShare.h"
#include "platform/sdk/LoggedUrlOpener.h"
#include "platform/sdk/MemoryClipboard.h"
#include "platform/sdk/OnScreenToast.h"
#include "platform/sdk/Sandbox.h"
#include "platform/sdk/SandboxAdsSdk.h"
#include "platform/sdk/SandboxConsentSdk.h"
#include "platform/sdk/SandboxDevice.h"
#include "platform/sdk/SandboxGameServices.h"
#include "platform/sdk/SandboxPurchaseStore.h"
#include "platform/sdk/SystemUrlOpener.h"

namespace henstorm {
namespace {

// A settings record whose `Problem()` names what is wrong with it: read, then checked.
template <class Settings>
bool ReadChecked(Sandbox& sandbox, std::string_view section, Settings& settings, std::string& error) {
    if (!sandbox.Read(section, settings, error)) return false;
    const std::string problem = settings.Problem();
    if (problem.empty()) return true;
    // `Problem` knows only the member, so the file's name is put in front here.
    error = sandbox.file() + ": " + problem;
    return false;
}

// Without a data folder the result must stay empty rather than become "/store.db", because an
// empty path is what keeps the records in memory. With the folder "saves" it is "saves/store.db".
std::string InDataFolder(const SdkOptions& options, const char* file) {
    return options.dataFolder.empty() ? std::string() : options.dataFolder + "/" + file;
}

std::string CacheFolder(const SdkOptions& options) {
    if (!options.dataFolder.empty()) return options.dataFolder;
    // Passing an error code keeps the lookup from throwing when the system has no usable temporary
    // folder; the current folder is used then.
    std::error_code ec;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(ec);
    return ec ? std::string(".") : temporary.string();
}

}  // namespace

std::unique_ptr<SdkServices> SdkServices::FromSandbox(Sandbox& sandbox, World& world,
                                                      const SdkOptions& options, std::string& error) {
    SandboxAdsSettings ads;
    SandboxConsentSettings consent;
    SandboxDeviceSettings device;
    SandboxStoreSettings store;
    SandboxGameServicesSettings gameServices;
    // The chain stops at the first failure, so `error` describes that one. `CheckAllRead` has to
    // come last, as a member counts as unread until its section has been read.
    if (!SandboxAdsSettings::Read(sandbox, ads, error) || !sandbox.Read("consent", consent, error) ||
        !sandbox.CheckRange("consent", "answerSeconds", consent.answerSeconds, 0,
                            SandboxConsentSettings::kMaxAnswerSeconds, error) ||
        !sandbox.Read("device", device, error) || !ReadChecked(sandbox, "purchases", store, error) ||
        !ReadChecked(sandbox, "gameServices", gameServices, error) || !sandbox.CheckAllRead(error))
        return nullptr;

    // The constructor is private, which `std::make_unique` cannot reach, so the object is created
    // with `new` and owned at once.
    std::unique_ptr<SdkServices> services(new SdkServices);
    services->ads_ = std::make_shared<SandboxAdsSdk>(world, std::move(ads), options.seed);
    services->consent_ = std::make_unique<SandboxConsentSdk>(consent);
    services->device_ = std::make_unique<SandboxDevice>(device, options.dataFolder);
    services->toast_ = std::make_unique<OnScreenToast>(world);
    services->haptics_ = std::make_unique<CountingHaptics>();
    if (options.window)
        services->urls_ = std::make_unique<SystemUrlOpener>();
    else
        services->urls_ = std::make_unique<LoggedUrlOpener>();
    services->purchases_ = std::make_unique<SandboxPurchaseStore>(store, InDataFolder(options, "store.db"));
    services->gameServices_ =
        std::make_unique<SandboxGameServices>(gameServices, InDataFolder(options, "game-services.db"), world);
    Clipboard* clipboard = options.clipboard;
    // The services own a clipboard only when the options bring none. The share receives the
    // clipboard and the toast by reference, so both are made before it; both are also declared
    // before `share_` in the class, which means they are destroyed after it.
    if (!clipboard) clipboard = (services->ownClipboard_ = std::make_unique<MemoryClipboard>()).get();
    services->share_ = std::make_unique<DesktopShare>(*clipboard, *services->toast_);
    services->cacheFolder_ = CacheFolder(options);
    return services;
}

SdkServices& SdkServices::Of(World& world) {
    if (auto* services = world.GetModule<SdkServices>()) return *services;
    Sandbox defaults;
    std::string ignored;
    return world.AddModule(FromSandbox(defaults, world, {}, ignored));
}

void SdkServices::LateTick(World& world) {
    // Unscaled time keeps the answers coming while game time is slowed or paused.
    const double seconds = world.clock().unscaledDeltaTime;
    ads_->Advance(seconds);
    consent_->Advance(seconds);
    toast_->Advance(seconds);
    purchases_->Advance(seconds);
    gameServices_->Advance(seconds);
}

}  // namespace henstorm
