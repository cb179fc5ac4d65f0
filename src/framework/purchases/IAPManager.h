#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/ModuleConfigCache.h"
#include "framework/core/SingletonMonoDontDestroy.h"
#include "framework/purchases/EStatusBuyIAP.h"
#include "framework/purchases/IAPKeys.h"
#include "framework/purchases/IAPProductInfo.h"
#include "framework/purchases/IAPSettingInfo.h"
#include "platform/engine/Event.h"
#include "platform/scene/TextAsset.h"
#include "platform/sdk/StoreListener.h"

namespace henstorm {

struct OrrinConfigData;
class PurchaseStore;

/// Sells the game's products through the platform's purchase store, one per run (a child of the core
/// object). When the framework configuration is settled it takes its product list from the remote
/// address, the cached copy or the built-in text, registers the products, and from then on buys by id,
/// answers product questions and reports every outcome through the class-level events. A paid purchase
/// is credited exactly once: its token is recorded with the listeners' credit in one commit of the
/// settings store, and only then is it confirmed to the store; a purchase delivered again whose token
/// was credited is confirmed without a second credit (see docs/purchases.md). Main thread.
class IAPManager : public SingletonMonoDontDestroy<IAPManager>, private StoreListener {
public:
    using CompletedHandler = std::function<void(bool)>;

    /// A purchase succeeded: product id, whether it was a test-mode purchase, the store's receipt.
    static inline Event<const std::string&, bool, const std::string&> OnBuyPurchaseSuccessed;
    /// A purchase failed: the product's store id and the reason's name.
    static inline Event<const std::string&, const std::string&> OnBuyPurchaseFailed;
    /// A restore on the other phone platform finished.
    static inline Event<bool> OnRestorePurchases;

    // Scene data.
    std::string urlConfigInApp;
    const TextAsset* textConfigDefault = nullptr;
    IAPSettingInfo iapSettingInfo;

    /// The completion handler of the purchase in progress; called once, then dropped.
    CompletedHandler onCompleted;
    /// The store, set once it is initialised (it also answers restores and subscriptions).
    PurchaseStore* m_StoreController = nullptr;

    EStatusBuyIAP BuyProductByID(const std::string& productId, CompletedHandler onCompleted = {});
    /// `None` (and nothing called) when no product has that name.
    EStatusBuyIAP BuyProductByName(const std::string& productName, CompletedHandler onCompleted = {});
    /// The first remove-ads product; without one `onCompleted(false)` and `None`.
    EStatusBuyIAP BuyProductRemoveAds(CompletedHandler onCompleted = {});
    void RestorePurchases();
    bool IsRestorePurchases() const;
    void SetIsRestorePurchases(bool value);

    const std::vector<IAPProductInfo>& GetAllProductInfo() const {
        return iapSettingInfo.AndroidProductInfos;
    }
    /// These point into the configuration: for the current call only.
    const IAPProductInfo* GetProductInfoById(const std::string& id) const;
    const IAPProductInfo* GetProductInfoByName(const std::string& name) const;
    const IAPProductInfo* GetProductInfoByIndex(int index) const;
    int GetIndexProduct(const std::string& id) const;
    bool IsConsumableById(const std::string& id) const;
    bool IsNonConsumableById(const std::string& id) const;
    bool IsRemoveAdsById(const std::string& id) const;
    bool IsRemoveAdsByName(const std::string& name) const;
    const IAPProductInfo* GetProductNonConsum(EIapNonConsumableType type) const;
    const IAPProductInfo* GetProductRemoveAds() const;
    std::vector<IAPProductInfo> GetProductHasTag() const;
    std::vector<IAPProductInfo> GetProductWithTag(ETagProduct tag) const;

    bool IsSubscriptionById(const std::string& id) const;
    bool IsSubscriptionByName(const std::string& name) const;
    bool IsSubscriptionActiveById(const std::string& id) const;
    bool IsSubscriptionActiveByName(const std::string& name) const;
    bool IsSubscriptionRemoveAdsActive() const;
    /// In test mode (or the editor) notes the purchase time of a subscription.
    void BuySubscriptionCompleted(const std::string& id);

    bool ProductAvailableToPurchase(const std::string& id) const;
    bool CheckProductBought(const std::string& id) const;
    float GetProductPrice(const IAPProductInfo* product) const;
    float GetProductPriceById(const std::string& id) const;
    float GetProductPriceByName(const std::string& name) const;
    /// `isCurrencyRight` does not change the result.
    std::string GetProductPriceString(const IAPProductInfo* product, bool isCurrencyRight = false) const;
    std::string GetProductPriceStringById(const std::string& id, bool isCurrencyRight = false) const;
    std::string GetProductPriceStringByName(const std::string& name, bool isCurrencyRight = false) const;
    std::string GetIsoCurrencyCode(const IAPProductInfo* product) const;
    std::string GetIsoCurrencyCodeById(const std::string& id) const;
    std::string GetIsoCurrencyCodeByName(const std::string& name) const;

    /// Ready: test mode, or the store initialised.
    bool IsInitialized() const;
    /// Registers the products with the store; nothing when it is already set or in test mode.
    void InitializePurchasing();

protected:
    void Initialization() override;
    void Destroy() override;

private:
    void OrrinCoreManager_OnDownloadOrrinConfigCompleted(const OrrinConfigData& config, bool ok);
    bool ReadConfiguration(const std::string& text);
    /// Test mode or the editor: purchases succeed without a store.
    bool PurchasesWithoutStore() const;
    void CompleteTestPurchase(const std::string& productId);
    bool SubscriptionActive(const IAPProductInfo& product) const;
    /// Calls and drops the handler of the purchase in progress.
    void Answer(bool success);
    /// The store's record of `product`, when the manager is ready and the store knows it.
    const StoreProduct* StoreRecordOf(const IAPProductInfo* product) const;
    PurchaseStore& Store() const;

    void OnInitialized(PurchaseStore& controller) override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;
    void OnPurchaseDeferred(const StoreProduct& product) override;

    EventToken configCompleted_;
    ModuleConfigCache configCache_{std::string(IAPKeys::ConfigText.key),
                                   std::string(IAPKeys::ConfigVersion.key)};
    bool initializeAsked_ = false;
};

}  // namespace henstorm
