#include "platform/sdk/SdkServices.h"

#include "platform/engine/World.h"
#include "platform/sdk/CountingHaptics.h"
#include "platform/sdk/LoggedUrlOpener.h"
#include "platform/sdk/OnScreenToast.h"
#include "platform/sdk/Sandbox.h"
#include "platform/sdk/SandboxConsentSdk.h"
#include "platform/sdk/SandboxDevice.h"
#include "platform/sdk/SystemUrlOpener.h"

namespace henstorm {

std::unique_ptr<SdkServices> SdkServices::FromSandbox(Sandbox& sandbox, World& world,
                                                      const SdkOptions& options, std::string& error) {
    SandboxConsentSettings consent;
    SandboxDeviceSettings device;
    if (!sandbox.Read("consent", consent, error) ||
        !sandbox.CheckRange("consent", "answerSeconds", consent.answerSeconds, 0,
                            SandboxConsentSettings::kMaxAnswerSeconds, error) ||
        !sandbox.Read("device", device, error) || !sandbox.CheckAllRead(error))
        return nullptr;

    std::unique_ptr<SdkServices> services(new SdkServices);
    services->consent_ = std::make_unique<SandboxConsentSdk>(consent);
    services->device_ = std::make_unique<SandboxDevice>(device, options.dataFolder);
    services->toast_ = std::make_unique<OnScreenToast>(world);
    services->haptics_ = std::make_unique<CountingHaptics>();
    if (options.window)
        services->urls_ = std::make_unique<SystemUrlOpener>();
    else
        services->urls_ = std::make_unique<LoggedUrlOpener>();
    return services;
}

SdkServices& SdkServices::Of(World& world) {
    if (auto* services = world.GetModule<SdkServices>()) return *services;
    Sandbox defaults;
    std::string ignored;
    return world.AddModule(FromSandbox(defaults, world, {}, ignored));
}

void SdkServices::LateTick(World& world) {
    const double seconds = world.clock().unscaledDeltaTime;
    consent_->Advance(seconds);
    toast_->Advance(seconds);
}

}  // namespace henstorm
