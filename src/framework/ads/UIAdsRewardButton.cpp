/*
 * Polls for a rewarded ad and mirrors the answer onto a button and its loading marker. The first
 * check runs at start; after that a one-shot delayed call makes each check and books its
 * successor, so polling goes on until the component, and with it the pending call, is destroyed.
 */
#include "framework/ads/UIAdsRewardButton.h"

#include <algorithm>

#include "framework/ads/AdsManager.h"
#include "framework/ads/AppLovinManager.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

namespace {
// A period of 0 or less would poll every frame; a tenth of a second is as often as a button needs.
constexpr float kShortestPeriod = 0.1f;
}  // namespace

void UIAdsRewardButton::Start() {
    CheckLoading();
    ScheduleNextCheck();
}

void UIAdsRewardButton::ScheduleNextCheck() {
    // The period is read again at each booking, so a changed value counts from the next one.
    // Capturing `this` relies on nextCheck_ being a member that cancels its call on destruction.
    nextCheck_.After(std::max(_timeCheckAd, kShortestPeriod), [this] {
        CheckLoading();
        ScheduleNextCheck();
    });
}

void UIAdsRewardButton::CheckLoading() {
    bool ready = false;
    // When an AppLovinManager instance exists its answer is final: AdsManager is not asked, even
    // after a no.
    if (const AppLovinManager* appLovin = AppLovinManager::Instance())
        ready = appLovin->IsRewardAdsReady();
    else if (AdsManager* ads = AdsManager::Instance())
        ready = ads->IsRewardAdsReady(false);
    if (GameObject* loading = _loadingGO.Get()) loading->SetActive(!ready);
    if (Button* button = _buttonAd.Get()) button->interactable = ready;
}

HENSTORM_REGISTER_COMPONENT(UIAdsRewardButton, [](ComponentDeclaration<UIAdsRewardButton>& d) {
    d.Field("_loadingGO", &UIAdsRewardButton::_loadingGO);
    d.Field("_buttonAd", &UIAdsRewardButton::_buttonAd);
    d.Field("_timeCheckAd", &UIAdsRewardButton::_timeCheckAd);
    d.Method("CheckLoading", &UIAdsRewardButton::CheckLoading);
})

}  // namespace henstorm
