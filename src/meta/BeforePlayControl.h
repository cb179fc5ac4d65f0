#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace henstorm {

/// Switches the pre-level screen between the item panel and the coin shop, which sells coin packs for
/// money through the store bridge; its two coin labels follow the stored coins, also when the bridge
/// credits a coin pack while the screen is open. Main thread.
class BeforePlayControl : public Behaviour {
public:
    // Scene data.
    ObjectRef BeforePlayObj;
    ObjectRef ShopObj;
    ComponentRef<Text> CoinText;
    ComponentRef<Text> CoinText1;

    /// Both labels show the stored coins.
    void UpdateCoinTxt();
    /// Click; the coin shop in place of the item panel.
    void BP_ShowShop();
    /// Click; the item panel in place of the coin shop.
    void BP_ShowBeforePanel();
    /// Click; starts the store purchase of a coin pack (credited when the store approves it).
    void Buy1_5000Coins();
    void Buy2_12000Coins();
    void Buy3_30000Coins();
    void Buy4_60000Coins();
    void Buy5_130000Coins();
    void Buy6_350000Coins();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    EventToken coinsCredited_;
};

}  // namespace henstorm
