/*
 * Offers one of two spin buttons by coin balance and pays out wheel prizes. The balance is read
 * anew on every update, so a payout or a charge made elsewhere changes the offered button without
 * any notification. The prize handlers all end in `Pay`, which differs only by slot number and
 * amount.
 */
#include "meta/SpinWheelController.h"

#include <string>

#include "meta/BridgeCalls.h"
#include "meta/FXSound.h"
#include "meta/LuckyWheel.h"
#include "meta/RewardTally.h"
#include "meta/StoredProgress.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

void SpinWheelController::Update() {
    const bool canPay = StoredProgress::Current().Coins() >= LuckyWheel::kSpinPrice;
    if (GameObject* paid = SpinNormal.Get()) paid->SetActive(canPay);
    if (GameObject* ad = SpinAfterWatchAds.Get()) ad->SetActive(!canPay);
    // Ad readiness is asked for only while the ad button is the one on offer.
    if (!canPay)
        if (Button* adButton = SpinAfterWatchAds1.Get()) adButton->interactable = BridgeCalls::IsRewardAdsReady(false);
}

// An amount of 0 is a losing slot: it plays the losing sound and touches neither the balance nor
// the tally. Slot 3 with a balance of 40 stores 540, and the next update brings the paid button
// back.
void SpinWheelController::Pay(int slot, int coins) {
    if (FXSound::THIS) FXSound::PlayAsClip(coins > 0 ? FXSound::THIS->PlayerGetItem : FXSound::THIS->SpinningLose);
    if (coins > 0) {
        StoredProgress::Current().AddCoins(coins);
        // `AddCoins` only writes the balance, so the save has to follow it here.
        if (SettingsStore* store = SettingsStore::Current()) store->Save();
        RewardTally::Add(RewardSource::Wheel, coins);
    }
    Log::Info(std::to_string(slot));
}

HENSTORM_REGISTER_COMPONENT(SpinWheelController, [](ComponentDeclaration<SpinWheelController>& d) {
    d.Field("SpinNormal", &SpinWheelController::SpinNormal);
    d.Field("SpinAfterWatchAds", &SpinWheelController::SpinAfterWatchAds);
    d.Field("SpinAfterWatchAds1", &SpinWheelController::SpinAfterWatchAds1);
    d.Method("SpinResult1", &SpinWheelController::SpinResult1);
    d.Method("SpinResult2", &SpinWheelController::SpinResult2);
    d.Method("SpinResult3", &SpinWheelController::SpinResult3);
    d.Method("SpinResult4", &SpinWheelController::SpinResult4);
    d.Method("SpinResult5", &SpinWheelController::SpinResult5);
    d.Method("SpinResult6", &SpinWheelController::SpinResult6);
    d.Method("SpinResult7", &SpinWheelController::SpinResult7);
    d.Method("SpinResult8", &SpinWheelController::SpinResult8);
    d.Method("SpinResult9", &SpinWheelController::SpinResult9);
    d.Method("SpinResult10", &SpinWheelController::SpinResult10);
});

}  // namespace henstorm
