#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <string>

#include "framework/ads/AdsFixture.h"
#include "gameplay/GameManagerBehavior.h"
#include "framework/core/utils/LocalClock.h"
#include "meta/AllServicesControls.h"
#include "meta/DailyEvent.h"
#include "meta/GameKeys.h"
#include "meta/LevelFailedUIController.h"
#include "meta/LuckyWheel.h"
#include "meta/WheelSlot.h"
#include "platform/ui/Button.h"

namespace henstorm::test {
namespace {

// The store bridge over the real ads manager and the sandbox's ads (kQuickAds: a rewarded ad stays up
// 3 s; "flaky" fills but never shows, "dry" never fills), with the failure panel of a lost run open:
// the ship gone, the revive button waiting for a rewarded ad.
class RewardedAdBridgeTest : public AdsFixture {
protected:
    void Open(const std::function<void(AdConfigData&)>& setUp = {}) {
        ads = &MakeAds(setUp);
        bridge = &world->CreateObject("AllServicesControls").AddComponent<AllServicesControls>();
        manager = &world->CreateObject("GameManager").AddComponent<GameManagerBehavior>();
        manager->gameOver = true;
        ship = &world->CreateObject("Player", nullptr, false);
        GameObject& panel = world->CreateObject("FailurePanel", nullptr, false);
        failure = &panel.AddComponent<LevelFailedUIController>();
        failure->btn_TakeHeath = failure->TakeHeathBtn =
            &world->CreateObject("Revive", &panel).AddComponent<Button>();
        failure->panel_LevelFailedUIController = &panel;
        failure->Player_Ingame = ship;
        panel.SetActive(true);
        world.Step();
    }
    static void RewardId(AdConfigData& config, const std::string& id) {
        config.admobConfig->AndroidAppInfos[0].RewardId = id;
    }
    bool Revived() const { return ship->activeSelf() && !failure->gameObject().activeSelf(); }

    AdsManager* ads = nullptr;
    AllServicesControls* bridge = nullptr;
    GameManagerBehavior* manager = nullptr;
    GameObject* ship = nullptr;
    LevelFailedUIController* failure = nullptr;
};

TEST_F(RewardedAdBridgeTest, ARewardedAdWatchedToItsEndRevivesTheShipThroughTheFailurePanel) {
    Open();
    EXPECT_TRUE(failure->TakeHeathBtn->interactable) << "the preloaded ad is ready";
    failure->btn_TakeHeath->Press();
    EXPECT_EQ(AllServicesControls::isTakeHeath, 1);
    ASSERT_TRUE(StepUntilClosed());
    EXPECT_TRUE(Revived());
    EXPECT_FALSE(manager->gameOver) << "the run goes on";
    EXPECT_EQ(failure->countTakeHeath, 1);
    EXPECT_EQ(AllServicesControls::isTakeHeath, 0);
    EXPECT_EQ(ads->stats()[AdStats::Slot::Rewarded].rewards, 1);
}

// A rewarded ad that pays nothing: its show fails, or the player closes it before its countdown ends.
struct Unpaid {
    const char* name;
    const char* rewardId;  // the filling test unit when empty
    bool closeEarly;
};

class UnpaidRewardedAdTest : public RewardedAdBridgeTest, public ::testing::WithParamInterface<Unpaid> {};

// The requester flags are cleared only by the feature they pay: the revive's stays up, and the next
// completed rewarded ad, whoever asked for it, revives the ship.
TEST_P(UnpaidRewardedAdTest, RevivesNothingAndLeavesTheRequestForTheNextCompletedAd) {
    const Unpaid& c = GetParam();
    Open([&c](AdConfigData& config) {
        if (*c.rewardId) RewardId(config, c.rewardId);
    });
    bool unpaid = false;
    const EventToken failed = AdsManager::OnRewardedAdFailed.Subscribe(
        [&unpaid](ERewardedAdNetwork, const std::string&) { unpaid = true; });
    const EventToken skipped = AdsManager::OnRewardedAdSkiped.Subscribe([&unpaid](ERewardedAdNetwork) { unpaid = true; });
    ASSERT_TRUE(failure->TakeHeathBtn->interactable);
    failure->btn_TakeHeath->Press();
    world.Step();
    if (c.closeEarly) {
        ASSERT_NE(sdk().screen(), nullptr);
        sdk().CloseShowingAd();
    }
    ASSERT_TRUE(StepUntil([&unpaid] { return unpaid; }, 5));
    world.StepSeconds(0.5);
    EXPECT_FALSE(Revived());
    EXPECT_TRUE(manager->gameOver);
    EXPECT_EQ(failure->countTakeHeath, 0);
    EXPECT_EQ(AllServicesControls::isTakeHeath, 1);
    EXPECT_EQ(ads->stats()[AdStats::Slot::Rewarded].rewards, 0);

    AdsManager::OnRewardedAdCompleted.Raise(ERewardedAdNetwork::AdMob, "adAdmob", 0.02);
    EXPECT_TRUE(Revived());
    EXPECT_EQ(AllServicesControls::isTakeHeath, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnpaidRewardedAdTest,
    ::testing::Values(Unpaid{"FailedShow", "flaky", false}, Unpaid{"ClosedEarly", "", true}),
    [](const ::testing::TestParamInfo<Unpaid>& info) { return std::string(info.param.name); });

// The wheel's ad button asks without looking at readiness: with no ad ready nothing shows and its
// request waits; an ad closed before its end spins nothing; one watched to its end spins the wheel for
// free.
TEST_F(RewardedAdBridgeTest, TheWheelsAdSpinTurnsTheWheelOnlyWhenAnAdIsEarned) {
    Open([](AdConfigData& config) { RewardId(config, "dry"); });
    GameObject& panel = world->CreateObject("SpinWheel", nullptr, false);
    LuckyWheel& wheel = panel.AddComponent<LuckyWheel>();
    wheel.wheel = world->CreateObject("Wheel", &panel);
    wheel.slots.assign(10, WheelSlot{});
    panel.SetActive(true);
    store.SetInt("Coins", 40);

    wheel.StartSpinningFreeAds();
    world.Step();
    EXPECT_EQ(sdk().screen(), nullptr) << "no ad ready: nothing shows";
    EXPECT_FALSE(wheel.spinning());
    EXPECT_EQ(AllServicesControls::checkFreeSpinInt, 1);

    RewardId(ads->adConfigData, AdsSdk::TestIds::Rewarded);
    ASSERT_TRUE(StepUntil([this] { return ads->IsRewardAdsReady(true); }, 10));
    wheel.StartSpinningFreeAds();
    ASSERT_TRUE(StepUntil([this] { return sdk().screen() != nullptr; }, 1));
    sdk().CloseShowingAd();
    world.StepSeconds(0.5);
    EXPECT_FALSE(wheel.spinning()) << "closed early: no reward";

    ASSERT_TRUE(StepUntil([this] { return ads->IsRewardAdsReady(true); }, 10));
    wheel.StartSpinningFreeAds();
    ASSERT_TRUE(StepUntilClosed());
    EXPECT_TRUE(wheel.spinning());
    EXPECT_EQ(AllServicesControls::checkFreeSpinInt, 0);
    EXPECT_EQ(store.GetInt("Coins"), 40) << "the ad paid for the spin";
}

// Inside its window the daily event turns "ACTIVE" once the ads manager has a rewarded ad ready; the ad
// watched to its end spends one view and opens the reward pop-up.
TEST_F(RewardedAdBridgeTest, TheDailyEventIsActiveWhileAnAdIsReadyAndItsAdOpensTheReward) {
    std::tm noon{};
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 11;
    noon.tm_mday = 24;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    LocalClock::Set([at = std::chrono::system_clock::from_time_t(std::mktime(&noon))] { return at; });
    Open();
    GameKeys::FreeAdsNumber.Write(store, 3);
    GameObject& button = world->CreateObject("DailyEventButton", nullptr, false);
    auto& gift = button.AddComponent<DailyEvent>();
    gift.timerButton = &button.AddComponent<Button>();
    gift.timeLabel = &world->CreateObject("Label", &button).AddComponent<Text>();
    gift.rewardUI = world->CreateObject("RewardPopUp", nullptr, false);
    button.SetActive(true);
    ASSERT_TRUE(StepUntil([&gift] { return gift.timeLabel->text == "ACTIVE"; }, 5));

    gift.FreeCoinWatchAds();
    EXPECT_EQ(GameKeys::FreeAdsNumber.Read(store), 2);
    ASSERT_TRUE(StepUntilClosed());
    EXPECT_TRUE(gift.rewardUI->activeSelf());
    EXPECT_EQ(AllServicesControls::isFreeAd, 0);
    EXPECT_TRUE(gift.timerButton->interactable);
}

}  // namespace
}  // namespace henstorm::test
