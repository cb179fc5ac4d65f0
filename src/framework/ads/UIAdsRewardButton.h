#pragma once

#include "framework/ads/PendingCall.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace henstorm {

/// Sits on a button that offers a rewarded ad: every `_timeCheckAd` seconds of real time it asks whether
/// one is ready (never starting a load), shows the loading marker while none is and lets the button be
/// pressed only when one is. Showing the ad is the button's own click action. Main thread.
class UIAdsRewardButton : public Behaviour {
public:
    ObjectRef _loadingGO;
    ComponentRef<Button> _buttonAd;
    float _timeCheckAd = 2.0f;

    void Start() override;
    /// One poll: the marker and the button follow the answer; an absent one is skipped.
    void CheckLoading();

private:
    void ScheduleNextCheck();

    PendingCall nextCheck_;
};

}  // namespace henstorm
