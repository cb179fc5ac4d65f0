/*
 * Drives simulated ads through a test world: loads with latency and fill rates, full-screen ads
 * over a paused game, banners, seeded fills and the checking of settings. Use parses a JSON text,
 * builds the services from it and keeps a pointer to their ads SDK; Loaded then requests an ad and
 * steps the world until the callback has run. Use must come before anything that touches sdk,
 * which is null until then. Tests move time themselves, by stepping the world or calling Advance,
 * so they can look just before and just after a limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/sdk/BannerAdScreen.h"
#include "platform/sdk/FullScreenAdScreen.h"
#include "platform/sdk/Sandbox.h"
#include "platform/sdk/SandboxAdsSdk.h"
#include "platform/sdk/SandboxBannerView.h"
#include "platform/sdk/SdkServices.h"
#include "platform/ui/Button.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

/// Counts the frames the game runs and the pauses it hears.
class GameProbe : public Behaviour {
public:
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    int updates = 0;
    std::vector<bool> pauses;
};

class SandboxAdsSdkTest : public ::testing::Test {
protected:
    void Use(const std::string& sandboxText) {
        Sandbox sandbox;
        std::string error;
        ASSERT_TRUE(sandbox.Parse(sandboxText, "test sandbox", error)) << error;
        // A null result means the settings were refused, with the reason in error.
        auto services = SdkServices::FromSandbox(sandbox, world.world(), {}, error);
        ASSERT_TRUE(services) << error;
        // Ownership moves into the world, and sdk is a plain pointer into the module, so it must
        // not be used after the world is gone. The cast gives the tests the sandbox's own
        // accessors, such as screen() and loads().
        sdk = &static_cast<SandboxAdsSdk&>(world->AddModule(std::move(services)).ads());
    }

    /// Loads an ad of `format` and steps until the answer came.
    std::shared_ptr<FullScreenAd> Loaded(AdFormat format, const std::string& id,
                                         std::string* error = nullptr) {
        std::shared_ptr<FullScreenAd> loaded;
        bool answered = false;
        sdk->Load(format, id, {},
                  [&](std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& failure) {
                      loaded = std::move(ad);
                      // The message is passed on only if the load failed and the caller gave a
                      // string for it.
                      if (failure && error) *error = failure->GetMessage();
                      answered = true;
                  });
        // Stops as soon as the answer is in, and gives up after 600 steps so that a load without
        // an answer fails the test instead of hanging it.
        for (int i = 0; i < 600 && !answered; ++i) world.Step();
        EXPECT_TRUE(answered);
        // Null after a failed load, which callers test for.
        return loaded;
    }

    std::unique_ptr<TestWorld> test = TestWorld::WithModules();
    // Bound to the object that test owns, so test has to be declared first: members are
    // initialised in declaration order.
    TestWorld& world = *test;
    SandboxAdsSdk* sdk = nullptr;
};

TEST_F(SandboxAdsSdkTest, LoadsFillOrFailByTheFormatOrTheAdUnitAfterTheirLatency) {
    // The latency belongs to the whole format, while the adUnits entry applies to the id dry
    // alone. Its fill rate of 0 makes the load fail with the given text.
    Use(R"({"ads": {"interstitial": {"loadSeconds": 0.5},
                    "adUnits": [{"id": "dry", "fillRate": 0, "loadError": "No fill for you"}]}})");
    bool answered = false;
    sdk->Load(AdFormat::Interstitial, "unit", {},
              [&](std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& e) {
                  answered = true;
                  ASSERT_TRUE(ad);
                  EXPECT_FALSE(e);
                  EXPECT_TRUE(ad->CanShowAd());
                  EXPECT_EQ(ad->format(), AdFormat::Interstitial);
              });
    // 0.4 s is short of the 0.5 s latency; the next 0.2 s brings the total to 0.6 s, past it.
    world.StepSeconds(0.4);
    EXPECT_FALSE(answered) << "a load takes its latency";
    world.StepSeconds(0.2);
    EXPECT_TRUE(answered);

    std::string error;
    EXPECT_FALSE(Loaded(AdFormat::Interstitial, "dry", &error));
    EXPECT_EQ(error, "No fill for you");
    EXPECT_FALSE(Loaded(AdFormat::Rewarded, "", &error));
    EXPECT_EQ(error, "Invalid ad unit id.");
    // Counts requests by format, failed ones included: unit and dry make two, and the rewarded
    // request is left out.
    EXPECT_EQ(sdk->loads(AdFormat::Interstitial), 2);
}

TEST_F(SandboxAdsSdkTest, AShownAdCoversTheGameUntilItClosesByItselfAndARewardedOneEarnsItsReward) {
    Use(R"({"ads": {"rewarded": {"loadSeconds": 0.1, "durationSeconds": 3, "paidValueMicros": 15000,
                                 "paidCurrency": "EUR", "paidPrecision": 3}}})");
    // Created before the ad is shown, so the probe hears both the pause and the resume.
    auto& probe = world->CreateObject("Game").AddComponent<GameProbe>();
    std::shared_ptr<FullScreenAd> ad = Loaded(AdFormat::Rewarded, "unit");
    ASSERT_TRUE(ad);
    std::vector<std::string> heard;
    std::vector<EventToken> tokens;
    // The handlers and the reward callback append to one list, so comparing it checks their order
    // as well as their presence.
    tokens.push_back(ad->OnAdFullScreenContentOpened.Subscribe([&] { heard.push_back("opened"); }));
    tokens.push_back(ad->OnAdPaid.Subscribe([&](const AdValue& v) {
        heard.push_back("paid " + std::to_string(v.Value) + " " + v.CurrencyCode + " " +
                        AdValue::PrecisionName(v.Precision));
    }));
    tokens.push_back(ad->OnAdFullScreenContentClosed.Subscribe([&] { heard.push_back("closed"); }));
    ad->Show([&](const Reward&) { heard.push_back("reward"); });
    // Already false when Show returns, before a step has put the screen up.
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    world.Step();
    ASSERT_NE(sdk->screen(), nullptr);
    EXPECT_TRUE(world->coveredByOverlay());
    EXPECT_EQ(sdk->screen()->title(), "Rewarded ad");
    EXPECT_EQ(sdk->screen()->countdown(), "3");
    EXPECT_EQ(sdk->screen()->status(), "Reward in 3 s");
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "paid 15000 EUR Precise"}));

    // Sampled while the ad covers the game; both values must be unchanged 2.5 s later.
    const int updates = probe.updates;
    const double gameTime = world->clock().time;
    world.StepSeconds(2.5);
    EXPECT_EQ(probe.updates, updates) << "the game does not run under the ad";
    EXPECT_EQ(world->clock().time, gameTime) << "nor does its time";
    // About 0.5 s of the 3 s remain and the display reads 1, so the countdown rounds up.
    EXPECT_EQ(sdk->screen()->countdown(), "1");
    // Brings the total to about 3.1 s, just past the ad's duration.
    world.StepSeconds(0.6);
    EXPECT_EQ(sdk->screen(), nullptr) << "it closed by itself";
    EXPECT_FALSE(world->coveredByOverlay());
    // The reward is reported before the close, so a game can rely on knowing the result when the
    // closed event arrives.
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "paid 15000 EUR Precise", "reward", "closed"}));
    // Exactly one pause and one resume, with no repeats.
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true, false}));
    world.Step();
    EXPECT_GT(probe.updates, updates);
}

TEST_F(SandboxAdsSdkTest, ClosingEarlySkipsTheRewardAndTheSandboxUserClosesWhenToldTo) {
    Use(R"({"ads": {"rewarded": {"loadSeconds": 0.1, "durationSeconds": 5},
                    "adUnits": [{"id": "impatient", "loadSeconds": 0.1, "durationSeconds": 5,
                                 "userClosesAfterSeconds": 1}]}})");
    // The first pass presses the close button on an ordinary unit. The second leaves the button
    // alone and lets the settings of impatient close the ad.
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "close button" : "sandbox user");
        std::shared_ptr<FullScreenAd> ad = Loaded(AdFormat::Rewarded, byButton ? "unit" : "impatient");
        ASSERT_TRUE(ad);
        bool rewarded = false, closed = false;
        EventToken token = ad->OnAdFullScreenContentClosed.Subscribe([&] { closed = true; });
        ad->Show([&](const Reward&) { rewarded = true; });
        world.Step();
        ASSERT_NE(sdk->screen(), nullptr);
        if (byButton) sdk->screen()->closeButton()->Press();
        // 1.1 s passes the 1 s after which the sandbox user closes, but stays far below the full 5
        // s that earns the reward.
        world.StepSeconds(1.1);
        EXPECT_TRUE(closed);
        EXPECT_FALSE(rewarded) << "closed before its end: no reward";
    }
}

TEST_F(SandboxAdsSdkTest, AShowMayFailAndAnAdShowsOnlyOnce) {
    // The unit broken loads normally; its showFailRate of 1 makes the failure come at Show.
    Use(R"({"ads": {"interstitial": {"loadSeconds": 0.1, "durationSeconds": 1},
                    "adUnits": [{"id": "broken", "loadSeconds": 0.1, "showFailRate": 1, "showError": "Broken"}]}})");
    std::vector<std::string> failures;
    auto collect = [&](FullScreenAd& ad) {
        // Hands the token back so that the caller holds the subscription. Both ads write to the
        // same list, in the order they fail.
        return ad.OnAdFullScreenContentFailed.Subscribe(
            [&](const AdError& e) { failures.push_back(e.GetMessage()); });
    };
    std::shared_ptr<FullScreenAd> broken = Loaded(AdFormat::Interstitial, "broken");
    EventToken a = collect(*broken);
    broken->Show();
    world.Step();
    EXPECT_EQ(sdk->screen(), nullptr);

    std::shared_ptr<FullScreenAd> once = Loaded(AdFormat::Interstitial, "unit");
    EventToken b = collect(*once);
    once->Show();
    // Runs past the 1 s duration, so the second Show fails because the ad is used up and not
    // because it is still on screen.
    world.StepSeconds(1.5);
    once->Show();
    world.Step();
    EXPECT_EQ(failures, (std::vector<std::string>{"Broken", "The ad has already been shown."}));
}

TEST_F(SandboxAdsSdkTest, BannersAreDrawnAtTheirPlaceAndSizeOnceLoadedAndUntilHiddenOrDestroyed) {
    Use(R"({"ads": {"banner": {"loadSeconds": 0.2}}})");
    Screen::Of(world.world()).Resize(540, 960);  // 1.5 pixels per dp
    auto bottom = sdk->CreateBannerView("unit", AdSize::Banner(), AdPosition::Bottom);
    auto top = sdk->CreateBannerView(
        "unit", sdk->CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::kFullWidth),
        AdPosition::Top);
    bottom->LoadAd({});
    top->LoadAd({});
    // Hidden before its load has finished. The hidden state must survive the load, which is why
    // only the bottom banner counts after 0.3 s.
    top->Hide();
    world.Step();
    EXPECT_EQ(sdk->visibleBanners(), 0) << "nothing shows before it loads";
    world.StepSeconds(0.3);
    EXPECT_EQ(sdk->visibleBanners(), 1) << "a loaded banner shows itself unless hidden";

    const auto& view = static_cast<const SandboxBannerView&>(*bottom);
    EXPECT_TRUE(view.visible());
    top->Show();
    EXPECT_EQ(sdk->visibleBanners(), 2);
    // Built only to ask for its rectangle. At 1.5 pixels per dp a 320 by 50 banner becomes 480 by
    // 75, and (540 - 480) / 2 = 30 centres it.
    const BannerAdScreen::PixelRect strip =
        BannerAdScreen(world.world(), "x", AdSize::Banner(), AdPosition::Bottom).pixels();
    EXPECT_FLOAT_EQ(strip.width, 480);
    EXPECT_FLOAT_EQ(strip.height, 75);
    EXPECT_FLOAT_EQ(strip.x, 30);
    EXPECT_FLOAT_EQ(strip.y, 0);
    const BannerAdScreen::PixelRect wide =
        BannerAdScreen(world.world(), "x", {AdSize::kFullWidth, 56}, AdPosition::Top).pixels();
    EXPECT_FLOAT_EQ(wide.width, 540) << "the adaptive banner spans the screen";
    // 56 dp are 84 pixels. y is measured from the bottom edge, so a banner at the top starts at
    // 960 - 84 = 876.
    EXPECT_FLOAT_EQ(wide.y, 960 - 84);

    bottom->Hide();
    EXPECT_EQ(sdk->visibleBanners(), 1);
    top->Destroy();
    EXPECT_EQ(sdk->visibleBanners(), 0);
    // Counts load requests, so hiding or destroying a banner does not lower it.
    EXPECT_EQ(sdk->loads(AdFormat::Banner), 2);
}

TEST_F(SandboxAdsSdkTest, FillsAreDrawnFromTheRunsSeedSoARunReplays) {
    SandboxAdsSettings settings;
    settings.interstitial.fillRate = 0.5;
    settings.interstitial.loadSeconds = 0;
    auto fills = [&](std::uint64_t seed) {
        // Each call builds its own SDK, so the draws start from the seed and no earlier load can
        // shift them.
        auto sandbox = std::make_shared<SandboxAdsSdk>(world.world(), settings, seed);
        std::string pattern;
        for (int i = 0; i < 24; ++i)
            sandbox->Load(AdFormat::Interstitial, "unit", {},
                          [&](std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>&) {
                              // One digit per load, so comparing two strings compares which loads
                              // were filled and not just how many.
                              pattern += ad ? '1' : '0';
                          });
        // The callbacks write to the local pattern, so this one advance has to bring all 24
        // answers before the function returns.
        sandbox->Advance(0.1);
        return pattern;
    };
    EXPECT_EQ(fills(5), fills(5));
    EXPECT_NE(fills(5), fills(6));
    EXPECT_NE(fills(5).find('0'), std::string::npos);
    EXPECT_NE(fills(5).find('1'), std::string::npos);
}

TEST(SandboxAdsSettingsTest, AValueOutOfRangeOrOfTheWrongTypeNamesItsMember) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text is valid JSON with one bad value: a rate of 2, a duration of zero, a word in place
    // of a number, a precision of 7. The expected part is the path to the member, with an index
    // for list entries, as in adUnits[0].
    const Case cases[] = {
        {R"({"ads": {"rewarded": {"fillRate": 2}}})", "member 'ads.rewarded.fillRate'"},
        {R"({"ads": {"adUnits": [{"id": "x", "durationSeconds": 0}]}})",
         "member 'ads.adUnits[0].durationSeconds'"},
        {R"({"ads": {"initSeconds": "soon"}})", "ads.initSeconds"},
        {R"({"ads": {"appOpen": {"paidPrecision": 7}}})", "member 'ads.appOpen.paidPrecision'"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so no earlier settings or error text can satisfy the checks.
        TestWorld world;
        Sandbox sandbox;
        std::string error;
        // Parsing succeeds; the values are refused when the services are built from them.
        ASSERT_TRUE(sandbox.Parse(c.text, "sandbox.json", error));
        EXPECT_FALSE(SdkServices::FromSandbox(sandbox, world.world(), {}, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace henstorm::test
