/*
 * Sells one item before a level and charges for it only when the level is started. Opening the
 * panel reads the coin balance and clears the stored item; a purchase then stores its item number
 * and lowers the balance shown, while the real coins stay untouched and the price waits in spent_.
 * The start button takes spent_ from the stored coins and sets started_. Disabling the panel
 * without that flag undoes the purchase, so OnDisable must run before spent_ and heathBefore_ are
 * cleared by the next opening.
 */
#include "meta/BeforePlay.h"

#include "gameplay/LevelManager.h"
#include "meta/AllServicesControls.h"
#include "meta/BridgeCalls.h"
#include "meta/FXSound.h"
#include "meta/GameKeys.h"
#include "meta/StoredProgress.h"
#include "meta/TrackingSceneController.h"
#include "platform/base/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ClickBinding.h"
#include "platform/ui/Image.h"

namespace henstorm {

namespace {
// The stored index counts from 0, so callers add 1 for the title and the scene name; without a
// store the key's default is used.
int StoredLevelIndex() {
    const SettingsStore* store = SettingsStore::Current();
    return store ? GameKeys::Level.Read(*store) : GameKeys::Level.defaultValue;
}

void ShowNumber(const ComponentRef<Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}
}  // namespace

int BeforePlay::PriceOf(ShopItem item) {
    switch (item) {
        case ShopItem::GunPickup:
            return 3000;
        case ShopItem::PowerPickup:
            return 2000;
        case ShopItem::Shield:
            return 8000;
        case ShopItem::None:
            break;
    }
    // Reached for None and for numbers outside the enum; the click handler must reject these
    // itself, since a price of 0 passes any balance check that is not negative.
    return 0;
}

void BeforePlay::Start() {
    Time::SetTimeScale(1);
    ClickBinding::Bind(btn_Bullet, *this, [](BeforePlay& s) { s.OnClick_Bough(1); });
    ClickBinding::Bind(btn_Power, *this, [](BeforePlay& s) { s.OnClick_Bough(2); });
    ClickBinding::Bind(btn_Heath, *this, [](BeforePlay& s) { s.OnClick_Bough(3); });
}

// Reads the balance before subscribing, so coins credited while the panel was disabled are
// included.
void BeforePlay::OnEnable() {
    if (text_Level) text_Level->text = "LEVEL " + std::to_string(StoredLevelIndex() + 1);
    spent_ = 0;
    heathBefore_ = -1;
    gold = StoredProgress::Current().Coins();
    ShowNumber(text_Gold, gold);
    coinsCredited_ = AllServicesControls::OnCoinsCredited.Subscribe([this](int) { FollowCredit(); });
    if (SettingsStore* store = SettingsStore::Current()) {
        // Clears what an earlier visit left behind, so an old item is not delivered with the next
        // level.
        GameKeys::Bought.Write(*store, 0);
        GameKeys::BoughtItem.Write(*store, static_cast<int>(ShopItem::None));
    }
}

// Recomputes from the stored coins instead of adding the credited amount, because the purchase is
// not charged yet. With 5000 stored and 3000 spent the label shows 2000; a pack of 5000 makes it
// 10000 - 3000 = 7000.
void BeforePlay::FollowCredit() {
    gold = StoredProgress::Current().Coins() - spent_;
    ShowNumber(text_Gold, gold);
}

void BeforePlay::OnDisable() {
    coinsCredited_.Reset();
    // Closed without starting: nothing was charged, so nothing bought is delivered either (not in the
    // endless scene, not as the shield's free revive).
    if (!started_ && spent_ > 0) {
        if (SettingsStore* store = SettingsStore::Current())
            GameKeys::BoughtItem.Write(*store, static_cast<int>(ShopItem::None));
        // A value of -1 means this opening did not buy the shield, so there is nothing to restore.
        if (heathBefore_ >= 0) LevelManager::CheckBuyHeath = heathBefore_;
    }
    spent_ = 0;
    heathBefore_ = -1;
}

void BeforePlay::OnClick_Bough(int item) {
    FXSound::PlayClick();
    if (count != 0) return;
    const ShopItem bought = static_cast<ShopItem>(item);
    const int price = PriceOf(bought);
    ComponentRef<Button>* button = ButtonOf(bought);
    // An item without a button is refused here, which covers None and unknown numbers.
    if (!button || gold < price) return;
    if (bought == ShopItem::Shield) {
        // The old value must be saved before it is overwritten, or OnDisable could not put it
        // back.
        heathBefore_ = LevelManager::CheckBuyHeath;
        LevelManager::CheckBuyHeath = 1;
    }
    if (SettingsStore* store = SettingsStore::Current()) GameKeys::BoughtItem.Write(*store, item);
    if (*button)
        if (Image* face = (*button)->gameObject().GetComponent<Image>()) face->color = Color::White();
    count = 1;
    // Only noted here, not charged: with 8500 coins the shield leaves 500 on the label while the
    // store still holds 8500.
    spent_ = price;
    gold -= price;
    ShowNumber(text_Gold, gold);
}

void BeforePlay::OnClick_StartBeforePlay() {
    BridgeCalls::HideBanner();
    FXSound::PlayClick();
    sceneName = "Level" + std::to_string(StoredLevelIndex() + 1);
    SceneManager::LoadScene(sceneName);
    // The purchase is charged against the balance as it is now, so coins credited while the panel was
    // open are kept.
    StoredProgress::Current().AddCoins(-spent_);
    // From here on OnDisable keeps the stored item and the shield value.
    started_ = true;
    TrackingSceneController::SetCurrentState(GameState::AdventureScene);
}

void BeforePlay::OnClick_BackBeforePlay() {
    FXSound::PlayClick();
    panel_BeforePlay.SetActive(false);
}

void BeforePlay::OnClick_BackInGame() {
    FXSound::PlayClick();
    SceneManager::LoadScene("Map_Level");
}

// Returns the address of the member itself, so nullptr means the item is not sold, while a valid
// pointer may still hold an unset button reference.
ComponentRef<Button>* BeforePlay::ButtonOf(ShopItem item) {
    switch (item) {
        case ShopItem::GunPickup:
            return &btn_Bullet;
        case ShopItem::PowerPickup:
            return &btn_Power;
        case ShopItem::Shield:
            return &btn_Heath;
        case ShopItem::None:
            break;
    }
    return nullptr;
}

HENSTORM_REGISTER_COMPONENT(BeforePlay, [](ComponentDeclaration<BeforePlay>& d) {
    d.Field("btn_Start", &BeforePlay::btn_Start);
    d.Field("btn_Back", &BeforePlay::btn_Back);
    d.Field("btn_Bullet", &BeforePlay::btn_Bullet);
    d.Field("btn_Power", &BeforePlay::btn_Power);
    d.Field("btn_Heath", &BeforePlay::btn_Heath);
    d.Field("panel_BeforePlay", &BeforePlay::panel_BeforePlay);
    d.Field("text_Gold", &BeforePlay::text_Gold);
    d.Field("text_Level", &BeforePlay::text_Level);
    d.Method("OnClick_Bough", &BeforePlay::OnClick_Bough);
    d.Method("OnClick_StartBeforePlay", &BeforePlay::OnClick_StartBeforePlay);
    d.Method("OnClick_BackBeforePlay", &BeforePlay::OnClick_BackBeforePlay);
    d.Method("OnClick_BackInGame", &BeforePlay::OnClick_BackInGame);
});

}  // namespace henstorm
