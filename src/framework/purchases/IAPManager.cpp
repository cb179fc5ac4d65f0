/*
 * Takes the product list from configuration text, registers it with the store and turns the
 * store's answers into handler calls and events. Initialization waits for the core configuration,
 * a text is then read into iapSettingInfo, and InitializePurchasing hands the products over;
 * OnInitialized delivers the store object that later calls depend on. A purchase leaves through
 * BuyProductByID and comes back through one of the listener callbacks, which share the single
 * onCompleted handler. In test mode and in the editor a short delay stands in for the store, and
 * product questions are answered from the configuration wherever the store has no record.
 */
#include "framework/purchases/IAPManager.h"

#include "framework/ads/AdsManager.h"
#include "framework/analytics/AppsFlyerManager.h"
#include "framework/core/ModuleConfigCache.h"
#include "framework/core/OrrinCoreManager.h"
#include "framework/core/VoskMobileUtils.h"
#include "framework/purchases/IAPKeys.h"
#include "framework/purchases/PurchaseCredits.h"
#include "framework/purchases/ShortestNumber.h"
#include "platform/engine/Application.h"
#include "platform/engine/FaultPoint.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/sdk/PurchaseStore.h"
#include "platform/sdk/SdkServices.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tween.h"

namespace henstorm {
namespace {

// The delay lets BuyProductByID return its status before the handler runs, the same order a caller
// sees with a real store.
constexpr float kTestPurchaseSeconds = 0.25f;
constexpr float kPriceWithoutProduct = 1.99f;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// An id of "vip" gives "IAP_SUB_vip". BuySubscriptionCompleted writes and SubscriptionActive reads
// through this one function, so the two cannot drift apart.
std::string SubscriptionKey(const std::string& id) { return std::string(IAPKeys::SubscriptionPrefix) + id; }

// Guards the cast to StoreProductType in InitializePurchasing. A product of another type stays in
// the list for lookups but is not registered with the store.
bool IsRegistrableType(InAppProductType type) {
    return type == InAppProductType::Consumable || type == InAppProductType::NonConsumable ||
           type == InAppProductType::Subscription;
}

// App-open ads are held back while the store's purchase sheet is up: coming back from it is no return
// from the background.
void AllowAppOpen(bool allow) {
    // BuyProductByID passes false just before the purchase starts, and ProcessPurchase,
    // OnPurchaseFailed and OnPurchaseDeferred pass true again. A further store answer added later
    // has to do the same, or app-open ads stay held back.
    if (AdsManager* ads = AdsManager::Instance()) ads->CanShowAppOpen(allow);
}

}  // namespace

void IAPManager::Initialization() {
    Log::Info("Orrin IAPManager created realtimeSinceStartup:" +
              std::to_string(Time::realtimeSinceStartup()));
    // The callback captures a plain `this`, so its token is kept as a member and Destroy resets
    // it.
    configCompleted_ = OrrinCoreManager::WhenConfigSettled([this](const OrrinConfigData& config, bool ok) {
        OrrinCoreManager_OnDownloadOrrinConfigCompleted(config, ok);
    });
}

void IAPManager::Destroy() { configCompleted_.Reset(); }

void IAPManager::OrrinCoreManager_OnDownloadOrrinConfigCompleted(const OrrinConfigData& config, bool) {
    // An empty address in the core configuration keeps the one from the scene data.
    if (!config.urlInAppPurchase.empty()) urlConfigInApp = config.urlInAppPurchase;
    const OrrinCoreManager* core = OrrinCoreManager::Instance();
    // No text is read on this path; registration goes ahead with the products iapSettingInfo
    // already holds.
    if (!core || !core->IsGetConfigOnline) return InitializePurchasing();
    // The result of ReadConfiguration tells the cache whether a text was usable. The second
    // callback ignores which source supplied it, because registration is the same for each.
    StartRoutine(configCache_.Settle(
        urlConfigInApp, config.versionIAP, textConfigDefault,
        [this](const std::string& text) { return ReadConfiguration(text); },
        [this](ModuleConfigCache::Source) { InitializePurchasing(); }));
}

bool IAPManager::ReadConfiguration(const std::string& text) {
    std::string error;
    // Read writes to iapSettingInfo only when it succeeds, so a refused text leaves the earlier
    // products in place.
    if (IAPSettingInfo::Read(text, iapSettingInfo, error)) return true;
    Log::Warning("Orrin IAPManager product configuration refused: " + error);
    return false;
}

void IAPManager::InitializePurchasing() {
    // isTestIAP can come from the text just read, so this check belongs after ReadConfiguration.
    // initializeAsked_ covers the time between the request and OnInitialized, when
    // m_StoreController is still null and a second call would register everything twice.
    if (m_StoreController || iapSettingInfo.isTestIAP || initializeAsked_) return;
    initializeAsked_ = true;
    std::vector<StoreProductDefinition> definitions;
    // This is the list GetAllProductInfo serves on every platform, so registered products and the
    // ones lookups find share one source.
    for (const IAPProductInfo& product : iapSettingInfo.AndroidProductInfos)
        if (IsRegistrableType(product.Type))
            definitions.push_back({product.Id, static_cast<StoreProductType>(product.Type)});
    Store().Initialize(std::move(definitions), *this);
}

bool IAPManager::IsInitialized() const { return iapSettingInfo.isTestIAP || m_StoreController != nullptr; }

// Wider than the test mode check in IsInitialized: in the editor purchases are simulated even with
// isTestIAP off, while IsInitialized still waits for a store there.
bool IAPManager::PurchasesWithoutStore() const { return iapSettingInfo.isTestIAP || Application::isEditor(); }

PurchaseStore& IAPManager::Store() const { return SdkServices::Of(gameObject().world()).purchases(); }

// ---- Buying ----

EStatusBuyIAP IAPManager::BuyProductByID(const std::string& productId, CompletedHandler handler) {
    // Stored before the outcome is known, because the answer arrives later through
    // CompleteTestPurchase or a store callback. Each refusal below clears it without calling it,
    // so the caller learns of a refusal from the returned status alone.
    onCompleted = std::move(handler);
    if (PurchasesWithoutStore()) {
        Log::Info("Orrin BuyProductByID productId:" + productId +
                  " by isTestIAP:" + TrueFalse(iapSettingInfo.isTestIAP));
        if (!GetProductInfoById(productId)) {
            // Without a store nothing else would stop a purchase of a product the game does not sell.
            Log::Warning("BuyProductID: FAIL. '" + productId + "' is not in the product configuration");
            onCompleted = {};
            return EStatusBuyIAP::NotContainInStore;
        }
        // Success is returned at once, while the handler and the event follow a quarter of a
        // second later. The manager may be gone by then, so the callback holds a ComponentRef and
        // does nothing when it no longer resolves.
        Tween::DelayedCall(
            kTestPurchaseSeconds,
            [self = ComponentRef<IAPManager>(this), productId] {
                if (IAPManager* manager = self.Get()) manager->CompleteTestPurchase(productId);
            },
            true);
        return EStatusBuyIAP::Success;
    }
    if (!m_StoreController) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        onCompleted = {};
        return EStatusBuyIAP::NotInitializeIAP;
    }
    const StoreProduct* product = m_StoreController->WithId(productId);
    if (product && product->availableToPurchase) {
        // Has to come before InitiatePurchase: if the store answered during that call, a later
        // false would undo the true set by the answer.
        AllowAppOpen(false);
        Log::Info("Purchasing product asynchronously: '" + product->id + "'");
        m_StoreController->InitiatePurchase(productId, "developerPayload");
        // Only says that the request was made; the outcome comes through ProcessPurchase,
        // OnPurchaseFailed or OnPurchaseDeferred.
        return EStatusBuyIAP::InProcess;
    }
    Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    onCompleted = {};
    return EStatusBuyIAP::NotContainInStore;
}

EStatusBuyIAP IAPManager::BuyProductByName(const std::string& productName, CompletedHandler handler) {
    const IAPProductInfo* product = GetProductInfoByName(productName);
    if (!product) return EStatusBuyIAP::None;
    return BuyProductByID(product->Id, std::move(handler));
}

EStatusBuyIAP IAPManager::BuyProductRemoveAds(CompletedHandler handler) {
    const IAPProductInfo* product = GetProductRemoveAds();
    if (!product) {
        // The handler is called directly and onCompleted is left alone, so a purchase already in
        // progress keeps its own handler.
        if (handler) handler(false);
        return EStatusBuyIAP::None;
    }
    return BuyProductByID(product->Id, std::move(handler));
}

void IAPManager::CompleteTestPurchase(const std::string& productId) {
    // The purchase time is noted first, so that a handler or listener asking
    // IsSubscriptionActiveById already has the stamp to go by. The receipt passed below is empty
    // because no store issued one.
    BuySubscriptionCompleted(productId);
    Answer(true);
    OnBuyPurchaseSuccessed.Raise(productId, true, "");
}

void IAPManager::Answer(bool success) {
    // The member is emptied before the call. A handler may therefore start another purchase
    // without its new handler being wiped afterwards, and a second Answer finds nothing to call.
    if (CompletedHandler handler = std::exchange(onCompleted, {})) handler(success);
}

// ---- Store answers ----

void IAPManager::OnInitialized(PurchaseStore& controller) {
    Log::Info("IAPManager OnInitialized: PASS");
    // Must be set before RestorePurchases, which gives up when IsInitialized is false.
    m_StoreController = &controller;
    RestorePurchases();
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    // m_StoreController stays null after a failure, so outside test mode and the editor
    // BuyProductByID returns NotInitializeIAP and prices come from the configuration.
    std::string line =
        "IAPManager OnInitializeFailed InitializationFailureReason:" + std::string(ReasonName(reason));
    if (!message.empty()) line += ", message:" + message;
    Log::Info(line);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const StorePurchase& purchase) {
    // The two fault points enclose the credit: this one is reached before anything is recorded,
    // the other after the commit but before the store is told Complete.
    FaultPoint::Reach("purchase.after-store-success");
    AllowAppOpen(true);
    const IAPProductInfo* product = GetProductInfoById(purchase.productId);
    if (!product) {
        // Left unconfirmed: the store keeps it, and a configuration that sells the product credits it.
        Log::Warning("Orrin IAPManager ProcessPurchase: '" + purchase.productId +
                     "' is not in the product configuration; nothing credited, left unconfirmed");
        Answer(false);
        return PurchaseProcessingResult::Pending;
    }
    PurchaseCredits credits(SettingsStore::Current());
    // The token identifies one purchase, not the product, so buying the same consumable again
    // brings a new credit while a repeated delivery does not.
    if (credits.IsCredited(purchase.token)) {
        Log::Info("Orrin IAPManager ProcessPurchase: " + purchase.token +
                  " was credited before; confirmed again");
        return PurchaseProcessingResult::Complete;
    }
    // Recorded before the handler and the listeners run, so that the token and whatever they write
    // to the settings store go into the same Commit. Saving the two apart would let an
    // interruption between them lose the credit or give it twice.
    credits.Record(purchase.token);
    Answer(true);
    OnBuyPurchaseSuccessed.Raise(purchase.productId, false, purchase.receipt);
    // Comes after the listeners, since it has to include their changes. Complete may be returned
    // only once this has succeeded; confirming earlier would leave no purchase to deliver again if
    // the save were lost.
    if (!credits.Commit()) {
        Log::Error("Orrin IAPManager ProcessPurchase: the credit of " + purchase.token +
                   " is not saved yet; the store keeps the purchase until it is");
        return PurchaseProcessingResult::Pending;
    }
    FaultPoint::Reach("purchase.after-credit");
    // Tracking sits behind the commit and behind the return for credited tokens, so a repeated
    // delivery of a credited purchase is not reported again. Without a store record there is no
    // price or currency to send, and the purchase still completes.
    if (const StoreProduct* known =
            m_StoreController ? m_StoreController->WithId(purchase.productId) : nullptr) {
        if (AppsFlyerManager* tracker = AppsFlyerManager::Instance())
            tracker->TrackPurchase(ShortestNumber(known->metadata.localizedPrice), purchase.productId,
                                   known->metadata.isoCurrencyCode, "1");
    }
    return PurchaseProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    Answer(false);
    // Listeners get the store-specific id here, whereas the success event carries the id used for
    // the configuration lookup. The two may differ, so compare with care.
    OnBuyPurchaseFailed.Raise(product.storeSpecificId, std::string(ReasonName(reason)));
    AllowAppOpen(true);
    Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
              "', PurchaseFailureReason: " + std::string(ReasonName(reason)));
}

void IAPManager::OnPurchaseDeferred(const StoreProduct& product) {
    // Not bought yet: the store delivers it once the payment is approved, possibly at a later start.
    Answer(false);
    // The sheet is finished with even though the payment is still open. If the purchase is
    // approved later, ProcessPurchase credits it, but the handler was already told false and is
    // gone.
    AllowAppOpen(true);
    Log::Info("Orrin IAPManager purchase of '" + product.id + "' awaits the payment's approval");
}

// ---- Restore ----

void IAPManager::RestorePurchases() {
    Log::Info("<color=blue>RestorePurchases Start</color>");
    // Test mode passes this check without a store, which is why a null m_StoreController is
    // handled again further down.
    if (!IsInitialized()) return Log::Info("RestorePurchases FAIL. Not initialized.");
    const RuntimePlatform platform = Application::platform();
    // Android makes no restore request: only the flag is written, and OnRestorePurchases is not
    // raised.
    if (platform == RuntimePlatform::Android) return SetIsRestorePurchases(true);
    if (platform != RuntimePlatform::IPhonePlayer && platform != RuntimePlatform::OSXPlayer) {
        Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " +
                  std::string(RuntimePlatformName(platform)));
        return;
    }
    Log::Info("RestorePurchases started ...");
    // The restore may end after the manager is gone, so only the flag depends on it; the event is
    // class-level and is raised regardless. The flag is set for either result and so records that
    // a restore ended, not that it brought something back.
    auto finished = [self = ComponentRef<IAPManager>(this)](bool result) {
        Log::Info(std::string("RestorePurchases continuing: ") + TrueFalse(result) +
                  ". If no further messages, no purchases available to restore.");
        if (IAPManager* manager = self.Get()) manager->SetIsRestorePurchases(true);
        OnRestorePurchases.Raise(result);
    };
    // Test mode is ready without a store, and there is nothing to restore from then.
    if (!m_StoreController) return finished(false);
    m_StoreController->RestoreTransactions(std::move(finished));
}

bool IAPManager::IsRestorePurchases() const {
    const SettingsStore* store = SettingsStore::Current();
    // A missing settings store reads as not restored, and SetIsRestorePurchases drops its write in
    // that case.
    return store && IAPKeys::IsRestorePurchases.Read(*store) != 0;
}

void IAPManager::SetIsRestorePurchases(bool value) {
    if (SettingsStore* store = SettingsStore::Current())
        IAPKeys::IsRestorePurchases.Write(*store, value ? 1 : 0);
}

// ---- Product questions ----

const IAPProductInfo* IAPManager::GetProductInfoById(const std::string& id) const {
    // Configurations read from text hold each id once, so the first match is the only one.
    for (const IAPProductInfo& product : GetAllProductInfo())
        if (product.Id == id) return &product;
    return nullptr;
}

const IAPProductInfo* IAPManager::GetProductInfoByName(const std::string& name) const {
    // Names are not checked for duplicates when the configuration is read; with two equal names
    // the first in list order wins.
    for (const IAPProductInfo& product : GetAllProductInfo())
        if (product.Name == name) return &product;
    return nullptr;
}

const IAPProductInfo* IAPManager::GetProductInfoByIndex(int index) const {
    const auto& products = GetAllProductInfo();
    if (index < 0 || static_cast<std::size_t>(index) >= products.size()) return nullptr;
    return &products[static_cast<std::size_t>(index)];
}

int IAPManager::GetIndexProduct(const std::string& id) const {
    const IAPProductInfo* product = GetProductInfoById(id);
    // The pointer lies inside the same vector, so the difference is its position: the third
    // product gives 2. The -1 for an unknown id turns into null when passed to
    // GetProductInfoByIndex.
    return product ? static_cast<int>(product - GetAllProductInfo().data()) : -1;
}

bool IAPManager::IsConsumableById(const std::string& id) const {
    const IAPProductInfo* product = GetProductInfoById(id);
    // An unknown id answers false here and in IsNonConsumableById, so false from one does not
    // imply true from the other; a subscription also gets false from both.
    return product && product->IsConsumable();
}

bool IAPManager::IsNonConsumableById(const std::string& id) const {
    const IAPProductInfo* product = GetProductInfoById(id);
    return product && product->IsNonConsumable();
}

bool IAPManager::IsRemoveAdsById(const std::string& id) const {
    const IAPProductInfo* product = GetProductInfoById(id);
    return product && product->IsTypeRemoveAds();
}

bool IAPManager::IsRemoveAdsByName(const std::string& name) const {
    const IAPProductInfo* product = GetProductInfoByName(name);
    return product && product->IsTypeRemoveAds();
}

const IAPProductInfo* IAPManager::GetProductNonConsum(EIapNonConsumableType type) const {
    for (const IAPProductInfo& product : GetAllProductInfo())
        if (product.IsNonConsumable() && product.nonConsumableType == type) return &product;
    return nullptr;
}

const IAPProductInfo* IAPManager::GetProductRemoveAds() const {
    // Finds non-consumables only. A subscription that removes ads is covered by
    // IsSubscriptionRemoveAdsActive instead.
    for (const IAPProductInfo& product : GetAllProductInfo())
        if (product.IsTypeRemoveAds()) return &product;
    return nullptr;
}

std::vector<IAPProductInfo> IAPManager::GetProductHasTag() const {
    // The products are copied, so unlike the pointers from the lookups this result survives a
    // configuration being read again.
    std::vector<IAPProductInfo> tagged;
    for (const IAPProductInfo& product : GetAllProductInfo())
        if (product.HasTag()) tagged.push_back(product);
    return tagged;
}

std::vector<IAPProductInfo> IAPManager::GetProductWithTag(ETagProduct tag) const {
    std::vector<IAPProductInfo> tagged;
    // Asking for ETagProduct::None returns the untagged products.
    for (const IAPProductInfo& product : GetAllProductInfo())
        if (product.InAppTag == tag) tagged.push_back(product);
    return tagged;
}

// ---- Subscriptions ----

void IAPManager::BuySubscriptionCompleted(const std::string& id) {
    // With a real store its own subscription information decides, so no local time is kept.
    if (!PurchasesWithoutStore()) return;
    const IAPProductInfo* product = GetProductInfoById(id);
    if (product && product->IsSubscription()) VoskMobileUtils::SetTimeWithKey(SubscriptionKey(id));
}

bool IAPManager::IsSubscriptionById(const std::string& id) const {
    const IAPProductInfo* product = GetProductInfoById(id);
    if (!product) return false;
    if (PurchasesWithoutStore()) return product->IsSubscription();
    // With a store, the configured Type is not consulted: the answer is whether the store has
    // subscription information for the id, active or not.
    return m_StoreController && m_StoreController->GetSubscriptionInfo(id).has_value();
}

bool IAPManager::IsSubscriptionByName(const std::string& name) const {
    const IAPProductInfo* product = GetProductInfoByName(name);
    return product && IsSubscriptionById(product->Id);
}

bool IAPManager::SubscriptionActive(const IAPProductInfo& product) const {
    if (PurchasesWithoutStore()) {
        const SettingsStore* store = SettingsStore::Current();
        const std::string key = SubscriptionKey(product.Id);
        // The key exists only after a simulated purchase, so its absence means not subscribed.
        // With a TimeSubscription of 300 the subscription is active while 299 seconds have passed
        // and over at 300.
        return product.IsSubscription() && store && store->HasKey(key) &&
               VoskMobileUtils::TimeHasPass(key) < product.TimeSubscription;
    }
    if (!m_StoreController) return false;
    const auto info = m_StoreController->GetSubscriptionInfo(product.Id);
    return info && info->isSubscribed;
}

bool IAPManager::IsSubscriptionActiveById(const std::string& id) const {
    const IAPProductInfo* product = GetProductInfoById(id);
    const bool active = product && SubscriptionActive(*product);
    Log::Info("IsSubscriptionActive id:" + id + " is " + TrueFalse(active));
    return active;
}

bool IAPManager::IsSubscriptionActiveByName(const std::string& name) const {
    const IAPProductInfo* product = GetProductInfoByName(name);
    const bool active = product && SubscriptionActive(*product);
    Log::Info("IsSubscriptionActive name:" + name + " is " + TrueFalse(active));
    return active;
}

bool IAPManager::IsSubscriptionRemoveAdsActive() const {
    for (const IAPProductInfo& product : GetAllProductInfo()) {
        // nonConsumableType is compared directly because IsTypeRemoveAds also demands the
        // NonConsumable type and would reject every subscription.
        if (!product.IsSubscription() || product.nonConsumableType != EIapNonConsumableType::RemoveAds)
            continue;
        const bool active = SubscriptionActive(product);
        Log::Info("IsSubscriptionRemoveAdActive id:" + product.Id + ",active:" + TrueFalse(active));
        if (active) return true;
    }
    return false;
}

// ---- Prices and availability ----

const StoreProduct* IAPManager::StoreRecordOf(const IAPProductInfo* product) const {
    if (!product || !m_StoreController) return nullptr;
    return m_StoreController->WithId(product->Id);
}

bool IAPManager::ProductAvailableToPurchase(const std::string& id) const {
    // This describes the store's own record, so test mode answers false even though BuyProductByID
    // completes purchases there.
    if (iapSettingInfo.isTestIAP) return false;
    const StoreProduct* record = StoreRecordOf(GetProductInfoById(id));
    return record && record->hasMetadata && record->availableToPurchase;
}

bool IAPManager::CheckProductBought(const std::string& id) const {
    if (iapSettingInfo.isTestIAP) return false;
    const StoreProduct* record = StoreRecordOf(GetProductInfoById(id));
    return record && record->hasReceipt;
}

float IAPManager::GetProductPrice(const IAPProductInfo* product) const {
    if (!product) return kPriceWithoutProduct;
    // The configured price also serves on a phone until the store is initialised and has metadata
    // for the product, so a label filled early may show a different amount later.
    if (iapSettingInfo.isTestIAP || !Application::isMobilePlatform()) return product->Price;
    const StoreProduct* record = StoreRecordOf(product);
    return record && record->hasMetadata ? static_cast<float>(record->metadata.localizedPrice)
                                         : product->Price;
}

float IAPManager::GetProductPriceById(const std::string& id) const {
    return GetProductPrice(GetProductInfoById(id));
}

float IAPManager::GetProductPriceByName(const std::string& name) const {
    return GetProductPrice(GetProductInfoByName(name));
}

std::string IAPManager::GetProductPriceString(const IAPProductInfo* product, bool) const {
    if (!product) return "$0.01";
    const std::string configured = "$" + ShortestNumber(product->Price);
    if (iapSettingInfo.isTestIAP || !Application::isMobilePlatform()) return configured;
    const StoreProduct* record = StoreRecordOf(product);
    if (!record || !record->hasMetadata) return configured;
    Log::Info("GetProductPriceString str:" + record->metadata.localizedPriceString);
    // The store's text is passed on unchanged and brings its own currency, unlike the configured
    // price, which is given a dollar sign.
    return record->metadata.localizedPriceString;
}

std::string IAPManager::GetProductPriceStringById(const std::string& id, bool isCurrencyRight) const {
    return GetProductPriceString(GetProductInfoById(id), isCurrencyRight);
}

std::string IAPManager::GetProductPriceStringByName(const std::string& name, bool isCurrencyRight) const {
    return GetProductPriceString(GetProductInfoByName(name), isCurrencyRight);
}

std::string IAPManager::GetIsoCurrencyCode(const IAPProductInfo* product) const {
    // The fallback is the symbol "$" and not a three-letter code, so callers have to cope with
    // both forms.
    if (!product || iapSettingInfo.isTestIAP || !Application::isMobilePlatform()) return "$";
    const StoreProduct* record = StoreRecordOf(product);
    return record && record->hasMetadata ? record->metadata.isoCurrencyCode : "$";
}

std::string IAPManager::GetIsoCurrencyCodeById(const std::string& id) const {
    return GetIsoCurrencyCode(GetProductInfoById(id));
}

std::string IAPManager::GetIsoCurrencyCodeByName(const std::string& name) const {
    return GetIsoCurrencyCode(GetProductInfoByName(name));
}

// The quoted names are separate from the C++ members: renaming a member while keeping its text
// here leaves the declared name unchanged.
HENSTORM_REGISTER_COMPONENT(IAPManager, [](ComponentDeclaration<IAPManager>& d) {
    d.Field("urlConfigInApp", &IAPManager::urlConfigInApp);
    d.Field("textConfigDefault", &IAPManager::textConfigDefault);
    d.Method("RestorePurchases", &IAPManager::RestorePurchases);
});

}  // namespace henstorm
