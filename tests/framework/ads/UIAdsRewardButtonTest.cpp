/*
 * Checks how a reward button and its loading marker follow the state of the rewarded ad. Each test
 * prepares the ads through the fixture, builds the object with MakeButton, then steps the world's
 * clock and reads both parts back. The two are expected in opposite states: the marker shows while
 * the button cannot be pressed.
 */
#include <gtest/gtest.h>

#include "framework/ads/AdsFixture.h"
#include "framework/ads/AppLovinManager.h"
#include "framework/ads/UIAdsRewardButton.h"
#include "platform/ui/Button.h"

namespace henstorm::test {
namespace {

using UIAdsRewardButtonTest = AdsFixture;

/// A reward button with, as asked, a button and a loading marker.
struct RewardButton {
    UIAdsRewardButton* component = nullptr;
    Button* button = nullptr;
    GameObject* marker = nullptr;
};

// The object is created inactive and switched on last, so the component already holds its button
// and marker when it wakes.
RewardButton MakeButton(World& world, bool withButton, bool withMarker) {
    RewardButton made;
    GameObject& object = world.CreateObject("RewardButton", nullptr, false);
    made.component = &object.AddComponent<UIAdsRewardButton>();
    if (withButton) {
        made.button = &object.AddComponent<Button>();
        made.component->_buttonAd = made.button;
    }
    if (withMarker) {
        made.marker = &world.CreateObject("Loading");
        made.component->_loadingGO = made.marker;
    }
    object.SetActive(true);
    return made;
}

TEST_F(UIAdsRewardButtonTest, TheButtonWaitsForALoadedAdAndFollowsItEveryTwoSeconds) {
    AdsManager& ads = MakeAds({}, false);
    RewardButton made = MakeButton(world.world(), true, true);
    world.Step();
    EXPECT_FALSE(made.button->interactable) << "nothing loaded yet";
    EXPECT_TRUE(made.marker->activeSelf());

    ads.InitAds();  // the rewarded ad loads within half a second
    world.StepSeconds(1.0);
    ASSERT_TRUE(ads.IsRewardAdsReady(false));
    EXPECT_FALSE(made.button->interactable) << "the next poll is two seconds after the first";
    // 1.0 s plus 1.1 s passes the two-second mark, so the second poll has run and seen the ad that
    // was already loaded.
    world.StepSeconds(1.1);
    EXPECT_TRUE(made.button->interactable);
    EXPECT_FALSE(made.marker->activeSelf());
}

TEST_F(UIAdsRewardButtonTest, AnAbsentPartIsSkippedAndTestModeIsReadyOnTheFirstFrame) {
    MakeAds([](AdConfigData& c) { c.IsTestAds = true; }, false);
    // Each object lacks one part, so a single frame shows that a null button or marker does not
    // stop the other from being updated.
    RewardButton onlyButton = MakeButton(world.world(), true, false);
    RewardButton onlyMarker = MakeButton(world.world(), false, true);
    world.Step();
    EXPECT_TRUE(onlyButton.button->interactable);
    EXPECT_FALSE(onlyMarker.marker->activeSelf());
}

TEST_F(UIAdsRewardButtonTest, AnAppLovinManagerInTheSceneKeepsTheButtonOff) {
    MakeAds([](AdConfigData& c) { c.IsTestAds = true; });
    world->CreateObject("AppLovinManager").AddComponent<AppLovinManager>();
    RewardButton made = MakeButton(world.world(), true, true);
    // 2.5 s covers the first poll and the one two seconds later, so neither may enable the button.
    world.StepSeconds(2.5);
    EXPECT_FALSE(made.button->interactable);
    EXPECT_TRUE(made.marker->activeSelf());
}

}  // namespace
}  // namespace henstorm::test
