/*
 * Runs the coin shop beside the item panel. The two show methods swap which object is active, and
 * the buy methods hand a pack size to the store bridge without waiting for a result. Coins arrive
 * later through the credit event, which rewrites both labels while this component is enabled.
 */
#include "meta/BeforePlayControl.h"

#include <string>

#include "meta/AllServicesControls.h"
#include "meta/BridgeCalls.h"
#include "meta/FXSound.h"
#include "meta/StoredProgress.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

namespace {
// The coin amount itself selects the product in BridgeCalls, so it must equal one of the cases
// there; another number starts no purchase and logs a warning.
void Buy(int coins) {
    FXSound::PlayClick();
    BridgeCalls::PurchaseCoinPack(coins);
}
}  // namespace

void BeforePlayControl::UpdateCoinTxt() {
    const std::string coins = std::to_string(StoredProgress::Current().Coins());
    if (CoinText) CoinText->text = coins;
    if (CoinText1) CoinText1->text = coins;
}

void BeforePlayControl::BP_ShowShop() {
    FXSound::PlayClick();
    BeforePlayObj.SetActive(false);
    ShopObj.SetActive(true);
}

void BeforePlayControl::BP_ShowBeforePanel() {
    FXSound::PlayClick();
    BeforePlayObj.SetActive(true);
    ShopObj.SetActive(false);
}

// Each amount passed below has a matching pack in BridgeCalls::PurchaseCoinPack; change both
// together.
void BeforePlayControl::Buy1_5000Coins() { Buy(5000); }
void BeforePlayControl::Buy2_12000Coins() { Buy(12000); }
void BeforePlayControl::Buy3_30000Coins() { Buy(30000); }
void BeforePlayControl::Buy4_60000Coins() { Buy(60000); }
void BeforePlayControl::Buy5_130000Coins() { Buy(130000); }
void BeforePlayControl::Buy6_350000Coins() { Buy(350000); }

void BeforePlayControl::Awake() { UpdateCoinTxt(); }

void BeforePlayControl::OnEnable() {
    // Catches up on credits that arrived while this component was disabled and not subscribed.
    UpdateCoinTxt();
    coinsCredited_ = AllServicesControls::OnCoinsCredited.Subscribe([this](int) { UpdateCoinTxt(); });
}

// Dropping the token ends the subscription, whose callback holds a raw pointer to this object.
void BeforePlayControl::OnDisable() { coinsCredited_.Reset(); }

HENSTORM_REGISTER_COMPONENT(BeforePlayControl, [](ComponentDeclaration<BeforePlayControl>& d) {
    d.Field("BeforePlayObj", &BeforePlayControl::BeforePlayObj);
    d.Field("ShopObj", &BeforePlayControl::ShopObj);
    d.Field("CoinText", &BeforePlayControl::CoinText);
    d.Field("CoinText1", &BeforePlayControl::CoinText1);
    d.Method("UpdateCoinTxt", &BeforePlayControl::UpdateCoinTxt);
    d.Method("BP_ShowShop", &BeforePlayControl::BP_ShowShop);
    d.Method("BP_ShowBeforePanel", &BeforePlayControl::BP_ShowBeforePanel);
    d.Method("Buy1_5000Coins", &BeforePlayControl::Buy1_5000Coins);
    d.Method("Buy2_12000Coins", &BeforePlayControl::Buy2_12000Coins);
    d.Method("Buy3_30000Coins", &BeforePlayControl::Buy3_30000Coins);
    d.Method("Buy4_60000Coins", &BeforePlayControl::Buy4_60000Coins);
    d.Method("Buy5_130000Coins", &BeforePlayControl::Buy5_130000Coins);
    d.Method("Buy6_350000Coins", &BeforePlayControl::Buy6_350000Coins);
});

}  // namespace henstorm
