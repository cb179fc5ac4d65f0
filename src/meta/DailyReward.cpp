/*
 * Runs a gift button that locks after a claim and unlocks by the local clock. A claim writes a
 * marker to the store, and the clock check one frame later turns it into a time and day, from
 * which the wait is worked out. Between checks, Update only drains the bar and the countdown by
 * frame time; when the bar runs out, the clock is asked again and decides whether the button
 * opens. The stored time and day are the lasting state, and countIsReady tells whether the
 * countdown owns the label.
 */
#include "meta/DailyReward.h"

#include <algorithm>

#include "meta/FXSound.h"
#include "meta/GameKeys.h"
#include "meta/RewardUIController.h"
#include "meta/TimeOfDay.h"
#include "meta/DailyGiftButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {
namespace {

// Stands in the timer key between a claim and the next clock check. If the game closes in between,
// the next start finds it and the wait runs from then.
constexpr const char* kStandby = "Standby";

SettingsStore* Store() { return SettingsStore::Current(); }

// Without a store this is empty, which Start treats like a gift that has not been claimed.
std::string StoredTimer() { return Store() ? GameKeys::DailyTimer.Read(*Store()) : std::string(); }

}  // namespace

void DailyReward::Start() {
    if (SettingsStore* store = Store()) {
        firstTimePlayGame = GameKeys::FIRSTTIME.Read(*store) == 0;
        // Written at once, so the flag is true only on the first start with this store.
        if (firstTimePlayGame) GameKeys::FIRSTTIME.Write(*store, 1);
    }
    if (GameObject* button = dailyRewardBtn.Get()) animator_ = button->GetComponent<Animator>();
    if (StoredTimer().empty()) {
        EnableButton();
    } else {
        DisableButton("---");
        StartRoutine(ClockCheck());
    }
    // The full length of the wait, not what is left of it.
    countforPush = static_cast<std::int64_t>(WaitSeconds());
    countforPush_MiliSeconds = countforPush * 1000;
}

void DailyReward::EnableButton() {
    // Stops the countdown in Update, which would otherwise overwrite "CLAIM", the text
    // rewardClicked tests for.
    countIsReady = false;
    DailyGiftButton::Enable(timerButton.Get(), timeLabel.Get(), animator_.Get(), "CLAIM");
}

void DailyReward::DisableButton(const char* text) {
    countIsReady = true;
    DailyGiftButton::Disable(timerButton.Get(), timeLabel.Get(), animator_.Get(), text);
}

Routine DailyReward::ClockCheck() {
    // Locks the button for the frame before the clock is read, so a click in that gap finds no
    // "CLAIM" and pays nothing.
    DisableButton("---");
    co_await NextFrame{};  // the clock component's getTime: one frame
    UpdateTime();
}

void DailyReward::UpdateTime() {
    SettingsStore* store = Store();
    if (!store) return;
    const std::string timer = GameKeys::DailyTimer.Read(*store);
    if (timer == kStandby) {
        RestampNow();
        ConfigureWait();
        return;
    }
    if (timer.empty()) return;
    // The day is compared before the time, because the stored time is only a time of day. A claim
    // at 23:00 with a four hour wait therefore opens at the first check after midnight, not at
    // 03:00.
    const int stored = GameKeys::DailyDate.Read(*store);
    const int today = TimeOfDay::DayNumberNow();
    if (stored < today) {
        EnableButton();  // a new day makes the gift claimable at once
        return;
    }
    if (stored > today) RestampNow();  // the claim lies in the future: the clock went back or the save was edited
    ConfigureWait();
}

void DailyReward::RestampNow() {
    SettingsStore* store = Store();
    if (!store) return;
    // Time and day are written together, since UpdateTime and ConfigureWait read them as one
    // moment.
    GameKeys::DailyTimer.Write(*store, TimeOfDay::Text(TimeOfDay::SecondsNow()));
    GameKeys::DailyDate.Write(*store, TimeOfDay::DayNumberNow());
}

void DailyReward::ConfigureWait() {
    std::optional<double> start = TimeOfDay::Parse(StoredTimer());
    // An unreadable time gives -1 and so takes the same path as a start later than now.
    double elapsed = start ? TimeOfDay::SecondsNow() - *start : -1;
    if (elapsed < 0) {
        // An unreadable start, or one later today than now: the wait runs from now.
        RestampNow();
        start = TimeOfDay::SecondsNow();
        elapsed = 0;
    }
    _startTime = *start;
    _endTime = WaitSeconds();
    // With a wait of 14400 s and 3600 s elapsed, 10800 s remain and the bar stands at 0.75. A wait
    // of zero skips the division and unlocks below.
    _remainingTime = _endTime - elapsed;
    _value = _endTime > 0 ? static_cast<float>(_remainingTime / _endTime) : 0.0f;
    if (Image* bar = _progress.Get()) bar->SetFillAmount(_value);
    if (elapsed >= _endTime) {
        _timerComplete = true;
        EnableButton();
    } else {
        _timerComplete = false;
        DisableButton("---");
        // Lets Update drain the bar. It stays set afterwards, and _timerComplete is what stops the
        // draining.
        _timerIsReady = true;
    }
}

void DailyReward::Update() {
    const float frame = Time::deltaTime();
    if (_timerIsReady && !_timerComplete && !StoredTimer().empty()) {
        // The floor of 1 keeps a zero wait from dividing by zero.
        _value -= static_cast<float>(frame / std::max(WaitSeconds(), 1.0));
        if (Image* bar = _progress.Get()) bar->SetFillAmount(_value);
        if (_value <= 0) {
            Log::Info("==> Validating time to make sure no speed hack!");
            StartRoutine(ClockCheck());
            // Keeps the next frames from starting more checks. ConfigureWait clears it again if
            // the clock says that time is still left.
            _timerComplete = true;
        }
    }
    if (countIsReady) {
        // Held at zero, so the label stays at "00:00:00" until a clock check unlocks the button.
        tcounter = std::max(_remainingTime * 1000 - frame * 1000.0, 0.0);
        _remainingTime = tcounter / 1000;
        if (Text* label = timeLabel.Get()) label->text = DailyGiftButton::Countdown(tcounter);
    }
}

void DailyReward::rewardClicked() {
    const Text* label = timeLabel.Get();
    // The label serves as the lock: it reads "CLAIM" only after EnableButton, so a second click
    // after the clock check has begun does nothing.
    if (!label || label->text != "CLAIM") return;
    // Must come before the clock check, which reads this key to learn that a claim was made.
    if (SettingsStore* store = Store()) GameKeys::DailyTimer.Write(*store, kStandby);
    StartRoutine(ClockCheck());
    if (Animator* animator = animator_.Get()) {
        animator->SetBool("deactivate", true);
        animator->SetBool("activate", false);
    }
    FXSound::PlayClick();
    ShowPopUp(DailyGiftButton::DrawAmount(minRewardCoinValue, maxRewardCoinValue));
}

void DailyReward::ShowPopUp(int amount) {
    if (GameObject* background = rewardUIBG.Get()) background->SetActive(true);
    GameObject* popUp = rewardUI.Get();
    if (!popUp) return;
    popUp->SetActive(true);
    if (auto* controller = popUp->GetComponent<RewardUIController>()) {
        controller->source = RewardSource::DailyReward;
        controller->Reward(amount);
    }
    // The subscription is dropped at the first close, so each pop-up brings the button back once.
    closed_ = RewardUIController::RewardUIClosed.Subscribe([this] {
        closed_.Reset();
        if (GameObject* button = dailyRewardBtn.Get()) button->SetActive(true);
    });
}

void DailyReward::HideRewardUI() {
    // The background is hidden here directly, while the pop-up is asked to close itself.
    if (GameObject* background = rewardUIBG.Get()) background->SetActive(false);
    if (GameObject* popUp = rewardUI.Get())
        if (auto* controller = popUp->GetComponent<RewardUIController>()) controller->Close();
}

// A plain draw without the rounding used for a claim, so 23 can come out here.
int DailyReward::GetRandomRewardCoins() { return Random::Range(minRewardCoinValue, maxRewardCoinValue); }

// countIsReady is false while the gift is claimable, so an old remainder is not reported.
double DailyReward::SecondsUntilUnlock() const { return countIsReady ? std::max(_remainingTime, 0.0) : 0.0; }

// Running state such as _remainingTime is not declared, as Start and the clock check rebuild it.
void DailyReward::Declare(ComponentDeclaration<DailyReward>& d) {
    d.Field("timeLabel", &DailyReward::timeLabel);
    d.Field("timerButton", &DailyReward::timerButton);
    d.Field("_progress", &DailyReward::_progress);
    d.Field("hours", &DailyReward::hours);
    d.Field("minutes", &DailyReward::minutes);
    d.Field("seconds", &DailyReward::seconds);
    d.Field("rewardUI", &DailyReward::rewardUI);
    d.Field("rewardUIBG", &DailyReward::rewardUIBG);
    d.Field("dailyRewardBtn", &DailyReward::dailyRewardBtn);
    d.Field("minRewardCoinValue", &DailyReward::minRewardCoinValue);
    d.Field("maxRewardCoinValue", &DailyReward::maxRewardCoinValue);
    d.Method("rewardClicked", &DailyReward::rewardClicked);
    d.Method("HideRewardUI", &DailyReward::HideRewardUI);
}

HENSTORM_REGISTER_COMPONENT(DailyReward, &DailyReward::Declare);

}  // namespace henstorm
