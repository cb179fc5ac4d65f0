#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/EngineModule.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/Clipboard.h"
#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/sdk/Haptics.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/NativeShare.h"
#include "platform/sdk/NativeToast.h"
#include "platform/sdk/PurchaseStore.h"
#include "platform/sdk/UrlOpener.h"

namespace henstorm {

class Sandbox;
class World;

/// How the program runs, for the stand-ins that behave differently in a window.
struct SdkOptions {
    /// Holds the device identifier, the store's ledger and the game services' records; empty keeps them
    /// in memory only.
    std::string dataFolder;
    /// A window run opens addresses with the system; a headless one only logs them.
    bool window = false;
    /// The system clipboard shares copy to (not owned; it must outlive the services); none keeps a
    /// clipboard of the program's own.
    Clipboard* clipboard = nullptr;
    /// Seeds the stand-ins that draw outcomes (ad fills), so a run replays from its seed.
    std::uint64_t seed = 1;
};

/// The world's SDKs: every phone facility the framework calls, each behind its interface, built from the
/// sandbox file on the desktop (see docs/framework.md). Answers are delivered on the main thread, after
/// `LateUpdate`, as real time passes. Reached like the pool and physics: `SdkServices::Of(world)`.
class SdkServices : public EngineModule {
public:
    /// Builds every stand-in from `sandbox`; false with "FILE: member '...': why" when a member does not
    /// read or no stand-in reads it.
    static std::unique_ptr<SdkServices> FromSandbox(Sandbox& sandbox, World& world, const SdkOptions& options,
                                                    std::string& error);
    /// `world`'s SDKs; a world without them gets the sandbox defaults (headless, no data folder).
    static SdkServices& Of(World& world);

    AdsSdk& ads() { return *ads_; }
    ConsentSdk& consent() { return *consent_; }
    DeviceInfo& device() { return *device_; }
    NativeToast& toast() { return *toast_; }
    UrlOpener& urls() { return *urls_; }
    /// The haptics library and device vibration; counting ones until the program installs others.
    Haptics& haptics() { return *haptics_; }
    /// Replaces the haptics (the window run's controller rumble).
    void SetHaptics(std::unique_ptr<Haptics> haptics) { haptics_ = std::move(haptics); }
    PurchaseStore& purchases() { return *purchases_; }
    GameServices& gameServices() { return *gameServices_; }
    NativeShare& share() { return *share_; }
    /// Where files made for other apps go (a share's screen capture): the data folder, else the system's
    /// temporary folder.
    const std::string& cacheFolder() const { return cacheFolder_; }

    void LateTick(World& world) override;

private:
    SdkServices() = default;

    std::shared_ptr<AdsSdk> ads_;  // shared, so the ads it made can tell when it is gone
    std::unique_ptr<ConsentSdk> consent_;
    std::unique_ptr<DeviceInfo> device_;
    std::unique_ptr<NativeToast> toast_;
    std::unique_ptr<UrlOpener> urls_;
    std::unique_ptr<Haptics> haptics_;
    std::unique_ptr<PurchaseStore> purchases_;
    std::unique_ptr<GameServices> gameServices_;
    std::unique_ptr<Clipboard> ownClipboard_;
    std::unique_ptr<NativeShare> share_;
    std::string cacheFolder_;
};

}  // namespace henstorm
