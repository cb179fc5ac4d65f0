#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace henstorm {

/// The lucky wheel panel's prize handlers (each slot's prize calls one) and its choice of spin button:
/// the paid one while the balance holds 100 coins, else the rewarded-ad one, interactable while an ad
/// is ready. Main thread.
class SpinWheelController : public Behaviour {
public:
    ObjectRef SpinNormal;
    ObjectRef SpinAfterWatchAds;
    ComponentRef<Button> SpinAfterWatchAds1;

    void SpinResult1() { Pay(1, 100); }
    void SpinResult2() { Pay(2, 0); }
    void SpinResult3() { Pay(3, 500); }
    void SpinResult4() { Pay(4, 0); }
    void SpinResult5() { Pay(5, 1000); }
    void SpinResult6() { Pay(6, 0); }
    void SpinResult7() { Pay(7, 50000); }
    void SpinResult8() { Pay(8, 0); }
    void SpinResult9() { Pay(9, 2000); }
    void SpinResult10() { Pay(10, 0); }

    void Update() override;

private:
    /// Puts the prize's sound on the effect source, adds the coins and saves, logs the slot.
    static void Pay(int slot, int coins);
};

}  // namespace henstorm
