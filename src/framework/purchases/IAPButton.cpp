/*
 * Drives a shop button that shows one product and starts its purchase. Start normalises the ids,
 * wires the click and schedules Init; Init looks the product up, stores it and fills the labels;
 * Buy uses that stored product. Until a lookup has succeeded, a click does nothing.
 */
#include "framework/purchases/IAPButton.h"

#include <algorithm>

#include "framework/purchases/IAPManager.h"
#include "framework/purchases/ShortestNumber.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace henstorm {
namespace {

// The labels fill in once the product configuration has had a moment to arrive.
constexpr float kInitDelaySeconds = 0.1f;

void ToLower(std::string& text) {
    // Taking each character as unsigned char matters, since tolower is undefined for negative
    // values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
}

}  // namespace

void IAPButton::Start() {
    // Lower-casing comes before the delayed Init, which searches by this id.
    ToLower(productIdAndroid);
    ToLower(productIdIOS);
    // A button that is already assigned wins; the child named "Buy" is only a fallback.
    if (!btnBuy) {
        if (Transform* buy = transform().Find("Buy")) btnBuy = buy->gameObject().GetComponent<Button>();
    }
    if (Button* button = btnBuy.Get()) {
        // Clearing first means one click leads to one Buy call, but it also drops listeners that
        // others added before Start.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = ComponentRef<IAPButton>(this)] {
            if (IAPButton* shown = self.Get()) shown->Buy();
        });
    }
    // The callback looks the component up again when it fires, because the button may be gone by
    // then.
    Tween::DelayedCall(
        kInitDelaySeconds,
        [self = ComponentRef<IAPButton>(this)] {
            if (IAPButton* shown = self.Get()) shown->Init();
        },
        true);
}

void IAPButton::Init() {
    const IAPManager* manager = IAPManager::Instance();
    // Leaving early here or below keeps the labels as they were and stores no product.
    if (productIdAndroid.empty() || !manager) return;
    const IAPProductInfo* product = manager->GetProductInfoById(productIdAndroid);
    if (!product) return;
    productInfo = *product;
    // Only products that grant coins by amount get the count and the gem icon; for a
    // non-consumable both stay untouched.
    if (!product->IsNonConsumable()) {
        if (textGems) textGems->text = "x " + std::to_string(product->Coin);
        if (iconGem) iconGem->gameObject().SetActive(true);
    }
    if (textPrices) textPrices->text = ShortestNumber(product->Price) + " $";
}

void IAPButton::Init(const IAPProductInfo* androidInfo, const IAPProductInfo* iosInfo) {
    // A null argument keeps the current id. This overload only sets ids; the labels change when
    // the Init without arguments runs.
    if (androidInfo) productIdAndroid = androidInfo->Id;
    if (iosInfo) productIdIOS = iosInfo->Id;
}

void IAPButton::Buy() {
    if (!productInfo) return;
    if (IAPManager* manager = IAPManager::Instance()) manager->BuyProductByID(productInfo->Id);
}

HENSTORM_REGISTER_COMPONENT(IAPButton, [](ComponentDeclaration<IAPButton>& d) {
    d.Field("productIdAndroid", &IAPButton::productIdAndroid);
    d.Field("productIdIOS", &IAPButton::productIdIOS);
    d.Field("textGems", &IAPButton::textGems);
    d.Field("textPrices", &IAPButton::textPrices);
    d.Field("iconGem", &IAPButton::iconGem);
    d.Field("btnBuy", &IAPButton::btnBuy);
    d.Method("Buy", &IAPButton::Buy);
    // Init is overloaded, so the cast is needed to pick the form without arguments.
    d.Method("Init", static_cast<void (IAPButton::*)()>(&IAPButton::Init));
});

}  // namespace henstorm
