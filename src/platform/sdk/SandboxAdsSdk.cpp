/*
 * Plays ad loads, shows and banners against a queue of timed calls that Advance drives. A
 * full-screen ad goes from RequestShow through the queue to Present, is then moved on by
 * AdvanceScreen, and ends in CloseScreen. The showing_ record spans that whole path and admits one
 * ad at a time. While its screen is up the queue stands still, so loads and other answers wait
 * until the ad has closed.
 */
#include "platform/sdk/SandboxAdsSdk.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/sdk/BannerAdScreen.h"
#include "platform/sdk/FullScreenAdScreen.h"
#include "platform/sdk/SandboxBannerView.h"
#include "platform/sdk/SandboxFullScreenAd.h"

namespace henstorm {

SandboxAdsSdk::SandboxAdsSdk(World& world, SandboxAdsSettings settings, std::uint64_t seed)
    : world_(world), settings_(std::move(settings)), random_(seed) {}

SandboxAdsSdk::~SandboxAdsSdk() = default;

void SandboxAdsSdk::SetRequestConfiguration(const RequestConfiguration& configuration) {
    requestConfiguration_ = configuration;
}

void SandboxAdsSdk::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    if (!onMainThread) Log::Warning("ads SDK: ad events always come on the main thread here");
}

void SandboxAdsSdk::Initialize(std::function<void()> onInitialized) {
    ++initializeCalls_;
    // A call made once the SDK has started is queued with no delay; one made while it is still
    // starting waits the full initSeconds of its own.
    calls_.After(initialized_ ? 0 : settings_.initSeconds, [this, onInitialized = std::move(onInitialized)] {
        initialized_ = true;
        if (onInitialized) onInitialized();
    });
}

void SandboxAdsSdk::Load(AdFormat format, const std::string& adUnitId, const AdRequest&,
                         LoadCallback callback) {
    if (format == AdFormat::Banner) {
        Log::Warning("ads SDK: banners load through a banner view");
        calls_.After(0, [callback] { callback(nullptr, AdError{"Banners load through a banner view."}); });
        return;
    }
    ++loads_[static_cast<std::size_t>(format)];
    const SandboxAdFormatSettings& settings = settings_.For(format, adUnitId);
    // The outcome is drawn when the load is asked for, not when it is answered, so draws follow
    // the order of calls whatever the latencies. An empty id fails without using a draw.
    const bool fills = !adUnitId.empty() && Fills(settings);
    std::string error = adUnitId.empty() ? "Invalid ad unit id." : settings.loadError;
    // The queue belongs to this object, so a strong pointer in the call would keep the SDK alive
    // through its own member. The ad receives the same weak pointer.
    calls_.After(settings.loadSeconds, [self = weak_from_this(), format, adUnitId, fills,
                                        error = std::move(error), callback = std::move(callback)] {
        if (fills)
            callback(std::make_shared<SandboxFullScreenAd>(self, format, adUnitId), std::nullopt);
        else
            callback(nullptr, AdError{error});
    });
}

std::unique_ptr<BannerView> SandboxAdsSdk::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                            AdPosition position) {
    return std::make_unique<SandboxBannerView>(weak_from_this(), adUnitId, size, position);
}

AdSize SandboxAdsSdk::CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const {
    if (width == AdSize::kFullWidth) width = BannerAdScreen::kScreenWidthDp;
    // Anchored adaptive banners keep roughly the standard banner's proportions, within 50 to 90 dp.
    return {width, std::clamp(static_cast<int>(std::lround(width * 50.0 / 320.0)), 50, 90)};
}

void SandboxAdsSdk::Advance(double seconds) {
    // Done before the test for a showing ad, so banners follow a change of screen size even while
    // an ad covers the game.
    if (Screen::width() != screenWidth_ || Screen::height() != screenHeight_) {
        screenWidth_ = Screen::width();
        screenHeight_ = Screen::height();
        for (SandboxBannerView* banner : banners_) banner->Layout();
    }
    // While an ad covers the game only the ad moves on; everything else is delivered after it.
    if (showing_ && showing_->screen) return AdvanceScreen(seconds);
    // Also reached when an ad is accepted but has no screen yet: Present itself waits in this
    // queue, so testing showing_ alone above would leave the ad stuck.
    calls_.Advance(seconds);
}

FullScreenAdScreen* SandboxAdsSdk::screen() const { return showing_ ? showing_->screen.get() : nullptr; }

bool SandboxAdsSdk::CloseShowingAd() {
    if (!screen()) return false;
    // Only a request, acted on by the next AdvanceScreen. The screen's own close callback leads
    // here, and closing at once would destroy the screen during its callback.
    showing_->closeAsked = true;
    return true;
}

int SandboxAdsSdk::visibleBanners() const {
    return static_cast<int>(std::count_if(banners_.begin(), banners_.end(),
                                          [](const SandboxBannerView* b) { return b->visible(); }));
}

bool SandboxAdsSdk::Fills(const SandboxAdFormatSettings& settings) {
    // A rate of 1 or more does not touch the generator, so such loads leave the later draws
    // unchanged.
    return settings.fillRate >= 1 || random_.Value() < settings.fillRate;
}

std::optional<AdValue> SandboxAdsSdk::PaidValue(const SandboxAdFormatSettings& settings) {
    if (settings.paidValueMicros <= 0) return std::nullopt;
    return AdValue{settings.paidValueMicros, settings.paidCurrency,
                   static_cast<AdValue::PrecisionType>(settings.paidPrecision)};
}

void SandboxAdsSdk::RequestShow(std::shared_ptr<SandboxFullScreenAd> ad,
                                std::function<void(const Reward&)> onReward) {
    if (ad->destroyed()) return;
    const SandboxAdFormatSettings& settings = settings_.For(ad->format(), ad->adUnitId());
    std::string failure;
    // The order matters: the failure chance is drawn only for an ad that could otherwise show, so
    // refused shows use no draw.
    if (ad->shown())
        failure = "The ad has already been shown.";
    else if (showing_)
        failure = "Another ad is showing.";
    else if (settings.showFailRate > 0 && random_.Value() < settings.showFailRate)
        failure = settings.showError;
    // Set on failure too, so a show that failed uses the ad up and a second try is refused as
    // already shown. It has to follow the shown() test above.
    ad->MarkShown();
    if (!failure.empty()) {
        calls_.After(0, [weak = std::weak_ptr<SandboxFullScreenAd>(ad), failure] {
            // The queued call does not own the ad: if the game drops or destroys it first, no
            // failure is raised.
            if (auto failed = weak.lock(); failed && !failed->destroyed())
                failed->OnAdFullScreenContentFailed.Raise(AdError{failure});
        });
        return;
    }
    // Filled before the ad is presented, so a second request made in between is refused. The
    // settings pointer refers into settings_, which lives as long as the SDK.
    showing_.emplace(Showing{std::move(ad), std::move(onReward), &settings, nullptr});
    calls_.After(0, [this] { Present(); });
}

void SandboxAdsSdk::Present() {
    if (!showing_) return;
    Showing& showing = *showing_;
    const std::shared_ptr<SandboxFullScreenAd> ad = showing.ad;
    showing.screen = std::make_unique<FullScreenAdScreen>(
        world_, ad->format(), ad->adUnitId(), [this] { CloseShowingAd(); },
        [this] {
            if (showing_) ++showing_->clicks;
        });
    showing.screen->Show(showing.settings->durationSeconds, false);
    world_.SetCoveredByOverlay(true);
    // As on a phone the game hears of the ad after it went up.
    ad->OnAdFullScreenContentOpened.Raise();
    ad->OnAdImpressionRecorded.Raise();
    if (auto paid = PaidValue(*showing.settings)) ad->OnAdPaid.Raise(*paid);
}

void SandboxAdsSdk::AdvanceScreen(double seconds) {
    Showing& showing = *showing_;
    showing.elapsed += seconds;
    const SandboxAdFormatSettings& settings = *showing.settings;
    // Full duration is tested before an early close, so it wins when one step passes both. With a
    // duration of 8 and a user close at 5, a step from 4 to 6 closes without reward, but one from
    // 4 to 9 earns it.
    if (showing.elapsed >= settings.durationSeconds)
        return CloseScreen(FullScreenAdScreen::IsRewarded(showing.ad->format()));
    if (showing.closeAsked ||
        (settings.userClosesAfterSeconds >= 0 && showing.elapsed >= settings.userClosesAfterSeconds))
        return CloseScreen(false);
    showing.screen->Show(settings.durationSeconds - showing.elapsed, false);
}

void SandboxAdsSdk::CloseScreen(bool rewardEarned) {
    // The record is moved out and showing_ emptied before any listener runs, so a listener can
    // request the next ad from the reward or closed event without being refused.
    Showing showing = std::move(*showing_);
    showing_.reset();
    showing.screen.reset();
    world_.SetCoveredByOverlay(false);
    const std::shared_ptr<SandboxFullScreenAd>& ad = showing.ad;
    // Clicks come first, then the reward, then the closed event. A listener that destroys the ad
    // stops the remaining clicks and the closed event, but an earned reward is still handed over.
    for (int i = 0; i < showing.clicks && !ad->destroyed(); ++i) ad->OnAdClicked.Raise();
    if (rewardEarned && showing.onReward) showing.onReward(Reward{"Reward", 1});
    if (!ad->destroyed()) ad->OnAdFullScreenContentClosed.Raise();
}

// The list holds plain pointers: a view adds itself in its constructor and must remove itself in
// its destructor, or Layout would be called on a dead view.
void SandboxAdsSdk::Listen(SandboxBannerView& view) { banners_.push_back(&view); }

void SandboxAdsSdk::Forget(SandboxBannerView& view) { std::erase(banners_, &view); }

}  // namespace henstorm
