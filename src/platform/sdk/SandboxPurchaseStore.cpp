/*
 * Plays a purchase store from the sandbox settings, with a ledger that remembers each payment.
 * Initialize comes first, as it brings the listener that hears every result; it opens the ledger,
 * settles earlier payments and hands over the paid ones. A purchase is entered as Pending or Paid,
 * a Paid one goes to the listener through Deliver, and confirmation makes it Confirmed. Ownership,
 * receipts and subscription times are derived from Confirmed entries. Purchases, restores and the
 * start are answered later, through answers_.
 */
#include "platform/sdk/SandboxPurchaseStore.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/WallClock.h"
#include "platform/json/JsonRecord.h"
#include "platform/sdk/StoreListener.h"

namespace henstorm {
namespace {

std::string PriceText(const SandboxStoreProduct& listed) {
    // A listed text wins over the number. Otherwise 4.99 reads as $4.99 in USD and as 4.99 EUR in
    // EUR.
    if (!listed.priceText.empty()) return listed.priceText;
    char amount[48];
    std::snprintf(amount, sizeof amount, "%.2f", listed.price);
    return listed.currency == "USD" ? "$" + std::string(amount) : std::string(amount) + " " + listed.currency;
}

StoreProduct ProductNamed(const std::string& id, StoreProductType type) {
    StoreProduct product;
    product.id = product.storeSpecificId = id;
    product.type = type;
    return product;
}

}  // namespace

SandboxPurchaseStore::SandboxPurchaseStore(SandboxStoreSettings settings, std::string ledgerPath)
    : settings_(std::move(settings)), ledgerPath_(std::move(ledgerPath)) {}

void SandboxPurchaseStore::Initialize(std::vector<StoreProductDefinition> products, StoreListener& listener) {
    // Only the first call counts, even when that start ends in failure.
    if (initializeAsked_) return;
    initializeAsked_ = true;
    listener_ = &listener;
    answers_.After(settings_.answerSeconds,
                   [this, products = std::move(products)] { FinishInitialize(products); });
}

void SandboxPurchaseStore::FinishInitialize(const std::vector<StoreProductDefinition>& definitions) {
    // Has no value until the lookup fills it, so it is read only in the branch where the name was
    // recognised.
    InitializationFailureReason reason;
    if (InitializationFailureReasonNamed(settings_.initializeError, reason))
        return listener_->OnInitializeFailed(reason, "the sandbox store refuses to start");
    std::string error;
    if (!ledger_.Open(ledgerPath_, error)) {
        Log::Error("sandbox store: " + error);
        return listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, error);
    }
    bool anyForSale = false;
    for (const StoreProductDefinition& definition : definitions) {
        StoreProduct product = ProductNamed(definition.id, definition.type);
        // A product the sandbox does not list is still registered, but without metadata.
        if (const SandboxStoreProduct* listed = Listed(definition.id)) {
            product.availableToPurchase = listed->available;
            product.hasMetadata = true;
            product.metadata = {listed->price, PriceText(*listed), listed->currency};
        }
        anyForSale = anyForSale || product.availableToPurchase;
        products_.push_back(std::move(product));
    }
    if (!anyForSale) {
        // The products were stored before it was known that none is for sale; clearing them lets
        // lookups find nothing after a failed start.
        products_.clear();
        return listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                             "none of the registered products is for sale");
    }
    initialized_ = true;
    // Must run before the unconfirmed tokens are gathered below: a pending payment approved here
    // becomes Paid and is delivered in this same start.
    SettleEarlierPayments();
    listener_->OnInitialized(*this);
    // What was paid but never confirmed is handed over again; the tokens are taken first because the
    // listener may buy (and so add to the ledger) while it processes one.
    std::vector<std::string> unconfirmed;
    for (const StoreLedger::Entry& entry : ledger_.entries())
        if (entry.state == StoreLedger::State::Paid) unconfirmed.push_back(entry.token);
    for (const std::string& token : unconfirmed) Deliver(token);
}

void SandboxPurchaseStore::SettleEarlierPayments() {
    // The tokens are gathered first because Remove changes the very list the loop would be walking
    // through.
    std::vector<std::string> pending;
    for (const StoreLedger::Entry& entry : ledger_.entries())
        if (entry.state == StoreLedger::State::Pending) pending.push_back(entry.token);
    for (const std::string& token : pending) {
        // With "pending" the payments go on waiting. An outcome such as "cancel" or "fail" removes
        // them.
        if (settings_.outcome == "approve")
            ledger_.SetState(token, StoreLedger::State::Paid);
        else if (settings_.outcome != "pending")
            ledger_.Remove(token);  // declined: nothing was taken
    }
}

const StoreProduct* SandboxPurchaseStore::WithId(const std::string& id) const { return Registered(id); }

StoreProduct* SandboxPurchaseStore::Registered(const std::string& id) const {
    for (StoreProduct& product : products_) {
        if (product.id != id) continue;
        // The receipt is refreshed at each lookup, since a confirmation or the passing of time can
        // change ownership. This is why a const method writes to the product.
        const StoreLedger::Entry* owned = Ownership(product);
        product.hasReceipt = owned != nullptr;
        product.receipt = owned ? ReceiptOf(*owned) : std::string();
        return &product;
    }
    return nullptr;
}

void SandboxPurchaseStore::InitiatePurchase(const std::string& productId, const std::string& payload) {
    answers_.After(settings_.answerSeconds, [this, productId, payload] { Answer(productId, payload); });
}

void SandboxPurchaseStore::Answer(const std::string& productId, const std::string& payload) {
    const StoreProduct* known = Registered(productId);
    // An id that was never registered gets a stand-alone product, so the failure callback can
    // still name what was asked for. The type is only a filler in that case.
    const StoreProduct product = known ? *known : ProductNamed(productId, StoreProductType::Consumable);
    if (Refuse(product)) return;
    const std::string& outcome = settings_.outcome;
    if (outcome == "cancel")
        return listener_->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
    if (outcome == "fail")
        return listener_->OnPurchaseFailed(product, PurchaseFailureReasonNamed(settings_.failReason));
    // An outcome other than "cancel", "fail" and "pending" counts as paid. The entry is written
    // before the listener hears of it, so a payment that is not confirmed in time is still there
    // to hand over later.
    const StoreLedger::Entry entry{
        NewToken(), productId, outcome == "pending" ? StoreLedger::State::Pending : StoreLedger::State::Paid,
        WallClock::NowSeconds(), payload};
    // Without a ledger entry nothing could be delivered or confirmed, so the purchase fails
    // instead.
    if (!ledger_.Add(entry)) return listener_->OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
    // A deferred purchase is not delivered now; it waits in the ledger for SettleEarlierPayments
    // at a later start.
    if (entry.state == StoreLedger::State::Pending) return listener_->OnPurchaseDeferred(product);
    Deliver(entry.token);
}

// Tells the listener of the first reason against the purchase and returns true, after which the
// caller must stop, or the listener would hear two results for one request.
bool SandboxPurchaseStore::Refuse(const StoreProduct& product) {
    auto refuse = [&](PurchaseFailureReason reason) {
        listener_->OnPurchaseFailed(product, reason);
        return true;
    };
    if (!initialized_) return refuse(PurchaseFailureReason::PurchasingUnavailable);
    if (!product.availableToPurchase) return refuse(PurchaseFailureReason::ProductUnavailable);
    // An unfinished purchase blocks another of the same product, consumables included. Once it is
    // confirmed, a consumable can be bought again.
    for (const StoreLedger::Entry& entry : ledger_.entries())
        if (entry.productId == product.id && entry.state != StoreLedger::State::Confirmed)
            return refuse(PurchaseFailureReason::ExistingPurchasePending);
    // Registered sets this from Ownership, so it stops a second purchase of something still owned
    // but lets a lapsed subscription be renewed.
    if (product.hasReceipt) return refuse(PurchaseFailureReason::DuplicateTransaction);
    return false;
}

void SandboxPurchaseStore::Deliver(const std::string& token) {
    const StoreLedger::Entry* entry = ledger_.Find(token);
    // A token whose entry has left the ledger is passed over silently.
    if (!entry || !listener_) return;
    const StorePurchase purchase{entry->productId, entry->token, ReceiptOf(*entry)};
    // The ledger entry is not touched after this call, because the listener may change the ledger.
    // On any answer but Complete the purchase stays Paid until ConfirmPendingPurchase is called
    // with its token.
    if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(purchase.token);
}

void SandboxPurchaseStore::ConfirmPendingPurchase(const std::string& token) {
    const StoreLedger::Entry* entry = ledger_.Find(token);
    // Only Paid moves on to Confirmed. A Pending payment cannot be confirmed early, and confirming
    // twice, as happens when a restored purchase is delivered again, changes nothing.
    if (entry && entry->state == StoreLedger::State::Paid)
        ledger_.SetState(token, StoreLedger::State::Confirmed);
}

void SandboxPurchaseStore::RestoreTransactions(std::function<void(bool)> done) {
    answers_.After(settings_.answerSeconds, [this, done = std::move(done)] {
        if (!initialized_) {
            if (done) done(false);
            return;
        }
        // Ownership leaves out consumables and lapsed subscriptions, so these are not restored.
        // Tokens are gathered before the first delivery because the listener may change the
        // ledger.
        std::vector<std::string> owned;
        for (const StoreProduct& product : products_)
            if (const StoreLedger::Entry* entry = Ownership(product)) owned.push_back(entry->token);
        for (const std::string& token : owned) Deliver(token);
        // True means the restore ran, even when nothing was owned.
        if (done) done(true);
    });
}

std::optional<SubscriptionInfo> SandboxPurchaseStore::GetSubscriptionInfo(
    const std::string& productId) const {
    const StoreProduct* product = Registered(productId);
    if (!product || product->type != StoreProductType::Subscription) return std::nullopt;
    SubscriptionInfo info;
    for (const StoreLedger::Entry& entry : ledger_.entries()) {
        // Each confirmed purchase overwrites the one before, so the last in the ledger counts.
        // Lapsed ones are included, which lets an expired subscription still report its times.
        if (entry.productId != productId || entry.state != StoreLedger::State::Confirmed) continue;
        const SandboxStoreProduct* listed = Listed(productId);
        info.purchaseTime = entry.purchaseTime;
        // An unlisted product has a duration of 0 and so expires at the moment of purchase.
        info.expireTime = entry.purchaseTime + (listed ? listed->subscriptionSeconds : 0);
    }
    info.isSubscribed = WallClock::NowSeconds() < info.expireTime;
    return info;
}

// Counts the payments still Pending as well as those Paid but not confirmed.
int SandboxPurchaseStore::UnfinishedPurchases() const {
    int count = 0;
    for (const StoreLedger::Entry& entry : ledger_.entries())
        count += entry.state == StoreLedger::State::Confirmed ? 0 : 1;
    return count;
}

// The same text serves as the receipt of an owned product and of a delivered purchase. Payload is
// what the caller gave to InitiatePurchase.
std::string SandboxPurchaseStore::ReceiptOf(const StoreLedger::Entry& entry) const {
    return WriteJson({{"Store", "Sandbox"},
                      {"TransactionID", entry.token},
                      {"ProductId", entry.productId},
                      {"PurchaseTime", entry.purchaseTime},
                      {"Payload", entry.payload}});
}

const SandboxStoreProduct* SandboxPurchaseStore::Listed(const std::string& id) const {
    for (const SandboxStoreProduct& listed : settings_.products)
        if (listed.id == id) return &listed;
    return nullptr;
}

const StoreLedger::Entry* SandboxPurchaseStore::Ownership(const StoreProduct& product) const {
    // A consumable is used up, so a confirmed purchase of it gives no ownership and no receipt.
    if (product.type == StoreProductType::Consumable) return nullptr;
    const SandboxStoreProduct* listed = Listed(product.id);
    const StoreLedger::Entry* owner = nullptr;
    for (const StoreLedger::Entry& entry : ledger_.entries()) {
        if (entry.productId != product.id || entry.state != StoreLedger::State::Confirmed) continue;
        // The end itself is already outside: bought at 1000 with 300 seconds, a subscription is
        // owned before 1300 and lapsed at 1300.
        if (product.type == StoreProductType::Subscription &&
            WallClock::NowSeconds() >= entry.purchaseTime + (listed ? listed->subscriptionSeconds : 0))
            continue;
        // There is no break, so the last matching entry in the ledger supplies the receipt.
        owner = &entry;
    }
    return owner;
}

std::string SandboxPurchaseStore::NewToken() {
    using namespace std::chrono;
    // The clock sets tokens of different runs apart, and the counter those made within the same
    // microsecond. The ledger finds entries by token, so two must not be equal.
    const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return "sandbox." + std::to_string(micros) + "." + std::to_string(++tokensMade_);
}

}  // namespace henstorm
