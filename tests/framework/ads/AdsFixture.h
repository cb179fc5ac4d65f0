#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/ads/AdsManager.h"
#include "framework/core/RuntimeInitializeOnLoad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/sdk/Sandbox.h"
#include "platform/sdk/SandboxAdsSdk.h"
#include "platform/sdk/SdkServices.h"
#include "platform/store/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace henstorm::test {

/// Every format fills quickly; full-screen ads stay up 2 s (rewarded 3 s, app-open 1 s). The ad unit
/// "dry" never fills and "flaky" fills but never shows.
inline constexpr const char* kQuickAds = R"({"ads": {
    "initSeconds": 0.1,
    "banner": {"loadSeconds": 0.2},
    "interstitial": {"loadSeconds": 0.2, "durationSeconds": 2},
    "rewarded": {"loadSeconds": 0.2, "durationSeconds": 3},
    "rewardedInterstitial": {"loadSeconds": 0.2, "durationSeconds": 3},
    "appOpen": {"loadSeconds": 0.2, "durationSeconds": 1},
    "adUnits": [{"id": "dry", "fillRate": 0, "loadSeconds": 0.2, "loadError": "No fill."},
                {"id": "flaky", "loadSeconds": 0.2, "showFailRate": 1, "showError": "Oops"}]}})";

/// A world with the standard modules, an in-memory settings store, the SDK stand-ins played from a
/// sandbox text, consent that allows ads, and an `AdsManager` whose configuration orders AdMob for
/// every ad type.
class AdsFixture : public ::testing::Test {
protected:
    explicit AdsFixture(const std::string& sandboxText = kQuickAds) {
        world.UseSettings(store);
        Sandbox sandbox;
        std::string error;
        EXPECT_TRUE(sandbox.Parse(sandboxText, "test sandbox", error)) << error;
        auto services = SdkServices::FromSandbox(sandbox, world.world(), {}, error);
        EXPECT_TRUE(services) << error;
        if (services) world->AddModule(std::move(services));
        RuntimeInitializeOnLoad::StatusUMP = EStatusUMP::Error;  // an update error lets ads be requested
    }

    /// The configuration the manager starts with: AdMob first in every order, the test ids.
    static AdConfigData AdmobEverywhere() {
        AdConfigData config;
        config.adOrderAndroid = AdOrderData{};
        config.admobConfig = AdmobConfigData{};
        return config;
    }

    /// An `AdsManager` with `setUp` applied to its configuration, awake and past its first frame; with
    /// `start` the ad service starts and every preload is answered.
    AdsManager& MakeAds(const std::function<void(AdConfigData&)>& setUp = {}, bool start = true) {
        GameObject& object = world->CreateObject("AdsManager", nullptr, false);
        auto& ads = object.AddComponent<AdsManager>();
        ads.adConfigData = AdmobEverywhere();
        if (setUp) setUp(ads.adConfigData);
        object.SetActive(true);
        world.Step();
        if (start) {
            ads.InitAds();
            world.StepSeconds(0.5);
        }
        return ads;
    }

    SandboxAdsSdk& sdk() { return static_cast<SandboxAdsSdk&>(SdkServices::Of(world.world()).ads()); }
    double now() { return world->clock().realtimeSinceStartup; }
    /// Steps until `done` or `seconds` of real time have passed; whether `done` came.
    bool StepUntil(const std::function<bool()>& done, double seconds = 30) {
        for (const double end = now() + seconds; !done(); world.Step())
            if (now() > end) return false;
        return true;
    }
    /// Steps until a full-screen ad asked for has come on screen and gone again.
    bool StepUntilClosed(double seconds = 30) {
        return StepUntil([this] { return sdk().screen() != nullptr; }, 1) &&
               StepUntil([this] { return sdk().screen() == nullptr; }, seconds);
    }

    LogCapture log;
    SettingsStore store;  // outlives the world, whose settings it is
    std::unique_ptr<TestWorld> test = TestWorld::WithModules();
    TestWorld& world = *test;
};

}  // namespace henstorm::test
