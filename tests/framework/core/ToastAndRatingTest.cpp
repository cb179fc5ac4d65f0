#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "framework/core/FrameworkFixture.h"
#include "framework/core/RateUsPanel.h"
#include "platform/sdk/LoggedUrlOpener.h"
#include "platform/sdk/OnScreenToast.h"

namespace henstorm::test {
namespace {

using ToastAndRatingTest = FrameworkFixture;

TEST_F(ToastAndRatingTest, TheSystemToastShowsWhenAllowedOrForcedAndAlwaysLogs) {
    OrrinCoreManager& core = MakeCore([](OrrinCoreManager& m) {
        m.IsGetConfigOnline = false;
        m.configData.IsDebug = true;  // the logger stays on
    });
    // The cast is unchecked and relies on the fixture's world using OnScreenToast as its toast
    // service.
    auto& toast = static_cast<OnScreenToast&>(SdkServices::Of(world.world()).toast());
    core.Toast("quiet", false);
    EXPECT_EQ(toast.shownCount(), 0);
    EXPECT_TRUE(log.Has("LOG Orrin Toast message:quiet"));
    core.Toast("loud", true);
    EXPECT_EQ(toast.showing(), "loud");
    world.StepSeconds(OnScreenToast::kShortSeconds + 0.1);
    EXPECT_EQ(toast.showing(), "") << "a short toast is gone after 2 s";
    core.configData.IsShowToast = true;
    // Not forced this time, so it shows because IsShowToast is now on. The last argument asks for
    // the long duration.
    core.Toast("allowed", false, false);
    world.StepSeconds(OnScreenToast::kShortSeconds + 0.1);
    EXPECT_EQ(toast.showing(), "allowed") << "a long one stays longer";
}

TEST_F(ToastAndRatingTest, TheInGameToastShowsItsMessageForItsTime) {
    GameObject& popup = world->CreateObject("ToastPopup");
    auto& text = world->CreateObject("Text", &popup).AddComponent<Text>();
    OrrinCoreManager& core = MakeCore([&](OrrinCoreManager& m) {
        m.toastPopup = popup;
        m.toastText = &text;
    });
    world.Step();
    EXPECT_FALSE(popup.activeSelf()) << "hidden on the core's first frame";
    // StartRoutine runs the routine up to its first wait, so the popup is already visible before
    // the world steps. It closes between 1.9 s and 2.1 s.
    core.StartRoutine(core.IEShowToast("Saved", true));
    EXPECT_TRUE(popup.activeSelf());
    EXPECT_EQ(text.text, "Saved");
    world.StepSeconds(1.9);
    EXPECT_TRUE(popup.activeSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(popup.activeSelf());
}

TEST_F(ToastAndRatingTest, OnceRatedThePanelNeverShowsAgainOnThisDevice) {
    // The random suffix keeps parallel or repeated runs from sharing a file, where a flag left by
    // one would hide the panel in the next.
    const auto file =
        std::filesystem::temp_directory_path() / ("henstorm-rate-" + std::to_string(std::random_device{}()));
    ASSERT_TRUE(store.Open(file.string()));
    GameObject& panelObject = world->CreateObject("RateUsPanel");
    auto& panel = panelObject.AddComponent<RateUsPanel>();
    OrrinCoreManager& core = MakeCore([&](OrrinCoreManager& m) { m.rateUsPanel = &panel; });
    int rated = 0;
    auto token = RateUsPanel::OnRateUs.Subscribe([&] { ++rated; });
    world.Step();
    EXPECT_FALSE(panelObject.activeSelf());
    core.ShowRateUsPanel();
    EXPECT_TRUE(panelObject.activeSelf());
    panel.HandleBtnRateUs_Click();
    EXPECT_EQ(rated, 1);
    EXPECT_FALSE(panelObject.activeSelf());
    auto& opened = static_cast<LoggedUrlOpener&>(SdkServices::Of(world.world()).urls()).opened;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("/store/apps/details?id="), std::string::npos);

    store.Close();  // a restart reads the flag back
    ASSERT_TRUE(store.Open(file.string()));
    core.ShowRateUsPanel();
    EXPECT_FALSE(panelObject.activeSelf());
    store.Close();
    std::filesystem::remove(file);
    // Removing a companion file that does not exist is no error: remove just returns false.
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
}

TEST_F(ToastAndRatingTest, TheReviewRequestReportsFailureEveryTime) {
    OrrinCoreManager& core = MakeCore();
    int failed = 0;
    core.ShowInAppReview([&] { ++failed; });
    EXPECT_EQ(failed, 1) << "in the routine's first step";
    // A request without a callback is accepted too. It adds the second log line and leaves the
    // count at 1.
    core.ShowInAppReview(nullptr);
    world.Step(2);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(log.Count("OrrinCoreManager ShowInAppReview"), 2);
}

}  // namespace
}  // namespace henstorm::test
