/*
 * Takes purchases through IAPManager from the request to the credit, with a sandbox store that
 * answers only as the world steps. A buy call returns a status at once; the result arrives later
 * through the buyer's callback and the success or failure events, which the fixture collects in
 * lists. Variants of the fixture make the store cancel or fail to start, and a test-mode
 * configuration does without a store. The tests also follow the credited tokens and the store's
 * unfinished purchases, which together decide whether a delivery is credited, confirmed or left
 * waiting.
 */
#include <gtest/gtest.h>

#include "framework/purchases/IAPKeys.h"
#include "framework/purchases/PurchaseCredits.h"
#include "framework/purchases/PurchaseFixture.h"
#include "platform/engine/WallClock.h"

namespace henstorm {
namespace {

// Switches on test mode and sells two products: a coin pack, and a subscription that runs for 60
// seconds.
const char* kTestModeProducts = R"({"isTestIAP": true, "AndroidProductInfos": [
    {"Id": "coins.small", "Name": "Small", "Price": 1.5, "Coin": 500},
    {"Id": "vip", "Name": "Vip", "Price": 9, "Type": 2, "nonConsumableType": 1, "TimeSubscription": 60}]})";

class IAPManagerTest : public test::PurchaseFixture {};

// Same fixture, but its store answers purchases with a cancellation.
class CancellingStoreTest : public test::PurchaseFixture {
protected:
    CancellingStoreTest() : PurchaseFixture(test::PurchaseSandbox("cancel")) {}
};

// Same fixture, but its store reports an error while starting, so the manager never becomes ready.
class FailingStoreTest : public test::PurchaseFixture {
protected:
    FailingStoreTest() : PurchaseFixture(R"({"purchases": {"initializeError": "PurchasingUnavailable"}})") {}
};

TEST_F(IAPManagerTest, RegistersTheConfiguredProductsAndSellsThemThroughTheStore) {
    IAPManager& iap = Start();
    ASSERT_TRUE(iap.IsInitialized());
    EXPECT_TRUE(log.Has("IAPManager OnInitialized: PASS"));
    EXPECT_EQ(iap.GetAllProductInfo().size(), 4u);

    std::optional<bool> completed;
    // InProcess says just that the store took the request. Whether the purchase went through is
    // known when the callback runs, some steps later.
    EXPECT_EQ(iap.BuyProductByID("coins.big", [&](bool ok) { completed = ok; }), EStatusBuyIAP::InProcess);
    EXPECT_TRUE(log.Has("Purchasing product asynchronously: 'coins.big'"));
    EXPECT_FALSE(completed.has_value()) << "the store answers later";
    world.StepSeconds(0.2);
    EXPECT_EQ(completed, true);
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0].id, "coins.big");
    EXPECT_FALSE(successes[0].test);
    EXPECT_NE(successes[0].receipt.find("TransactionID"), std::string::npos);
    // The credited purchase leaves its token in the settings store, which is how a later delivery
    // of the same purchase is recognised.
    EXPECT_EQ(PurchaseCredits(&store).tokens().size(), 1u);
    EXPECT_EQ(Store().UnfinishedPurchases(), 0) << "confirmed once credited";

    // "vip" is configured but missing from the store, and "nothing" is in neither, yet both get
    // the same status. An unknown name is different: no product is found to ask for, so the answer
    // is None.
    EXPECT_EQ(iap.BuyProductByID("vip"), EStatusBuyIAP::NotContainInStore) << "the store does not list it";
    EXPECT_EQ(iap.BuyProductByID("nothing"), EStatusBuyIAP::NotContainInStore);
    EXPECT_EQ(iap.BuyProductByName("Nobody"), EStatusBuyIAP::None);
    EXPECT_EQ(iap.BuyProductByName("Small"), EStatusBuyIAP::InProcess);
}

TEST_F(CancellingStoreTest, ACancelledPurchaseTellsTheBuyerOnceAndTheListenersWhy) {
    IAPManager& iap = Start();
    int answers = 0;
    std::optional<bool> completed;
    iap.BuyProductByID("coins.small", [&](bool ok) {
        completed = ok;
        ++answers;
    });
    world.StepSeconds(0.2);
    EXPECT_EQ(completed, false);
    EXPECT_EQ(failures, std::vector<std::string>{"coins.small:UserCancelled"});
    EXPECT_TRUE(
        log.Has("OnPurchaseFailed: FAIL. Product: 'coins.small', PurchaseFailureReason: UserCancelled"));
    EXPECT_TRUE(successes.empty());
    // Bought without a callback on purpose: if the first handler were still kept, this
    // cancellation would raise the count to 2.
    iap.BuyProductByID("coins.big");
    world.StepSeconds(0.2);
    EXPECT_EQ(answers, 1) << "a finished purchase's handler is not called for the next one";
}

TEST_F(FailingStoreTest, AStoreThatCannotStartLeavesTheManagerNotReady) {
    IAPManager& iap = Start();
    EXPECT_FALSE(iap.IsInitialized());
    EXPECT_TRUE(log.Has("IAPManager OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
    bool called = false;
    // The request is refused before it reaches a store, and the callback is not called even half a
    // second later. A caller has to act on the returned status here.
    EXPECT_EQ(iap.BuyProductByID("coins.small", [&](bool) { called = true; }),
              EStatusBuyIAP::NotInitializeIAP);
    EXPECT_TRUE(log.Has("BuyProductID FAIL. Not initialized."));
    world.StepSeconds(0.5);
    EXPECT_FALSE(called);
    iap.RestorePurchases();
    EXPECT_TRUE(log.Has("RestorePurchases FAIL. Not initialized."));
}

TEST_F(IAPManagerTest, TestModeSucceedsAQuarterSecondLaterWithoutAStoreAndKeepsNothing) {
    IAPManager& iap = Start(kTestModeProducts);
    ASSERT_TRUE(iap.IsInitialized());
    std::optional<bool> completed;
    // Test mode returns Success straight away, but the callback still waits a quarter of a second:
    // nothing at 0.2 s, done at 0.3 s.
    EXPECT_EQ(iap.BuyProductByID("coins.small", [&](bool ok) { completed = ok; }), EStatusBuyIAP::Success);
    EXPECT_TRUE(log.Has("Orrin BuyProductByID productId:coins.small by isTestIAP:True"));
    world.StepSeconds(0.2);
    EXPECT_FALSE(completed.has_value());
    world.StepSeconds(0.1);
    EXPECT_EQ(completed, true);
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_TRUE(successes[0].test);
    EXPECT_EQ(successes[0].receipt, "");
    // The success event is raised as usual, but with the test mark and an empty receipt. No token
    // is stored and no subscription key is written for the coin pack.
    EXPECT_TRUE(PurchaseCredits(&store).tokens().empty());
    EXPECT_FALSE(store.HasKey(IAPKeys::SubscriptionPrefix.data() + std::string("coins.small")));

    EXPECT_EQ(iap.BuyProductByID("unknown"), EStatusBuyIAP::NotContainInStore) << "only what is sold";
    // Cleared so that the false below must come from this call. With no product to buy, the
    // callback runs at once, without a step.
    completed.reset();
    EXPECT_EQ(iap.BuyProductRemoveAds([&](bool ok) { completed = ok; }), EStatusBuyIAP::None);
    EXPECT_EQ(completed, false) << "no remove-ads product";
}

TEST_F(IAPManagerTest, ATestModeSubscriptionRunsForItsTime) {
    WallClock::TimePoint now{std::chrono::seconds(5'000'000)};
    // Subscriptions are timed by this clock and not by the world's steps, so stepping 0.3 s below
    // finishes the purchase without using up any of the 60 seconds.
    WallClock::Set([&now] { return now; });
    IAPManager& iap = Start(kTestModeProducts);
    EXPECT_FALSE(iap.IsSubscriptionActiveById("vip"));
    iap.BuyProductByID("vip");
    world.StepSeconds(0.3);
    EXPECT_TRUE(iap.IsSubscriptionById("vip"));
    EXPECT_FALSE(iap.IsSubscriptionById("coins.small"));
    now += std::chrono::seconds(59);
    EXPECT_TRUE(iap.IsSubscriptionActiveById("vip"));
    EXPECT_TRUE(log.Has("IsSubscriptionActive id:vip is True"));
    EXPECT_TRUE(iap.IsSubscriptionRemoveAdsActive());
    // The end is exclusive: 59 seconds after the purchase "vip" is still active, at exactly 60 it
    // is not.
    now += std::chrono::seconds(1);
    EXPECT_FALSE(iap.IsSubscriptionActiveByName("Vip"));
    EXPECT_TRUE(log.Has("IsSubscriptionActive name:Vip is False"));
    // Asking about a product that is no subscription, or about an unknown id, answers false and is
    // no error.
    EXPECT_FALSE(iap.IsSubscriptionActiveById("coins.small"));
    EXPECT_FALSE(iap.IsSubscriptionActiveById("nobody"));
}

TEST_F(IAPManagerTest, PricesComeFromTheStoreOnAPhoneAndFromTheConfigurationElsewhere) {
    IAPManager& iap = Start();
    const IAPProductInfo* big = iap.GetProductInfoById("coins.big");
    EXPECT_EQ(iap.GetProductPriceString(big), "4,99 €");
    EXPECT_FLOAT_EQ(iap.GetProductPrice(big), 4.99f);
    EXPECT_EQ(iap.GetIsoCurrencyCode(big), "EUR");
    EXPECT_TRUE(iap.ProductAvailableToPurchase("coins.big"));
    EXPECT_FALSE(iap.ProductAvailableToPurchase("vip")) << "registered, but the store does not sell it";
    // Even on a phone the configured price of 9 is used when the store has none for the product.
    EXPECT_EQ(iap.GetProductPriceStringById("vip"), "$9") << "the store has no price for it";

    // A null product is accepted and answered with fixed values, so a shop button without a
    // product still has something to show.
    EXPECT_EQ(iap.GetProductPriceString(nullptr), "$0.01");
    EXPECT_FLOAT_EQ(iap.GetProductPrice(nullptr), 1.99f);
    EXPECT_EQ(iap.GetIsoCurrencyCode(nullptr), "$");

    // Changed while the manager is running: the platform is looked up at each call, so the same
    // product now answers with its configured price and the "$" sign.
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(iap.GetProductPriceString(big), "$5");
    EXPECT_FLOAT_EQ(iap.GetProductPriceByName("Small"), 1.5f);
    EXPECT_EQ(iap.GetIsoCurrencyCodeById("coins.big"), "$");
}

TEST_F(IAPManagerTest, RestoreFollowsThePlatform) {
    // flagged is whether the restore is remembered in the store, raised is whether
    // OnRestorePurchases fires. An empty line means that no platform-specific log text is checked.
    struct Case {
        RuntimePlatform platform;
        bool flagged;
        bool raised;
        const char* line;
    } cases[] = {
        {RuntimePlatform::Android, true, false, ""},
        {RuntimePlatform::IPhonePlayer, true, true, "RestorePurchases continuing: True"},
        {RuntimePlatform::OSXPlayer, true, true, "RestorePurchases started ..."},
        {RuntimePlatform::LinuxPlayer, false, false,
         "RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer"},
    };
    IAPManager& iap = Start();
    std::optional<bool> restored;
    EventToken restoring = IAPManager::OnRestorePurchases.Subscribe([&](bool ok) { restored = ok; });
    for (const Case& c : cases) {
        // The rows share one manager and one store, so the flag, the last result and the log are
        // cleared first. Otherwise a row could pass on what an earlier one left behind.
        store.DeleteKey(IAPKeys::IsRestorePurchases.key);
        restored.reset();
        log.lines.clear();
        Application::SetPlatform(c.platform);
        iap.RestorePurchases();
        // Gives the store time to answer, as the restore result may come some steps after the
        // call.
        world.StepSeconds(0.2);
        EXPECT_TRUE(log.Has("<color=blue>RestorePurchases Start</color>"));
        EXPECT_EQ(iap.IsRestorePurchases(), c.flagged) << RuntimePlatformName(c.platform);
        EXPECT_EQ(restored.has_value(), c.raised) << RuntimePlatformName(c.platform);
        if (*c.line) {
            EXPECT_TRUE(log.Has(c.line)) << RuntimePlatformName(c.platform);
        }
    }
}

TEST_F(IAPManagerTest, APurchaseOfAProductTheGameDoesNotSellIsNeitherCreditedNorConfirmed) {
    IAPManager& iap = Start();
    std::optional<bool> completed;
    // The product is still listed at this point, so the purchase starts normally. The list is
    // emptied before the store delivers.
    ASSERT_EQ(iap.BuyProductByID("coins.small", [&](bool ok) { completed = ok; }), EStatusBuyIAP::InProcess);
    // The store delivers a product the configuration no longer lists: the store keeps it, so a
    // configuration that sells it again can still credit it.
    iap.iapSettingInfo.AndroidProductInfos.clear();
    world.StepSeconds(0.2);
    EXPECT_TRUE(successes.empty());
    // The buyer still gets an answer, and it is false. The purchase stays unfinished in the store,
    // in contrast to a credited one, which is confirmed and leaves 0.
    EXPECT_EQ(completed, false);
    EXPECT_EQ(Store().UnfinishedPurchases(), 1);
    EXPECT_TRUE(PurchaseCredits(&store).tokens().empty());
    EXPECT_TRUE(
        log.Has("Orrin IAPManager ProcessPurchase: 'coins.small' is not in the product configuration"));
}

TEST_F(IAPManagerTest, APurchaseDeliveredAgainIsConfirmedWithoutASecondCredit) {
    IAPManager& iap = Start();
    iap.BuyProductByID("noads");
    world.StepSeconds(0.2);
    ASSERT_EQ(successes.size(), 1u);
    // On Android a restore raises no event, as the platform table shows, so the test switches to
    // the iPhone to have the purchase delivered again.
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    iap.RestorePurchases();
    world.StepSeconds(0.2);
    EXPECT_EQ(successes.size(), 1u) << "restored, not bought again";
    // at(0) is the token kept from the first credit. Finding it again is what turns the second
    // delivery into a bare confirmation, so the success list stays at one entry.
    EXPECT_TRUE(log.Has("Orrin IAPManager ProcessPurchase: " + PurchaseCredits(&store).tokens().at(0) +
                        " was credited before; confirmed again"));
}

}  // namespace
}  // namespace henstorm
