#pragma once

#include <optional>
#include <string>

#include "framework/purchases/IAPProductInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

class Button;
class Image;
class Text;

/// A button that shows one product (its coins and configured price) and buys it on a tap. Main thread.
class IAPButton : public Behaviour {
public:
    // Scene data.
    std::string productIdAndroid;
    std::string productIdIOS;
    ComponentRef<Text> textGems;
    ComponentRef<Text> textPrices;
    ComponentRef<Image> iconGem;
    /// Found on the child "Buy" when not set.
    ComponentRef<Button> btnBuy;

    /// The product shown, once `Init` found it.
    std::optional<IAPProductInfo> productInfo;

    /// Looks the product up and fills the labels.
    void Init();
    /// Takes the two products' ids (each only when given).
    void Init(const IAPProductInfo* androidInfo, const IAPProductInfo* iosInfo);
    /// Buys the product shown; nothing before `Init` found it.
    void Buy();
    const std::string& GetProductId() const { return productIdAndroid; }

    void Start() override;
};

}  // namespace henstorm
