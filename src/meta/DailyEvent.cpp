/*
 * Drives the daily event button, which trades a limited number of free views for rewarded ads that
 * pay coins. Start parses the time window, and a one-frame routine then reads the clock and raises
 * timerSet. Update evaluates that reading once, choosing an active or a waiting countdown, and the
 * countdown asks for a new reading when it runs out. A click spends a view and shows the ad; the
 * registered receiver later draws the reward and opens the pop-up. The label's text is also state:
 * "ACTIVE" is compared in Update and in the click handler.
 */
#include "meta/DailyEvent.h"

#include "meta/AllServicesControls.h"
#include "meta/BridgeCalls.h"
#include "meta/DailyGiftButton.h"
#include "meta/DataManager.h"
#include "meta/FXSound.h"
#include "meta/GameKeys.h"
#include "meta/RewardUIController.h"
#include "meta/RewardedAdReceivers.h"
#include "meta/TimeOfDay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {
namespace {

// Turns a time of day into seconds since midnight, so 10:00:00 gives 36000. Unreadable text
// becomes 0, and the field name tells which scene value to correct.
double ParseWindowEnd(const std::string& text, const char* field) {
    if (std::optional<double> seconds = TimeOfDay::Parse(text)) return *seconds;
    Log::Warning(std::string("DailyEvent: ") + field + " '" + text + "' is not a time of day; 00:00:00 is used");
    return 0;
}

}  // namespace

// The data manager's count comes first; the stored key serves scenes that run without one.
// ChangeFreeViews picks its target in the same order, so reads and writes stay on the same source.
int DailyEvent::FreeViews() {
    if (DataManager* data = DataManager::Instance) return data->FreeAdNumber();
    const SettingsStore* store = SettingsStore::Current();
    return store ? GameKeys::FreeAdsNumber.Read(*store) : GameKeys::FreeAdsNumber.defaultValue;
}

void DailyEvent::ChangeFreeViews(int delta) {
    if (DataManager* data = DataManager::Instance) {
        // The manager takes positive amounts in both directions, so a delta of -1 becomes
        // RemoveFreeAdNumber(1).
        if (delta > 0) data->AddFreeAdNumber(delta);
        else data->RemoveFreeAdNumber(-delta);
    } else if (SettingsStore* store = SettingsStore::Current()) {
        GameKeys::FreeAdsNumber.Write(*store, GameKeys::FreeAdsNumber.Read(*store) + delta);
    }
}

void DailyEvent::OnEnable() {
    receiver_ = RewardedAdReceivers::Register(RewardedAdRequester::DailyEventReward, [this] { FreeAdsCallBack(); });
}

void DailyEvent::OnDisable() {
    receiver_.Reset();
    // Left set, this flag would make StartClockCheck refuse every check after the object is
    // enabled again.
    checking_ = false;  // the object's routines stop with it
}

void DailyEvent::Start() {
    // Fetched first because the Disable call below already passes the animator on.
    if (GameObject* button = dailyRewardBtn.Get()) animator_ = button->GetComponent<Animator>();
    eventStartTime = ParseWindowEnd(StartTime, "StartTime");
    eventEndTime = ParseWindowEnd(EndTime, "EndTime");
    DailyGiftButton::Disable(timerButton.Get(), timeLabel.Get(), animator_.Get(), "---");
    StartClockCheck();
}

void DailyEvent::StartClockCheck() {
    // One check at a time: the label asks for one every frame it is not "ACTIVE".
    if (checking_) return;
    checking_ = true;
    StartRoutine(ClockCheck());
}

Routine DailyEvent::ClockCheck() {
    co_await NextFrame{};  // the clock component's getTime: one frame
    // Cleared as the reading is taken, so Update can request the next one.
    checking_ = false;
    currentTime = TimeOfDay::SecondsNow();
    timerSet = true;
}

void DailyEvent::Active(double seconds) {
    _remainingTime = seconds;
    // The countdown runs in milliseconds: 3600 seconds become 3600000.
    tcounter = seconds * 1000;
    countIsReady2 = true;
    DailyGiftButton::Enable(timerButton.Get(), timeLabel.Get(), animator_.Get(), "ACTIVE");
}

void DailyEvent::Waiting(double seconds) {
    _remainingTime = seconds;
    tcounter = seconds * 1000;
    countIsReady = true;
    DailyGiftButton::Disable(timerButton.Get(), timeLabel.Get(), animator_.Get(), "WAIT");
}

// Picks the countdown from the window, the views left and ad readiness. With a window of 36000 to
// 43200 and the clock at 39600, a remaining view and a ready ad give Active(3600); without a ready
// ad it is Waiting(3600). At 30000 it is Waiting(6000), the time until the window opens. The
// branch order matters at the exact end of the window, which still counts as inside.
void DailyEvent::Evaluate(int views, bool adReady) {
    const double s = eventStartTime, e = eventEndTime, c = currentTime;
    const bool inWindow = s <= c && c <= e;
    const bool some = views >= 1 && views <= kMaxFreeViews;
    if (inWindow && some)
        adReady ? Active(e - c) : Waiting(e - c);
    else if ((inWindow || c < s) && views <= 0)
        Waiting(s - c);
    else if (c < s && some)
        Waiting(s - c);
    else if (c >= e && views <= 0) {
        Active(s - c);
        // Past the window an empty count is refilled to the maximum, which is why Update reads the
        // views a second time.
        ChangeFreeViews(kMaxFreeViews);
    } else if (c >= e && views >= 1)
        Active(s - c);
}

void DailyEvent::Update() {
    const Text* label = timeLabel.Get();
    // While the button waits, the clock is read again and again, so an ad that becomes ready is
    // noticed before the countdown ends.
    if (!label || label->text != "ACTIVE") StartClockCheck();
    const int views = FreeViews();
    // The label is rewritten only when the number changes, not every frame.
    if (views != shownViews_) {
        shownViews_ = views;
        if (Text* count = CountNumAds.Get()) count->text = std::to_string(views);
    }
    // Passing false only asks for readiness; it does not start loading an ad.
    if (timerSet) Evaluate(views, BridgeCalls::IsRewardAdsReady(false));

    const float frame = Time::deltaTime();
    if (countIsReady) WaitingStep(frame);
    if (countIsReady2) {
        // Marks the reading as used, so Evaluate does not restart the countdown on the next frame.
        timerSet = false;
        tcounter -= frame * 1000.0;
        DailyGiftButton::Enable(timerButton.Get(), timeLabel.Get(), nullptr, "ACTIVE");
        // A countdown that began at or below zero also ends here, on its first step.
        if (tcounter <= 0) {
            countIsReady2 = false;
            StartClockCheck();
        }
        if (FreeViews() <= 0) {  // read again: the evaluation above may just have refilled them
            countIsReady2 = false;
            DailyGiftButton::Disable(timerButton.Get(), timeLabel.Get(), animator_.Get(), "WAIT");
        }
    }
}

void DailyEvent::WaitingStep(float frame) {
    timerSet = false;
    tcounter -= frame * 1000.0;
    DailyGiftButton::Disable(timerButton.Get(), timeLabel.Get(), nullptr, "WAIT");
    if (tcounter <= 0) {
        countIsReady = false;
        StartClockCheck();
    }
}

void DailyEvent::FreeCoinWatchAds() {
    const Button* button = timerButton.Get();
    const Text* label = timeLabel.Get();
    // The ad check stands last, so loading a missing ad is requested only when the button is
    // otherwise usable.
    if (!button || !button->interactable || !label || label->text != "ACTIVE" || !BridgeCalls::IsRewardAdsReady(true)) {
        FXSound::PlayOneShot(FXSound::THIS ? FXSound::THIS->DisActiveBtn : nullptr);
        return;
    }
    const int views = FreeViews();
    if (views >= 1 && views <= kMaxFreeViews) {
        // The view is spent before the ad is shown, not when the reward arrives.
        ChangeFreeViews(-1);
        FXSound::PlayClick();
        // The request goes up before the show: an ad may complete within it.
        AllServicesControls::isFreeAd = 1;
        if (Button* clickable = timerButton.Get()) clickable->interactable = false;
        BridgeCalls::ShowRewardedAds();
    } else {
        FXSound::PlayOneShot(FXSound::THIS ? FXSound::THIS->DisActiveBtn : nullptr);
    }
    // After the last view the button turns to waiting at once instead of on the next Update.
    if (FreeViews() <= 0) {
        if (Animator* animator = animator_.Get()) {
            animator->SetBool("activate", false);
            animator->SetBool("deactivate", true);
        }
        WaitingStep(Time::deltaTime());
    }
}

void DailyEvent::FreeAdsCallBack() {
    if (Button* button = timerButton.Get()) button->interactable = true;
    // Withdraws the request raised by the click, now that its ad has been answered.
    AllServicesControls::isFreeAd = 0;
    ShowPopUp(DailyGiftButton::DrawAmount(minRewardCoinValue, maxRewardCoinValue));
}

void DailyEvent::ShowPopUp(int amount) {
    if (GameObject* background = rewardUIBG.Get()) background->SetActive(true);
    GameObject* popUp = rewardUI.Get();
    if (!popUp) return;
    popUp->SetActive(true);
    if (auto* controller = popUp->GetComponent<RewardUIController>()) {
        // The source is set before Reward is called, so the controller already knows where the
        // amount comes from.
        controller->source = RewardSource::DailyEvent;
        controller->Reward(amount);
    }
    // The subscription lasts for one closing: its callback resets its own token.
    closed_ = RewardUIController::RewardUIClosed.Subscribe([this] { closed_.Reset(); });
}

void DailyEvent::HideRewardUI() {
    if (GameObject* background = rewardUIBG.Get()) background->SetActive(false);
    if (GameObject* popUp = rewardUI.Get())
        if (auto* controller = popUp->GetComponent<RewardUIController>()) controller->Close();
}

void DailyEvent::Declare(ComponentDeclaration<DailyEvent>& d) {
    d.Field("timerButton", &DailyEvent::timerButton);
    d.Field("timeLabel", &DailyEvent::timeLabel);
    d.Field("StartTime", &DailyEvent::StartTime);
    d.Field("EndTime", &DailyEvent::EndTime);
    d.Field("rewardUI", &DailyEvent::rewardUI);
    d.Field("rewardUIBG", &DailyEvent::rewardUIBG);
    d.Field("dailyRewardBtn", &DailyEvent::dailyRewardBtn);
    d.Field("minRewardCoinValue", &DailyEvent::minRewardCoinValue);
    d.Field("maxRewardCoinValue", &DailyEvent::maxRewardCoinValue);
    d.Field("CountNumAds", &DailyEvent::CountNumAds);
    // These strings are the names scene events bind to, so renaming one breaks the scenes that use
    // it.
    d.Method("FreeCoinWatchAds", &DailyEvent::FreeCoinWatchAds);
    d.Method("HideRewardUI", &DailyEvent::HideRewardUI);
}

HENSTORM_REGISTER_COMPONENT(DailyEvent, &DailyEvent::Declare);

}  // namespace henstorm
