/*
 * Plays one banner from request to impression. LoadAd decides the outcome and queues it on the
 * SDK, Loaded applies it, Refresh matches the drawn strip to the flags, and Impress reports the ad
 * once it is visible. The SDK is held weakly and the view may be deleted by its own listeners, so
 * both are checked again along the way.
 */
#include "platform/sdk/SandboxBannerView.h"

#include "platform/sdk/BannerAdScreen.h"
#include "platform/sdk/SandboxAdsSdk.h"

namespace henstorm {

SandboxBannerView::SandboxBannerView(std::weak_ptr<SandboxAdsSdk> sdk, std::string adUnitId, AdSize size,
                                     AdPosition position)
    : sdk_(std::move(sdk)), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
    if (auto owner = sdk_.lock()) owner->Listen(*this);
}

SandboxBannerView::~SandboxBannerView() {
    if (auto owner = sdk_.lock()) owner->Forget(*this);
}

void SandboxBannerView::LoadAd(const AdRequest&) {
    auto owner = sdk_.lock();
    if (!owner || destroyed_) return;
    ++owner->loads_[static_cast<std::size_t>(AdFormat::Banner)];
    const SandboxAdFormatSettings& settings = owner->settings_.For(AdFormat::Banner, adUnitId_);
    const bool fills = !adUnitId_.empty() && owner->Fills(settings);
    // The queue belongs to the SDK and can outlive the view, so the bare `this` is used only after
    // the life token proves the view still exists.
    owner->calls_.After(settings.loadSeconds, [this, life = std::weak_ptr<char>(life_), fills] {
        if (!life.expired()) Loaded(fills);
    });
}

void SandboxBannerView::Loaded(bool filled) {
    auto owner = sdk_.lock();
    if (!owner || destroyed_) return;
    const SandboxAdFormatSettings& settings = owner->settings_.For(AdFormat::Banner, adUnitId_);
    const std::weak_ptr<char> life = life_;  // a listener may drop the view
    // A failed load leaves loaded_ alone, so a banner filled earlier stays on screen.
    if (!filled) {
        OnBannerAdLoadFailed.Raise(AdError{adUnitId_.empty() ? "Invalid ad unit id." : settings.loadError});
        return;
    }
    loaded_ = true;
    // Each filled load counts as a new ad, so a reload on the same view records another
    // impression.
    impressed_ = false;
    Refresh();
    OnBannerAdLoaded.Raise();
    if (!life.expired()) Impress();
}

void SandboxBannerView::Impress() {
    if (impressed_ || !visible()) return;
    auto owner = sdk_.lock();
    if (!owner) return;
    // Set before the event, so a listener that calls Show does not record the same ad twice.
    impressed_ = true;
    const std::weak_ptr<char> life = life_;  // a listener may drop the view
    OnAdImpressionRecorded.Raise();
    if (life.expired() || destroyed_) return;
    if (auto paid = SandboxAdsSdk::PaidValue(owner->settings_.For(AdFormat::Banner, adUnitId_)))
        OnAdPaid.Raise(*paid);
}

void SandboxBannerView::Show() {
    hidden_ = false;
    Refresh();
    // An ad that loaded while hidden records its impression here; for one already counted this
    // does nothing.
    Impress();
}

void SandboxBannerView::Hide() {
    hidden_ = true;
    Refresh();
}

void SandboxBannerView::Destroy() {
    // Never cleared, so later loads are ignored and Refresh cannot build the strip again.
    destroyed_ = true;
    screen_.reset();
}

bool SandboxBannerView::visible() const { return screen_ && screen_->visible(); }

void SandboxBannerView::Layout() {
    if (screen_) screen_->Layout();
}

void SandboxBannerView::Refresh() {
    const bool show = loaded_ && !hidden_ && !destroyed_;
    // The strip is built the first time it is needed; hiding keeps it and only switches its
    // visibility.
    if (show && !screen_) {
        auto owner = sdk_.lock();
        if (!owner) return;
        screen_ = std::make_unique<BannerAdScreen>(owner->world_, adUnitId_, size_, position_);
    }
    if (screen_) screen_->SetVisible(show);
}

}  // namespace henstorm
