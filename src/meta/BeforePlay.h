#pragma once

#include <string>

#include "meta/ShopItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace henstorm {

/// The pre-level shop: the level's title and the coin balance, three items bought with coins (at most
/// one per visit of the scene), and the start button that charges the purchase and loads the level. On
/// the level map a level button opens it; in a play scene the end screens open it for a replay. Main
/// thread.
class BeforePlay : public Behaviour {
public:
    // Scene data. Start and back are bound in the scene.
    ComponentRef<Button> btn_Start;
    ComponentRef<Button> btn_Back;
    ComponentRef<Button> btn_Bullet;
    ComponentRef<Button> btn_Power;
    ComponentRef<Button> btn_Heath;
    ObjectRef panel_BeforePlay;
    ComponentRef<Text> text_Gold;
    ComponentRef<Text> text_Level;

    /// The scene the start button loads: "Level" + (stored "Level" + 1).
    std::string sceneName;
    /// 1 once an item was bought; stays while this object lives (one purchase per scene visit).
    int count = 0;
    /// The balance shown: the stored coins less what was bought in this opening of the panel.
    int gold = 0;

    /// The price in coins of `item` (0 for none).
    static int PriceOf(ShopItem item);

    /// Click; buys item 1, 2 or 3 when nothing was bought in this visit and the balance holds its price.
    void OnClick_Bough(int item);
    /// Hides the banner, clicks, loads the level, charges the purchase and enters the adventure state.
    void OnClick_StartBeforePlay();
    /// Click; closes the panel (the level map stays).
    void OnClick_BackBeforePlay();
    /// Click; back to the level map (the panel inside a play scene).
    void OnClick_BackInGame();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ComponentRef<Button>* ButtonOf(ShopItem item);

    /// A coin pack credited while the panel is open (the coin shop beside it) adds to the balance shown.
    void FollowCredit();

    EventToken coinsCredited_;
    int spent_ = 0;         // price of this opening's purchase, charged by the start button
    int heathBefore_ = -1;  // LevelManager::CheckBuyHeath before this opening bought the shield
    bool started_ = false;  // the start button was pressed: what was bought is delivered
};

}  // namespace henstorm
