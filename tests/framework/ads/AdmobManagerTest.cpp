/*
 * Tests a loader component that runs app-open ads on its own, beside AdsManager, against the
 * sandbox SDK. MakeLoader wakes the component; the tests then move the world's time and read the
 * SDK's load count and the ad on screen. Closes are counted from the static events of both
 * classes, so a close that reached the wrong one would show up. The consent status in force when a
 * loader wakes decides whether it starts the SDK.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ads/AdmobManager.h"
#include "framework/ads/AdsFixture.h"

namespace henstorm::test {
namespace {

class AdmobManagerTest : public AdsFixture {
protected:
    AdmobManagerTest() {
        closed = AdmobManager::OnAppOpenClosed.Subscribe(
            [this](EAppOpenAdNetwork, const std::string&) { ++closes; });
        managerClosed = AdsManager::OnAppOpenClosed.Subscribe(
            [this](EAppOpenAdNetwork, const std::string&) { ++managerCloses; });
    }

    // The object stays inactive until its configuration is in place, because waking it is what
    // starts the first load.
    AdmobManager& MakeLoader(const std::string& appOpenId = AdsSdk::TestIds::AppOpen) {
        GameObject& object = world->CreateObject("AdmobManager", nullptr, false);
        auto& loader = object.AddComponent<AdmobManager>();
        loader.admobConfig = AdmobConfigData{};
        loader.admobConfig->AndroidAppInfos[0].AppOpenId = appOpenId;
        object.SetActive(true);
        return loader;
    }

    int closes = 0, managerCloses = 0;
    EventToken closed, managerClosed;
};

TEST_F(AdmobManagerTest, ItStartsTheSdkLoadsOnWakingAndReloadsFifteenSecondsAfterAClose) {
    AdmobManager& loader = MakeLoader();
    EXPECT_EQ(sdk().initializeCalls(), 1);
    EXPECT_TRUE(sdk().requestConfiguration().sameAppKeyEnabled);
    EXPECT_EQ(sdk().loads(AdFormat::AppOpen), 1) << "without waiting for the SDK to start";
    world.StepSeconds(0.5);
    ASSERT_TRUE(loader.IsAppOpenAdmobReady());

    EXPECT_TRUE(loader.ShowAppOpenAdmob());
    ASSERT_TRUE(StepUntilClosed());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(managerCloses, 0) << "its events are its own";
    EXPECT_TRUE(loader.reloadPending());
    world.StepSeconds(14.5);
    EXPECT_EQ(sdk().loads(AdFormat::AppOpen), 1);
    world.StepSeconds(1);
    EXPECT_EQ(sdk().loads(AdFormat::AppOpen), 2);
}

TEST_F(AdmobManagerTest, NoConsentNoIdAFailedLoadOrRemoveAdsLeaveNothingToShow) {
    RuntimeInitializeOnLoad::StatusUMP = EStatusUMP::None;  // consent not settled
    AdmobManager& withoutConsent = MakeLoader();
    EXPECT_EQ(sdk().initializeCalls(), 0);
    EXPECT_FALSE(withoutConsent.IsAppOpenAdmobReady());
    world->Destroy(withoutConsent.gameObject());
    world.Step();

    RuntimeInitializeOnLoad::StatusUMP = EStatusUMP::Error;
    AdmobManager& dry = MakeLoader("dry");
    // Long enough to pass the 15 s reload delay, so a retry on that timer would raise the count
    // above 1.
    world.StepSeconds(20);
    EXPECT_FALSE(dry.IsAppOpenAdmobReady());
    EXPECT_EQ(sdk().loads(AdFormat::AppOpen), 1) << "a failed load is not retried";
    EXPECT_TRUE(log.Has("Orrin AdmobManager Failed to load the ad. (reason: No fill.)"));

    // This request, with the id "dry", is the second load; the one after the reset has no
    // configuration to take an id from and adds none.
    dry.RequestAppOpenAdmob();
    dry.admobConfig.reset();
    dry.RequestAppOpenAdmob();
    EXPECT_EQ(sdk().loads(AdFormat::AppOpen), 2) << "no id, no load";

    dry.admobConfig = AdmobConfigData{};
    dry.RequestAppOpenAdmob();
    world.StepSeconds(0.5);
    ASSERT_TRUE(dry.IsAppOpenAdmobReady());
    // The flag is set after the ad is ready, so the refusal comes from a check made at show time.
    store.SetInt(AdsManager::KeyRemoveAds, 1);
    EXPECT_FALSE(dry.ShowAppOpenAdmob());
    world.Step();
    EXPECT_EQ(sdk().screen(), nullptr);
}

}  // namespace
}  // namespace henstorm::test
