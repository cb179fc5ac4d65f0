#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace henstorm {

template <class T>
class ComponentDeclaration;

/// The home screen's daily event: inside its time-of-day window (`StartTime` to `EndTime`) a rewarded ad
/// pays 5 to 20 coins (a multiple of 5), as long as free views are left ("FreeAdsNumber", at most 10);
/// before the window it waits, and after it the views are refilled to 10 when they were used up. The
/// state is rebuilt from the clock and the stored count on every start. Main thread.
class DailyEvent : public Behaviour {
public:
    static constexpr int kMaxFreeViews = 10;

    ComponentRef<Button> timerButton;
    ComponentRef<Text> timeLabel;
    std::string StartTime = "09:00:00";
    std::string EndTime = "21:00:00";
    /// Seconds of the day.
    double eventStartTime = 0;
    double eventEndTime = 0;
    double currentTime = 0;
    /// Seconds to the next check, and its milliseconds being counted down.
    double _remainingTime = 0;
    double tcounter = 0;
    bool timerSet = false;
    bool countIsReady = false;
    bool countIsReady2 = false;
    ObjectRef rewardUI;
    ObjectRef rewardUIBG;
    ObjectRef dailyRewardBtn;
    int minRewardCoinValue = 5;
    int maxRewardCoinValue = 20;
    ComponentRef<Text> CountNumAds;

    /// The button's action: a rewarded ad for coins while active and views are left.
    void FreeCoinWatchAds();
    /// The coins after a completed rewarded ad.
    void FreeAdsCallBack();
    void HideRewardUI();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Declare(ComponentDeclaration<DailyEvent>& declaration);

private:
    Routine ClockCheck();
    void StartClockCheck();
    void Evaluate(int views, bool adReady);
    void Active(double seconds);
    void Waiting(double seconds);
    void WaitingStep(float frame);
    void ShowPopUp(int amount);
    static int FreeViews();
    static void ChangeFreeViews(int delta);

    ComponentRef<Animator> animator_;
    bool checking_ = false;
    int shownViews_ = -1;
    EventToken receiver_;
    EventToken closed_;
};

}  // namespace henstorm
