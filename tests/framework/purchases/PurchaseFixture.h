#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/FrameworkFixture.h"
#include "framework/purchases/IAPManager.h"
#include "platform/engine/Application.h"
#include "platform/sdk/SandboxPurchaseStore.h"
#include "support/TempFolder.h"

namespace henstorm::test {

/// The sandbox store of these tests: three products, answers after 0.1 s.
inline std::string PurchaseSandbox(const std::string& outcome = "approve") {
    return R"({"purchases": {"outcome": ")" + outcome + R"(", "answerSeconds": 0.1, "products": [
        {"id": "coins.small", "price": 0.99},
        {"id": "coins.big", "price": 4.99, "currency": "EUR", "priceText": "4,99 €"},
        {"id": "noads", "price": 2.99}]}})";
}

/// The products the game sells in these tests.
inline const char* kProducts = R"({"AndroidProductInfos": [
    {"Id": "coins.small", "Name": "Small", "Price": 1.5, "Coin": 500},
    {"Id": "coins.big", "Name": "Big", "Price": 5, "Coin": 12000, "InAppTag": 2},
    {"Id": "noads", "Name": "No ads", "Price": 3, "Type": 1, "nonConsumableType": 1},
    {"Id": "vip", "Name": "Vip", "Price": 9, "Type": 2, "nonConsumableType": 1, "TimeSubscription": 60}]})";

/// A framework world with the purchase manager under the core, as the start-up scene holds it, and a
/// record of its events.
class PurchaseFixture : public FrameworkFixture {
protected:
    explicit PurchaseFixture(const std::string& sandbox = PurchaseSandbox()) : FrameworkFixture(sandbox) {
        // A credit counts once it is committed, so the settings need a file.
        std::string error;
        EXPECT_TRUE(store.Open(folder.File("settings.db"), &error)) << error;
        succeeded = IAPManager::OnBuyPurchaseSuccessed.Subscribe(
            [this](const std::string& id, bool test, const std::string& receipt) {
                successes.push_back({id, test, receipt});
            });
        failed = IAPManager::OnBuyPurchaseFailed.Subscribe(
            [this](const std::string& id, const std::string& reason) {
                failures.push_back(id + ":" + reason);
            });
    }

    struct Success {
        std::string id;
        bool test;
        std::string receipt;
    };

    /// Makes the manager (with `products` built in) and the core, and runs until the configuration is
    /// settled and, unless in test mode, the store has answered.
    IAPManager& Start(const std::string& products = kProducts) {
        productText.text = products;
        GameObject& object = world->CreateObject("IAPManager", nullptr, false);
        manager = &object.AddComponent<IAPManager>();
        manager->textConfigDefault = &productText;
        object.SetActive(true);
        MakeCore();
        world.StepSeconds(0.5);
        return *manager;
    }

    SandboxPurchaseStore& Store() {
        return static_cast<SandboxPurchaseStore&>(SdkServices::Of(world.world()).purchases());
    }

    TempFolder folder;
    IAPManager* manager = nullptr;
    TextAsset productText{"config/Products.json", ""};
    std::vector<Success> successes;
    std::vector<std::string> failures;
    EventToken succeeded, failed;
};

}  // namespace henstorm::test
