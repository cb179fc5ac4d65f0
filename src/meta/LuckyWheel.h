#pragma once

#include <vector>

#include "meta/WheelSlot.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"

namespace henstorm {

template <class T>
class ComponentDeclaration;

/// The home screen's prize wheel: slots of equal size around a disc, a weighted draw, a spin of several
/// turns that slows down onto the chosen slot while the selector at the top flicks at every slot it
/// passes, then the finish event, the collect delay and the slot's prize calls, exactly once per spin.
/// The game's additions: the paid spin (100 coins), the spin for a rewarded ad, and the paid button
/// enabled again when the wheel stops. Main thread.
class LuckyWheel : public Behaviour {
public:
    static constexpr int kSpinPrice = 100;

    /// Raised with the slot index when the wheel has stopped (before the collect delay).
    Event<int> onSpinFinished;

    // Scene data.
    ObjectRef wheel;
    ObjectRef selector;
    std::vector<WheelSlot> slots;
    float spinSeconds = 4.2f;
    int turns = 5;
    float collectDelay = 0.6f;
    ComponentRef<Button> SpinNormalBtn;

    /// The paid spin: 100 coins, or the refusal sound when they are not there.
    void StartSpinning();
    /// Asks for a rewarded ad; the spin comes when it completes.
    void StartSpinningFreeAds();
    /// The free spin after a completed rewarded ad.
    void SpinningCallBackAfterWatchVideoAds();
    /// Spins to a slot drawn by weight, or to `forcedSlot` when it is one.
    void Spin(int forcedSlot = -1);

    bool spinning() const { return spinning_; }
    /// The slot of the last spin, or -1.
    int lastSlot() const { return lastSlot_; }
    /// The slot under the selector for a wheel turned by `degrees` (counter-clockwise; slots are numbered
    /// clockwise from the top at 0).
    int SlotAt(float degrees) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Declare(ComponentDeclaration<LuckyWheel>& declaration);

private:
    int Draw() const;
    void Stopped(int slot);
    float SlotDegrees() const { return 360.0f / static_cast<float>(slots.empty() ? 1 : slots.size()); }

    bool spinning_ = false;
    int lastSlot_ = -1;
    int passedSlot_ = 0;
    float selectorSwing_ = 0;
    TweenHandle collect_;
    EventToken freeSpinReceiver_;
};

}  // namespace henstorm
