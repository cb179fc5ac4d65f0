#pragma once

#include <cstdint>

#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace henstorm {

template <class T>
class ComponentDeclaration;

/// The home screen's daily coin gift: claimed once, then locked for its wait (`hours`, `minutes`,
/// `seconds`) or until the next calendar day, with a countdown and a draining bar; a claim pays 20 to
/// 50 coins (a multiple of 5) through the gift pop-up. The state is rebuilt from the stored "_timer"
/// and "_date" on every start, on the local clock. A clock set backwards, or a stored claim time in the
/// future, counts the claim as made now: never unlocked early, never locked longer than the wait.
/// Main thread.
class DailyReward : public Behaviour {
public:
    bool firstTimePlayGame = false;
    ComponentRef<Text> timeLabel;
    ComponentRef<Button> timerButton;
    ComponentRef<Image> _progress;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool _timerComplete = false;
    bool _timerIsReady = false;
    /// Seconds: the wait's start (time of day), its length and what is left.
    double _startTime = 0;
    double _endTime = 0;
    double _remainingTime = 0;
    std::int64_t countforPush = 0;
    std::int64_t countforPush_MiliSeconds = 0;
    float _value = 1;
    ObjectRef rewardUI;
    ObjectRef rewardUIBG;
    ObjectRef dailyRewardBtn;
    int minRewardCoinValue = 20;
    int maxRewardCoinValue = 50;
    double tcounter = 0;
    bool countIsReady = false;

    /// The claim button's action: only while it reads "CLAIM".
    void rewardClicked();
    void HideRewardUI();
    int GetRandomRewardCoins();
    /// When the gift unlocks, seconds of local time from now (0 when claimable), for the summary.
    double SecondsUntilUnlock() const;

    void Start() override;
    void Update() override;

    static void Declare(ComponentDeclaration<DailyReward>& declaration);

private:
    Routine ClockCheck();
    void UpdateTime();
    void ConfigureWait();
    /// Counts the claim as made now.
    void RestampNow();
    double WaitSeconds() const { return hours * 3600.0 + minutes * 60.0 + seconds; }
    void EnableButton();
    void DisableButton(const char* text);
    void ShowPopUp(int amount);

    ComponentRef<Animator> animator_;
    EventToken closed_;
};

}  // namespace henstorm
