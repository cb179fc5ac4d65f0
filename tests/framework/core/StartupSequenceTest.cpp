/*
 * Follows the start of a run: the core classes the screen and hides its placeholders on its first
 * frame, answers the tracking step half a second later, and the splash then waits its time and
 * loads the next scene. The core tests check the early steps on a core from MakeCore, while
 * SplashTest runs the whole chain from a scene built in code and times the activation of "Next".
 * Two plain tests cover the functions for screen class and ad threshold. Scene times are checked
 * between two bounds, because the world advances in frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/FrameworkFixture.h"
#include "framework/core/OrrinCoreManager.h"
#include "framework/core/SplashScreenManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "support/CodeScenes.h"

namespace henstorm::test {
namespace {

using StartupSequenceTest = FrameworkFixture;

TEST(ResolutionClassTest, TheAspectRatioInThousandthsNamesTheScreen) {
    struct Case {
        int width, height;
        OrrinEResolutionDevice expected;
    };
    // The ratio is width * 1000 / height with the fraction dropped: 1125 x 2436 gives 461.8 and
    // counts as 461, while 1242 x 2688 gives 462, which is another device. A height of 0 must
    // answer None instead of dividing.
    const Case cases[] = {
        {1080, 1920, OrrinEResolutionDevice::iPhone7_Plus_5_5_1242_2208},  // 562
        {1080, 2400, OrrinEResolutionDevice::None},                        // 450
        {1242, 2688, OrrinEResolutionDevice::iPhoneXR_828_1792},           // 462
        {1125, 2436, OrrinEResolutionDevice::iPhoneX_1125_2436},           // 461
        {640, 1136, OrrinEResolutionDevice::Resolution_640_1136},          // 563
        {480, 800, OrrinEResolutionDevice::Resolution_480_800},            // 600
        {800, 1280, OrrinEResolutionDevice::Resolution_800_1280},          // 625
        {2048, 2732, OrrinEResolutionDevice::iPadPro_12_9_2048_2732},      // 749
        {540, 0, OrrinEResolutionDevice::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolutionClassOf(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

TEST_F(StartupSequenceTest, TheFirstFrameClassesTheScreenSizesTheBannerAndHidesThePlaceholders) {
    struct Case {
        int height;
        float bannerHeight;
    };
    // The two heights sit on either side of the switch: 720 still takes the banner height of 50,
    // 721 takes 152.
    for (const Case c : {Case{720, 50.0f}, Case{721, 152.0f}}) {
        SCOPED_TRACE(c.height);
        ClassStatics::ResetAll();
        Screen::Of(world.world()).Resize(405, c.height);
        GameObject& banner = world->CreateObject("AdsBannerShape");
        auto& rect = banner.AddComponent<RectTransform>();
        rect.sizeDelta = {1080, 10};
        GameObject& toast = world->CreateObject("Toast");
        OrrinCoreManager& core = MakeCore([&](OrrinCoreManager& m) {
            m.AdsBannerShape = banner;
            m.toastPopup = toast;
        });
        world.Step();
        EXPECT_EQ(rect.sizeDelta.y, c.bannerHeight);
        EXPECT_EQ(rect.sizeDelta.x, 1080) << "the width is kept";
        EXPECT_FALSE(banner.activeSelf()) << "the placeholder is never shown";
        EXPECT_FALSE(toast.activeSelf());
        core.SetActiveShapeBanner(true);
        EXPECT_FALSE(banner.activeSelf());
        EXPECT_EQ(core.ResolutionDevice(), ResolutionClassOf(405, c.height));
        // Both cases share one world and the core outlives scenes, so it has to go before the next
        // case makes its own.
        GameObject::Destroy(&core.gameObject());
        world.Step();
    }
}

TEST_F(StartupSequenceTest, TheTrackingStepAnswersFalseHalfASecondOfRealTimeAfterTheFirstFrame) {
    int calls = 0;
    bool result = true;
    auto token = OrrinCoreManager::OnATTCompleted.Subscribe([&](bool success) {
        ++calls;
        result = success;
    });
    Time::SetTimeScale(0);  // real time: a paused game still gets its answer
    MakeCore();
    // 0.45 s falls short of the half second and 0.55 s passes it. The two further seconds show
    // that the answer does not repeat.
    world.StepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    world.StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    world.StepSeconds(2);
    EXPECT_EQ(calls, 1);
    Time::SetTimeScale(1);
}

// A start-up scene with the core and a splash leading to "Next", as assets/scenes/Splash.json holds them.
class SplashTest : public FrameworkFixture {
protected:
    // Builds the two scenes, then notes the start time and subscribes before loading scene 0, so
    // that the activation of "Next" cannot be missed. A failed ASSERT here leaves just this
    // helper, not the calling test.
    void StartWith(float timeWait) {
        auto scenes = std::make_unique<CodeScenes>();
        scenes->scenes = {{"Start",
                           [this, timeWait](World& w) {
                               MakeCore();
                               GameObject& bar = w.CreateObject("Bar");
                               fill = &bar.AddComponent<Image>();
                               label = &w.CreateObject("Label").AddComponent<Text>();
                               auto& splash = w.CreateObject("Splash").AddComponent<SplashScreenManager>();
                               splash.nameSceneNext = "Next";
                               splash.timeWait = timeWait;
                               splash._progressLoadingBar = fill;
                               splash._loadingText = label;
                           }},
                          {"Next", [](World&) {}}};
        world->SetSceneSource(std::move(scenes));
        startedAt = world->clock().realtimeSinceStartup;
        activated = world->sceneActivated.Subscribe([this](const Scene& scene) {
            if (scene.name == "Next") nextAt = world->clock().realtimeSinceStartup - startedAt;
        });
        ASSERT_TRUE(world->LoadSceneNow(0));
    }

    // Set while "Start" is being built and owned by that scene's objects, so they are of use only
    // until "Next" replaces it.
    Image* fill = nullptr;
    Text* label = nullptr;
    // nextAt stays at -1 until "Next" is activated, so a scene that never comes fails the lower
    // bound.
    double startedAt = 0, nextAt = -1;
    EventToken activated;
};

TEST_F(SplashTest, TheNextSceneComesTimeWaitAfterTheTrackingStep) {
    struct Case {
        float timeWait;
        double earliest, latest;
    };
    // The lower bound is the half second of the tracking step plus timeWait: a wait of 1 gives 1.5
    // s. The upper one leaves a few hundredths for frames.
    for (const Case c : {Case{0.0f, 0.5, 0.55}, Case{1.0f, 1.5, 1.56}, Case{2.0f, 2.5, 2.56}}) {
        SCOPED_TRACE(c.timeWait);
        ClassStatics::ResetAll();
        nextAt = -1;
        StartWith(c.timeWait);
        world.StepSeconds(c.latest + 0.1);
        EXPECT_GE(nextAt, c.earliest);
        EXPECT_LE(nextAt, c.latest);
        EXPECT_EQ(world->activeScene().name, "Next");
        ASSERT_NE(OrrinCoreManager::Instance(), nullptr) << "the core lives on";
        GameObject::Destroy(&OrrinCoreManager::Instance()->gameObject());
        world.Step();
    }
}

TEST_F(SplashTest, TheBarAndLabelFollowTheRun) {
    StartWith(2.0f);
    world.StepSeconds(1.5);  // a second into the bar's run
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(label->text.substr(0, 10), "Loading...");
    // "Loading..." takes the first 10 characters. stoi reads the digits after it and stops at the
    // first other character.
    const int shown = std::stoi(label->text.substr(10));
    EXPECT_GE(shown, 48);
    EXPECT_LE(shown, 51);
}

TEST(SplashThresholdTest, TheAppOpenAdMayComeAt60PercentOfLongRunsElse95) {
    struct Case {
        float countTime, timeLoading;
        bool past;
    };
    // Reaching the threshold is not yet past it: 60% of 10 is 6.0, so 6.0 fails and 6.01 passes.
    // For a run of 6 the limit is 95%, or 5.7, so 5.71 passes.
    const Case cases[] = {
        {6.0f, 10, false}, {6.01f, 10, true}, {5.7f, 6, false}, {5.71f, 6, true}, {0, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(SplashScreenManager::PastAppOpenThreshold(c.countTime, c.timeLoading), c.past)
            << c.countTime << " of " << c.timeLoading;
}

}  // namespace
}  // namespace henstorm::test
