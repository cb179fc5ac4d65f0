/*
 * Drives the loading bar from a coroutine that starts when the core manager reports the
 * tracking-permission result. The routine loads the next scene in the background, advances a
 * counter frame by frame and sets the text and bar from it. An app-open ad may be asked for on the
 * way, which speeds the counter up, and the scene is let in when the counter reaches the wait
 * time.
 */
#include "framework/core/SplashScreenManager.h"

#include <algorithm>

#include "framework/ads/AdsManager.h"
#include "framework/core/OrrinCoreManager.h"
#include "platform/engine/ClassStatics.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_CLASS_STATICS(SplashScreenManager, [] { SplashScreenManager::nameSceneOverride.clear(); })

void SplashScreenManager::Start() {
    Log::Info("SplashScreenManager Start");
    attCompleted_ = OrrinCoreManager::OnATTCompleted.Subscribe(
        [this](bool success) { OrrinCoreManager_OnATTCompleted(success); });
}

// The handler captures this, so the subscription must not outlive the component.
void SplashScreenManager::OnDestroy() { attCompleted_.Reset(); }

void SplashScreenManager::OrrinCoreManager_OnATTCompleted(bool success) {
    Log::Info(std::string("SplashScreenManager OrrinCoreManager_OnATTCompleted success:") +
              (success ? "True" : "False"));
    // The routine starts whether the step succeeded or not; the result is only logged.
    StartRoutine(IEStart());
}

Routine SplashScreenManager::IEStart() {
    bool isShowAppOpen = false;
    float countTime = 0;
    const std::string& next = nameSceneOverride.empty() ? nameSceneNext : nameSceneOverride;
    std::shared_ptr<AsyncOperation> loading = SceneManager::LoadSceneAsync(next);
    loading->allowSceneActivation = false;
    const float timeLoading = timeWait;
    while (true) {
        // Checked before the counter advances, so the frame that reaches the end still draws a
        // full bar, and the scene is let in one frame later. A wait of zero ends at once.
        if (countTime >= timeLoading) {
            Log::Info("Orrin_LOG SplashScreenManager IEStart End");
            loading->allowSceneActivation = true;
            co_return;
        }
        // With a 10 s wait, an ad asked for at 6 s leaves 4 s on the counter, which then pass in
        // about 1 s.
        countTime += Time::deltaTime() * (isShowAppOpen ? 4.0f : 1.0f);
        // The last step can overshoot: 2.1 s of a 2 s wait gives 1.05, which the plain label below
        // caps at 100%.
        const float progress = timeLoading > 0 ? countTime / timeLoading : 1;
        const int percentage = static_cast<int>(progress * 100);
        // The localized text has priority; the plain label is written only when there is none.
        if (LocalizedText* localized = _loadingLeanText.Get())
            localized->SetFormatArgument(std::to_string(percentage));
        else if (Text* label = _loadingText.Get())
            label->text = "Loading..." + std::to_string(std::min(100, percentage)) + "%";
        if (Image* bar = _progressLoadingBar.Get()) bar->SetFillAmount(progress);
        AdsManager* ads = AdsManager::Instance();
        // Asked again on later frames until it holds, so an ad that becomes ready after the
        // threshold can still be shown; the flag then prevents a second request.
        if (!isShowAppOpen && PastAppOpenThreshold(countTime, timeLoading) && ads &&
            ads->IsAppOpenAdsReady()) {
            isShowAppOpen = true;
            Log::Info("Orrin_LOG SplashScreenManager IEStart ShowAppOpen realtimeSinceStartup:" +
                      std::to_string(Time::realtimeSinceStartup()) +
                      ",countTime:" + std::to_string(countTime));
            ads->ShowAppOpenAds(-1, {});
        }
        co_await NextFrame{};
    }
}

bool SplashScreenManager::PastAppOpenThreshold(float countTime, float timeLoading) {
    // A 10 s run passes the threshold after 6 s, a 2 s run after 1.9 s.
    return countTime > timeLoading * (timeLoading > 6.0f ? 0.6f : 0.95f);
}

HENSTORM_REGISTER_COMPONENT(SplashScreenManager, [](ComponentDeclaration<SplashScreenManager>& d) {
    d.Field("nameSceneNext", &SplashScreenManager::nameSceneNext);
    d.Field("timeWait", &SplashScreenManager::timeWait);
    d.Field("_loadingLeanText", &SplashScreenManager::_loadingLeanText);
    d.Field("_loadingText", &SplashScreenManager::_loadingText);
    d.Field("_progressLoadingBar", &SplashScreenManager::_progressLoadingBar);
})

}  // namespace henstorm
