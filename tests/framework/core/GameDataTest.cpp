/*
 * Checks the saved game data: the tally of ad rewards, the manager that links ads to it, and the
 * record that turns itself into text and back. The tally is called directly, the manager is driven
 * through the rewarded-ad event, and the record is fed good, broken and empty texts.
 */
#include <gtest/gtest.h>

#include "framework/ads/AdsManager.h"
#include "framework/core/data/SaveLoadDataManager.h"
#include "framework/core/data/VoskBaseDataInfo.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

TEST(GameDataTest, TheTallyCountsARewardAndCreditsTheUserAShareOfIt) {
    VoskCheatComponent tally;
    tally.UpdateMoneyUserReceive(2, "adAdmob", 100);
    tally.UpdateMoneyUserReceive(2, "adAdmob", 0.02);
    EXPECT_FLOAT_EQ(tally.TotalMoneyReward, 100.02f);
    // The user's share is 15 percent of the total: 100.02 * 0.15 = 15.003.
    EXPECT_FLOAT_EQ(tally.TotalMoneyUserReceive, 15.003f);
    EXPECT_EQ(tally.CountTotalGetReward, 2);
}

TEST(GameDataTest, WhileNotSignedInACompletedRewardedAdLeavesTheTallyAsItWas) {
    TestWorld world;
    // The controller exists before the manager is added, so the manager can find it without being
    // given a reference.
    GameObject& data = world->CreateObject("Data");
    BaseDataController& controller = data.AddComponent<BaseDataController>();
    SaveLoadDataManager& manager = world->CreateObject("SaveLoad").AddComponent<SaveLoadDataManager>();
    EXPECT_EQ(manager.DataController.Get(), &controller) << "found in the scene";

    // The event carries a reward of 100, yet without a sign-in neither the count nor the total may
    // move.
    AdsManager::OnRewardedAdCompleted.Raise(ERewardedAdNetwork::AdMob, "adAdmob", 100);
    EXPECT_EQ(controller.CheatComponent.CountTotalGetReward, 0);
    EXPECT_FLOAT_EQ(controller.CheatComponent.TotalMoneyReward, 0);

    manager.gameObject().SetActive(false);  // no longer listening
    manager.FirebaseManager_OnSignInCompleted(false, "offline");
    EXPECT_EQ(controller.CheatComponent.CountTotalGetReward, 0);
}

TEST(GameDataTest, ARecordIsMadeEmptyOnFirstUseAndABrokenTextNeverReplacesIt) {
    LogCapture log;
    VoskBaseDataInfo<VoskCoreDataInfo> info;
    EXPECT_TRUE(info.DataInfo().IsEnableSound);
    EXPECT_EQ(info.NameData, "VoskCoreDataInfo");

    info.SetData(R"({"IsRemoveAds": true, "IsEnableMusic": false})");
    EXPECT_TRUE(info.DataInfo().IsRemoveAds);
    EXPECT_FALSE(info.DataInfo().IsEnableMusic);
    EXPECT_TRUE(info.DataInfo().IsEnableVibrate) << "an absent member keeps its default";

    // IsRemoveAds is true at this point and its default is false, so reading true afterwards shows
    // that the old record was kept and not reset.
    info.SetData(R"({"IsRemoveAds": "yes"})");
    EXPECT_TRUE(info.DataInfo().IsRemoveAds) << "kept";
    EXPECT_TRUE(log.Has("VoskBaseDataInfo SetData VoskCoreDataInfo does not read"));

    info.SetData("");
    EXPECT_FALSE(info.DataInfo().IsRemoveAds) << "an empty text starts afresh";
    // Every member is back at its default, including the music that was switched off above, and
    // the text lists the members in alphabetical order.
    EXPECT_EQ(info.GetData(),
              R"({"IsEnableMusic":true,"IsEnableSound":true,"IsEnableVibrate":true,"IsRemoveAds":false})");
}

}  // namespace
}  // namespace henstorm::test
