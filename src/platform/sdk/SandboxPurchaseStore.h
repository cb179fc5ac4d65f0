#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/DeferredCalls.h"
#include "platform/sdk/PurchaseStore.h"
#include "platform/sdk/SandboxStoreSettings.h"
#include "platform/sdk/StoreLedger.h"

namespace henstorm {

/// The purchase store played from the sandbox file: it sells the products its catalogue lists, answers
/// each purchase `answerSeconds` later as `outcome` says, and keeps every payment in its ledger, so a
/// paid purchase the game never confirmed is delivered again at the next start, and a payment left
/// pending is settled then. Registered products missing from the catalogue are not for sale.
class SandboxPurchaseStore : public PurchaseStore {
public:
    /// `ledgerPath` empty keeps the ledger in memory (tests). Subscriptions run by the `WallClock`.
    SandboxPurchaseStore(SandboxStoreSettings settings, std::string ledgerPath);

    void Initialize(std::vector<StoreProductDefinition> products, StoreListener& listener) override;
    const StoreProduct* WithId(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId, const std::string& payload) override;
    void ConfirmPendingPurchase(const std::string& token) override;
    void RestoreTransactions(std::function<void(bool)> done) override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& productId) const override;
    void Advance(double seconds) override { answers_.Advance(seconds); }

    int UnfinishedPurchases() const override;
    const StoreLedger& ledger() const { return ledger_; }

private:
    void FinishInitialize(const std::vector<StoreProductDefinition>& definitions);
    void SettleEarlierPayments();
    void Answer(const std::string& productId, const std::string& payload);
    bool Refuse(const StoreProduct& product);
    /// Hands the ledger's paid purchase `token` to the listener, and confirms it when the game is done.
    void Deliver(const std::string& token);
    std::string ReceiptOf(const StoreLedger::Entry& entry) const;
    const SandboxStoreProduct* Listed(const std::string& id) const;
    /// The confirmed entry that makes `product` owned now, or nullptr.
    const StoreLedger::Entry* Ownership(const StoreProduct& product) const;
    StoreProduct* Registered(const std::string& id) const;
    std::string NewToken();

    SandboxStoreSettings settings_;
    std::string ledgerPath_;
    StoreLedger ledger_;
    DeferredCalls answers_;
    StoreListener* listener_ = nullptr;
    // Receipts follow the ledger and the clock, so they are brought up to date as a product is read.
    mutable std::vector<StoreProduct> products_;
    bool initializeAsked_ = false;
    bool initialized_ = false;
    int tokensMade_ = 0;
};

}  // namespace henstorm
