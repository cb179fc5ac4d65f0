/*
 * Plays a simulated in-app store against a listener that records its answers, covering the
 * catalogue, deliveries, failures, restarts, restores and subscriptions that run out. Started
 * initialises a store and waits out its answer time; after that InitiatePurchase makes a request
 * and another Advance of 0.5 s brings the result to the listener. Purchases are kept in a ledger,
 * so a second store on the same ledger file acts as a restart of the game. The store calls the
 * listener later, so each test declares the listener first and lets it outlive the store.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/engine/WallClock.h"
#include "platform/sdk/SandboxPurchaseStore.h"
#include "platform/sdk/StoreListener.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace henstorm {
namespace {

// Records every answer; `ProcessPurchase` answers `result`.
struct RecordingListener : StoreListener {
    // Keeps the controller's address, which Started compares with the store it built. Null means
    // that initialising has not succeeded.
    void OnInitialized(PurchaseStore& controller) override { store = &controller; }
    void OnInitializeFailed(InitializationFailureReason reason, const std::string&) override {
        initializeFailure = reason;
    }
    // Records the purchase, then lets result decide its fate: Complete confirms it at once,
    // Pending leaves it paid but unfinished.
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override {
        delivered.push_back(purchase);
        return result;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        failures.emplace_back(product.id, reason);
    }
    void OnPurchaseDeferred(const StoreProduct& product) override { deferred.push_back(product.id); }

    PurchaseStore* store = nullptr;
    // Stays empty unless initialising failed, so no failure can be told apart from each reason.
    std::optional<InitializationFailureReason> initializeFailure;
    std::vector<StorePurchase> delivered;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
    std::vector<std::string> deferred;
    PurchaseProcessingResult result = PurchaseProcessingResult::Complete;
};

// What the game registers. The product unlisted is missing from the catalogue in Settings, which
// gives the tests a known product that cannot be bought.
const std::vector<StoreProductDefinition> kRegistered{{"coins", StoreProductType::Consumable},
                                                      {"noads", StoreProductType::NonConsumable},
                                                      {"vip", StoreProductType::Subscription},
                                                      {"unlisted", StoreProductType::Consumable}};

// Builds a catalogue of three products whose purchases end as outcome says. The 0.5 s answer time
// matches the Advance(0.5) calls in the tests, so changing one means changing the other.
SandboxStoreSettings Settings(const std::string& outcome) {
    SandboxStoreSettings settings;
    settings.outcome = outcome;
    settings.answerSeconds = 0.5;
    // noads brings its own price text, which is returned unchanged; for coins the store forms
    // $1.99 from the price and currency.
    settings.products = {
        {"coins", 1.99, "USD", ""}, {"noads", 2.5, "EUR", "2,50 €"}, {"vip", 4.99, "USD", ""}};
    // Index 2 is vip, so this depends on the order of the list above.
    settings.products[2].subscriptionSeconds = 60;
    return settings;
}

// A store on `ledger`, initialised for `listener`.
std::unique_ptr<SandboxPurchaseStore> Started(const SandboxStoreSettings& settings, const std::string& ledger,
                                              RecordingListener& listener) {
    auto store = std::make_unique<SandboxPurchaseStore>(settings, ledger);
    store->Initialize(kRegistered, listener);
    // 0.4 s is short of the answer time and the further 0.1 s completes it. Purchases left over in
    // the ledger have also reached the listener by the time the store is returned.
    store->Advance(0.4);
    EXPECT_EQ(listener.store, nullptr) << "the answer comes after answerSeconds";
    store->Advance(0.1);
    EXPECT_EQ(listener.store, store.get());
    return store;
}

TEST(SandboxPurchaseStoreTest, SellsWhatItsCatalogueListsWithItsPricesAndCurrencies) {
    RecordingListener listener;
    auto store = Started(Settings("approve"), "", listener);
    const StoreProduct* coins = store->WithId("coins");
    ASSERT_TRUE(coins && coins->availableToPurchase && coins->hasMetadata);
    EXPECT_DOUBLE_EQ(coins->metadata.localizedPrice, 1.99);
    EXPECT_EQ(coins->metadata.localizedPriceString, "$1.99");
    EXPECT_EQ(store->WithId("noads")->metadata.localizedPriceString, "2,50 €");
    EXPECT_EQ(store->WithId("noads")->metadata.isoCurrencyCode, "EUR");
    // A registered product without a catalogue entry is still found but not for sale, whereas an
    // id that was never registered gives null.
    const StoreProduct* unlisted = store->WithId("unlisted");
    ASSERT_TRUE(unlisted);
    EXPECT_FALSE(unlisted->availableToPurchase);
    EXPECT_EQ(store->WithId("never-registered"), nullptr);

    // The refusal also arrives through the listener, as a failure, once the answer time has
    // passed.
    store->InitiatePurchase("unlisted", "p");
    store->Advance(0.5);
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0].second, PurchaseFailureReason::ProductUnavailable);
}

TEST(SandboxPurchaseStoreTest, AnApprovedPurchaseIsDeliveredWithItsTokenAndOwnedOnceConfirmed) {
    RecordingListener listener;
    auto store = Started(Settings("approve"), "", listener);
    store->InitiatePurchase("noads", "developerPayload");
    store->Advance(0.5);
    ASSERT_EQ(listener.delivered.size(), 1u);
    EXPECT_EQ(listener.delivered[0].productId, "noads");
    EXPECT_FALSE(listener.delivered[0].token.empty());
    // The payload given with the purchase comes back inside the receipt.
    EXPECT_NE(listener.delivered[0].receipt.find("developerPayload"), std::string::npos);
    EXPECT_TRUE(store->WithId("noads")->hasReceipt);
    EXPECT_EQ(store->UnfinishedPurchases(), 0);

    // noads is owned by now, so buying it again is a duplicate and delivers nothing.
    store->InitiatePurchase("noads", "");
    store->Advance(0.5);
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0].second, PurchaseFailureReason::DuplicateTransaction);

    // Two requests made together are both answered by one advance. They follow noads in the list,
    // at indexes 1 and 2, each with its own token.
    store->InitiatePurchase("coins", "");
    store->InitiatePurchase("coins", "");
    store->Advance(0.5);
    EXPECT_EQ(listener.delivered.size(), 3u) << "a consumable is bought again once confirmed";
    EXPECT_NE(listener.delivered[1].token, listener.delivered[2].token);
    // A confirmed consumable is used up, so unlike noads it leaves no receipt.
    EXPECT_FALSE(store->WithId("coins")->hasReceipt);
}

TEST(SandboxPurchaseStoreTest, CancelledAndFailedPurchasesSayWhy) {
    // failReason counts only for the outcome fail: the first row sets PaymentDeclined too, yet
    // must report UserCancelled.
    struct Case {
        const char* outcome;
        const char* failReason;
        PurchaseFailureReason expected;
    } cases[] = {{"cancel", "PaymentDeclined", PurchaseFailureReason::UserCancelled},
                 {"fail", "PaymentDeclined", PurchaseFailureReason::PaymentDeclined},
                 {"fail", "SignatureInvalid", PurchaseFailureReason::SignatureInvalid}};
    for (const Case& c : cases) {
        RecordingListener listener;
        SandboxStoreSettings settings = Settings(c.outcome);
        settings.failReason = c.failReason;
        auto store = Started(settings, "", listener);
        store->InitiatePurchase("coins", "");
        store->Advance(0.5);
        ASSERT_EQ(listener.failures.size(), 1u) << c.outcome;
        EXPECT_EQ(listener.failures[0].second, c.expected) << c.outcome;
        EXPECT_TRUE(listener.delivered.empty());
        EXPECT_TRUE(store->ledger().entries().empty()) << "nothing was taken";
    }
}

TEST(SandboxPurchaseStoreTest, InitialisingFailsAsTheSandboxSaysOrWhenNothingIsForSale) {
    test::LogCapture log;
    RecordingListener refused;
    SandboxStoreSettings settings = Settings("approve");
    // The catalogue could sell, so the failure comes from this setting alone. The store is built
    // directly because Started expects initialising to succeed.
    settings.initializeError = "AppNotKnown";
    SandboxPurchaseStore store(settings, "");
    store.Initialize(kRegistered, refused);
    store.Advance(1);
    EXPECT_EQ(refused.initializeFailure, InitializationFailureReason::AppNotKnown);
    EXPECT_EQ(refused.store, nullptr);

    RecordingListener empty;
    // With default settings none of the registered products is for sale, which is a failure of its
    // own kind.
    SandboxPurchaseStore nothing(SandboxStoreSettings{}, "");
    nothing.Initialize(kRegistered, empty);
    nothing.Advance(1);
    EXPECT_EQ(empty.initializeFailure, InitializationFailureReason::NoProductsAvailable);
}

TEST(SandboxPurchaseStoreTest, WhatIsPaidButNotConfirmedIsDeliveredAgainAtEveryStartUntilItIs) {
    test::TempFolder folder;
    // Shared by the stores below. Each block destroys its store before the next one opens the same
    // ledger.
    const std::string ledger = folder.File("store.db");
    std::string token;
    {
        RecordingListener listener;
        listener.result = PurchaseProcessingResult::Pending;
        auto store = Started(Settings("approve"), ledger, listener);
        store->InitiatePurchase("coins", "");
        store->Advance(0.5);
        ASSERT_EQ(listener.delivered.size(), 1u);
        // Copied out of the block so that later starts can be compared with the first delivery.
        token = listener.delivered[0].token;
        EXPECT_EQ(store->UnfinishedPurchases(), 1);
        // Even a consumable cannot be bought again while its last purchase is unconfirmed.
        store->InitiatePurchase("coins", "");
        store->Advance(0.5);
        ASSERT_EQ(listener.failures.size(), 1u);
        EXPECT_EQ(listener.failures[0].second, PurchaseFailureReason::ExistingPurchasePending);
    }
    // The first start answers Pending again, so the purchase must come back once more; the second
    // answers Complete, which ends it.
    for (int start = 0; start < 2; ++start) {
        RecordingListener listener;
        listener.result = start == 0 ? PurchaseProcessingResult::Pending : PurchaseProcessingResult::Complete;
        auto store = Started(Settings("approve"), ledger, listener);
        // No purchase is requested in this loop, so the delivery can only come from the ledger.
        ASSERT_EQ(listener.delivered.size(), 1u) << "start " << start;
        EXPECT_EQ(listener.delivered[0].token, token) << "the same purchase, not a new one";
    }
    RecordingListener after;
    auto store = Started(Settings("approve"), ledger, after);
    EXPECT_TRUE(after.delivered.empty()) << "confirmed at the last start";
    EXPECT_EQ(store->UnfinishedPurchases(), 0);
}

TEST(SandboxPurchaseStoreTest, APendingPaymentIsSettledAtALaterStartAsTheSandboxThenSays) {
    test::TempFolder folder;
    const std::string ledger = folder.File("store.db");
    {
        RecordingListener listener;
        auto store = Started(Settings("pending"), ledger, listener);
        store->InitiatePurchase("coins", "");
        store->Advance(0.5);
        // A pending payment is reported as deferred, and nothing is delivered until it is settled.
        EXPECT_EQ(listener.deferred, std::vector<std::string>{"coins"});
        EXPECT_TRUE(listener.delivered.empty());
    }
    {
        RecordingListener stillPending;
        // The payment is still open at this start, so it stays in the ledger and counts as
        // unfinished.
        auto store = Started(Settings("pending"), ledger, stillPending);
        EXPECT_TRUE(stillPending.delivered.empty());
        EXPECT_EQ(store->UnfinishedPurchases(), 1);
    }
    RecordingListener approved;
    // The outcome of the current start settles the old payment. The listener answers Complete by
    // default, so the purchase is delivered and finished in one go.
    auto store = Started(Settings("approve"), ledger, approved);
    ASSERT_EQ(approved.delivered.size(), 1u);
    EXPECT_EQ(approved.delivered[0].productId, "coins");
    EXPECT_EQ(store->UnfinishedPurchases(), 0);

    RecordingListener declinedLater;
    {
        // Leaves a second open payment in the ledger, the first being finished, so that the next
        // start can decline it.
        auto pending = Started(Settings("pending"), ledger, declinedLater);
        pending->InitiatePurchase("coins", "");
        pending->Advance(0.5);
    }
    RecordingListener declined;
    auto cancelling = Started(Settings("cancel"), ledger, declined);
    EXPECT_TRUE(declined.delivered.empty());
    EXPECT_EQ(cancelling->UnfinishedPurchases(), 0) << "a declined payment is dropped";
}

TEST(SandboxPurchaseStoreTest, RestoreDeliversOwnedProductsAgainAndSubscriptionsRunOut) {
    WallClock::TimePoint now{std::chrono::seconds(1'000'000)};
    // Captures now by reference, so adding to it moves the wall clock that subscriptions are
    // measured by. Advance drives only the answers and leaves now alone.
    WallClock::Set([&now] { return now; });
    RecordingListener listener;
    auto store = Started(Settings("approve"), "", listener);
    store->InitiatePurchase("noads", "");
    store->InitiatePurchase("vip", "");
    store->InitiatePurchase("coins", "");
    store->Advance(0.5);
    ASSERT_EQ(listener.delivered.size(), 3u);

    // Optional, so that a callback that never ran differs from one that reported false.
    std::optional<bool> restored;
    store->RestoreTransactions([&](bool ok) { restored = ok; });
    store->Advance(0.5);
    EXPECT_EQ(restored, true);
    ASSERT_EQ(listener.delivered.size(), 5u) << "the non-consumable and the subscription, not the coins";
    // Index 3 is the first restored delivery and repeats the token of noads at index 0: restoring
    // makes no new purchase.
    EXPECT_EQ(listener.delivered[3].token, listener.delivered[0].token);

    EXPECT_FALSE(store->GetSubscriptionInfo("coins").has_value());
    // vip lasts 60 s. At 59 s it still counts, and at exactly 60 s both the subscription and its
    // receipt are gone.
    now += std::chrono::seconds(59);
    EXPECT_TRUE(store->GetSubscriptionInfo("vip")->isSubscribed);
    EXPECT_TRUE(store->WithId("vip")->hasReceipt);
    now += std::chrono::seconds(1);
    EXPECT_FALSE(store->GetSubscriptionInfo("vip")->isSubscribed);
    EXPECT_FALSE(store->WithId("vip")->hasReceipt);
}

}  // namespace
}  // namespace henstorm
